#include "views/BadgeDelegate.h"

#include "views/SharedViews.h"

#include <QPainter>

namespace tallowmere {

namespace {

constexpr int margin = 6;

QFont badgeFont() {
    QFont font = textStyleFont(TextStyle::caption);
    font.setWeight(QFont::DemiBold);
    return font;
}

QSize capsuleSize(const QString& text) {
    const QFontMetrics metrics(badgeFont());
    return {metrics.horizontalAdvance(text) + 16, metrics.height() + 8};
}

} // namespace

void BadgeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

    const QString text = index.data(Qt::DisplayRole).toString();
    const QColor color = index.data(Qt::ForegroundRole).value<QColor>();
    const QSize size = capsuleSize(text);
    QRectF capsule(option.rect.left() + margin, option.rect.center().y() - size.height() / 2.0, size.width(),
                   size.height());

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor fill = color;
    fill.setAlphaF(0.16);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter->setFont(badgeFont());
    painter->setPen(color);
    painter->drawText(capsule, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter->restore();
}

QSize BadgeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize capsule = capsuleSize(index.data(Qt::DisplayRole).toString());
    return QStyledItemDelegate::sizeHint(option, index).expandedTo(capsule + QSize(2 * margin, 4));
}

} // namespace tallowmere
