/*
 * Draws a table cell as a coloured capsule badge. badgeCapsuleSize measures the text in a demibold
 * caption font. paintBadgeCapsule fills a rounded rectangle with the colour at low opacity and
 * writes the text in the full colour. The delegate first paints the cell's own background without
 * its text, then places the capsule at the left of the cell, centred vertically.
 */
#include "views/BadgeDelegate.h"

#include "views/shared/Typography.h"

#include <QPainter>

namespace tallowmere {

namespace {

constexpr int margin = 6;

QFont badgeFont() {
    QFont font = textStyleFont(TextStyle::caption);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

QSize badgeCapsuleSize(const QString& text) {
    const QFontMetrics metrics(badgeFont());
    // 16 pixels of width and 8 of height around the text: a text 40 wide in a font 14 high gives a
    // 56 by 22 capsule.
    return {metrics.horizontalAdvance(text) + 16, metrics.height() + 8};
}

void paintBadgeCapsule(QPainter* painter, const QRectF& capsule, const QString& text, const QColor& color) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor fill = color;
    fill.setAlphaF(0.16);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    // A corner radius of half the height makes both ends fully round.
    painter->drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter->setFont(badgeFont());
    painter->setPen(color);
    painter->drawText(capsule, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter->restore();
}

void BadgeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // Cleared so the style draws only the background and selection; the capsule brings the text.
    background.text.clear();
    option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

    const QString text = index.data(Qt::DisplayRole).toString();
    const QColor color = index.data(Qt::ForegroundRole).value<QColor>();
    const QSize size = badgeCapsuleSize(text);
    // Inset by the margin of 6 from the left; a capsule 22 high in a row centred at y 30 starts at
    // y 19.
    const QRectF capsule(option.rect.left() + margin, option.rect.center().y() - size.height() / 2.0,
                         size.width(), size.height());
    if (option.state & QStyle::State_Selected) {
        // On the selection colour the faint capsule and its coloured text would all but vanish: the
        // badge keeps the ground it has on an unselected row.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(option.palette.color(QPalette::Base));
        painter->drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        painter->restore();
    }
    paintBadgeCapsule(painter, capsule, text, color);
}

QSize BadgeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize capsule = badgeCapsuleSize(index.data(Qt::DisplayRole).toString());
    // Leaves the margin on both sides and 4 more pixels of height: a 56 by 22 capsule asks for at
    // least 68 by 26.
    return QStyledItemDelegate::sizeHint(option, index).expandedTo(capsule + QSize(2 * margin, 4));
}

} // namespace tallowmere
