#include "views/proofs/OrderQueueRowDelegate.h"

#include "views/BadgeDelegate.h"
#include "views/Symbols.h"
#include "views/proofs/OrderQueueListModel.h"
#include "views/shared/Typography.h"

#include <QAbstractItemView>
#include <QApplication>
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

OrderQueueRowDelegate::NumberAndBadge
OrderQueueRowDelegate::numberAndBadge(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const QRect content = contentRect(option);
    const QFontMetrics headline(textStyleFont(TextStyle::headline));
    const QSize badge = badgeCapsuleSize(index.data(OrderQueueListModel::statusRole).toString());
    const int numberWidth = headline.horizontalAdvance(index.data().toString());
    if (numberWidth + badgeGap + badge.width() <= content.width()) {
        const int height = std::max(headline.height(), badge.height());
        return {QRect(content.left(), content.top(), content.width() - badge.width() - badgeGap, height),
                QRectF(content.right() - badge.width() + 1, content.top() + (height - badge.height()) / 2.0,
                       badge.width(), badge.height()),
                height};
    }
    const int badgeTop = content.top() + headline.height() + badgeGap / 2;
    return {QRect(content.left(), content.top(), content.width(), headline.height()),
            QRectF(content.left(), badgeTop, std::min(badge.width(), content.width()), badge.height()),
            badgeTop - content.top() + badge.height()};
}

QSize OrderQueueRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int firstRows = numberAndBadge(option, index).height;
    const int height = verticalPadding + firstRows + spacing + lineHeight(TextStyle::body) + spacing +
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

    const QRect content = contentRect(option);
    int top = content.top();

    const NumberAndBadge first = numberAndBadge(option, index);
    paintBadgeCapsule(painter, first.badge, index.data(OrderQueueListModel::statusRole).toString(),
                      index.data(OrderQueueListModel::statusColorRole).value<QColor>());
    painter->setPen(palette.color(QPalette::Text));
    painter->setFont(textStyleFont(TextStyle::headline));
    painter->drawText(
        first.number, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, first.number.width()));
    top += first.height + spacing;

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
