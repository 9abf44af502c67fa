#include "views/proofs/OrderQueueRowDelegate.h"

#include "views/BadgeDelegate.h"
#include "views/SharedViews.h"
#include "views/Symbols.h"
#include "views/proofs/OrderQueueListModel.h"

#include <QApplication>
#include <QPainter>

namespace tallowmere {

namespace {

constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 6;
constexpr int spacing = 8;

int lineHeight(TextStyle style) {
    return QFontMetrics(textStyleFont(style)).height();
}

QFont mediumCaptionFont() {
    QFont font = textStyleFont(TextStyle::caption);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

QSize OrderQueueRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const int firstRow =
        std::max(lineHeight(TextStyle::headline),
                 badgeCapsuleSize(index.data(OrderQueueListModel::statusRole).toString()).height());
    const int height = verticalPadding + firstRow + spacing + lineHeight(TextStyle::body) + spacing +
                       2 * lineHeight(TextStyle::body) + spacing + lineHeight(TextStyle::caption) +
                       verticalPadding;
    return {240, height};
}

void OrderQueueRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QPalette palette = QApplication::palette();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        QColor fill = palette.color(QPalette::Highlight);
        fill.setAlphaF(0.18);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 6, 6);
    }

    const QRect content =
        option.rect.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    int top = content.top();

    const QString status = index.data(OrderQueueListModel::statusRole).toString();
    const QSize badge = badgeCapsuleSize(status);
    const int firstRow = std::max(lineHeight(TextStyle::headline), badge.height());
    const QRectF capsule(content.right() - badge.width() + 1, top + (firstRow - badge.height()) / 2.0,
                         badge.width(), badge.height());
    paintBadgeCapsule(painter, capsule, status,
                      index.data(OrderQueueListModel::statusColorRole).value<QColor>());
    painter->setPen(palette.color(QPalette::Text));
    painter->setFont(textStyleFont(TextStyle::headline));
    const QRect numberRect(content.left(), top, int(capsule.left()) - content.left() - 8, firstRow);
    painter->drawText(
        numberRect, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, numberRect.width()));
    top += firstRow + spacing;

    painter->setFont(textStyleFont(TextStyle::body));
    const int bodyHeight = lineHeight(TextStyle::body);
    painter->setPen(secondaryTextColor());
    painter->drawText(
        QRect(content.left(), top, content.width(), bodyHeight), Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(OrderQueueListModel::customerRole).toString(),
                                          Qt::ElideRight, content.width()));
    top += bodyHeight + spacing;

    painter->setPen(palette.color(QPalette::Text));
    const QString products = index.data(OrderQueueListModel::productsRole).toString();
    painter->drawText(QRect(content.left(), top, content.width(), 2 * bodyHeight),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      textInTwoLines(products, painter->font(), content.width()));
    top += 2 * bodyHeight + spacing;

    const int captionHeight = lineHeight(TextStyle::caption);
    Symbols::icon(QStringLiteral("calendar"))
        .paint(painter, QRect(content.left(), top, captionHeight, captionHeight));
    const QRect bottomRow(content.left() + captionHeight + 4, top, content.width() - captionHeight - 4,
                          captionHeight);
    painter->setFont(textStyleFont(TextStyle::caption));
    painter->drawText(bottomRow, Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(OrderQueueListModel::dueRole).toString());
    painter->setFont(mediumCaptionFont());
    painter->drawText(bottomRow, Qt::AlignRight | Qt::AlignVCenter,
                      index.data(OrderQueueListModel::totalRole).toString());
    painter->restore();
}

} // namespace tallowmere
