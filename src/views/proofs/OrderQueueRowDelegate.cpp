/*
 * Sizes and paints an order-queue row. Each row shows the order number with its status badge, the
 * customer, the products in up to two lines, and a caption line with a calendar icon, the due text
 * on the left and the total on the right. numberAndBadge is used by both sizeHint and paintRow, so
 * the first block has the same height in each. That block puts the badge to the right of the
 * number when both fit, and otherwise below it. paintBackground draws a translucent rounded
 * highlight behind selected rows.
 */
#include "views/proofs/OrderQueueRowDelegate.h"

#include "views/BadgeDelegate.h"
#include "views/Symbols.h"
#include "views/orders/OrderBadgeColors.h"
#include "views/proofs/OrderQueueListModel.h"
#include "views/shared/Typography.h"

#include <QAbstractItemView>
#include <QPainter>

namespace tallowmere {

namespace {

constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 6;
constexpr int spacing = 8;
// Between the order number and its status badge.
constexpr int badgeGap = 8;

int lineHeight(TextStyle style) {
    return QFontMetrics(textStyleFont(style)).height();
}

// The caption font at medium weight, used for the total.
QFont mediumCaptionFont() {
    QFont font = textStyleFont(TextStyle::caption);
    font.setWeight(QFont::Medium);
    return font;
}

// The row's content rectangle for a row of the view's width; the width `option` carries while the
// view lays out its rows may still be empty.
QRect contentRect(const QStyleOptionViewItem& option) {
    QRect row = option.rect;
    if (row.width() <= 0) {
        if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
            row.setWidth(view->viewport()->width());
    }
    return row.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
}

} // namespace

// Both paddings plus the widest status badge. For example, 8 + 8 + 90 = 106 for a 90-pixel badge,
// so at least the stacked layout holds any badge at full width.
int OrderQueueRowDelegate::leastRowWidth() {
    return 2 * horizontalPadding + widestOrderStatusBadgeWidth();
}

OrderQueueRowDelegate::NumberAndBadge
OrderQueueRowDelegate::numberAndBadge(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const QRect content = contentRect(option);
    const QFontMetrics headline(textStyleFont(TextStyle::headline));
    const QSize badge = badgeCapsuleSize(index.data(OrderQueueListModel::statusRole).toString());
    const int numberWidth = headline.horizontalAdvance(index.data().toString());
    // Example: with a content width of 200, a 110-wide number and a 70-wide badge need 110 + 8 +
    // 70 = 188, so they sit side by side; a 130-wide number needs 208, so the badge goes below.
    if (numberWidth + badgeGap + badge.width() <= content.width()) {
        const int height = std::max(headline.height(), badge.height());
        // Side by side, the number gets the width left after the badge and the gap. The badge's
        // left edge is right() + 1 − width, since QRect::right() is one pixel short of the edge.
        // The badge is centred vertically in the taller of the two heights.
        return {QRect(content.left(), content.top(), content.width() - badge.width() - badgeGap, height),
                QRectF(content.right() - badge.width() + 1, content.top() + (height - badge.height()) / 2.0,
                       badge.width(), badge.height()),
                height};
    }
    // Stacked, the badge sits half a gap below the number, its width cut to the content width. The
    // block's height runs from the content top to the badge's bottom.
    const int badgeTop = content.top() + headline.height() + badgeGap / 2;
    return {QRect(content.left(), content.top(), content.width(), headline.height()),
            QRectF(content.left(), badgeTop, std::min(badge.width(), content.width()), badge.height()),
            badgeTop - content.top() + badge.height()};
}

QSize OrderQueueRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int firstRows = numberAndBadge(option, index).height;
    // Adds the paddings, the first block, one customer line, two product lines and one caption
    // line, with a spacing between each pair, in the order paintRow moves `top`.
    const int height = verticalPadding + firstRows + spacing + lineHeight(TextStyle::body) + spacing +
                       2 * lineHeight(TextStyle::body) + spacing + lineHeight(TextStyle::caption) +
                       verticalPadding;
    return {240, height};
}

bool OrderQueueRowDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
    if (option.state & QStyle::State_Selected) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QColor fill = option.palette.color(QPalette::Highlight);
        fill.setAlphaF(0.18);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        // Inset by one pixel, with 6-pixel corners and the highlight colour at 18% opacity.
        painter->drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 6, 6);
        painter->restore();
    }
    return false;
}

void OrderQueueRowDelegate::paintRow(QPainter* painter, const Row& row) const {
    const QStyleOptionViewItem& option = row.option;
    const QModelIndex& index = row.index;
    const QRect content = contentRect(option);
    int top = content.top();

    const NumberAndBadge first = numberAndBadge(option, index);
    paintBadgeCapsule(painter, first.badge, index.data(OrderQueueListModel::statusRole).toString(),
                      index.data(OrderQueueListModel::statusColorRole).value<QColor>());
    drawElidedText(painter, first.number, index.data().toString(), textStyleFont(TextStyle::headline),
                   row.primary);
    top += first.height + spacing;

    const int bodyHeight = lineHeight(TextStyle::body);
    drawElidedText(painter, QRect(content.left(), top, content.width(), bodyHeight),
                   index.data(OrderQueueListModel::customerRole).toString(), textStyleFont(TextStyle::body),
                   row.secondary);
    top += bodyHeight + spacing;

    painter->setPen(row.primary);
    const QString products = index.data(OrderQueueListModel::productsRole).toString();
    // textInTwoLines fits the products into two lines of the content width, and the box is two
    // body lines tall to match.
    painter->drawText(QRect(content.left(), top, content.width(), 2 * bodyHeight),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      textInTwoLines(products, painter->font(), content.width()));
    top += 2 * bodyHeight + spacing;

    const int captionHeight = lineHeight(TextStyle::caption);
    Symbols::icon(QStringLiteral("calendar"))
        .paint(painter, QRect(content.left(), top, captionHeight, captionHeight));
    // Starts after the icon and a 4-pixel gap. The due text is drawn left-aligned and the total
    // right-aligned in the same box.
    const QRect bottomRow(content.left() + captionHeight + 4, top, content.width() - captionHeight - 4,
                          captionHeight);
    painter->setFont(textStyleFont(TextStyle::caption));
    painter->drawText(bottomRow, Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(OrderQueueListModel::dueRole).toString());
    painter->setFont(mediumCaptionFont());
    painter->drawText(bottomRow, Qt::AlignRight | Qt::AlignVCenter,
                      index.data(OrderQueueListModel::totalRole).toString());
}

} // namespace tallowmere
