#pragma once

#include <QStyledItemDelegate>

namespace tallowmere {

// Draws a row of the order queue: the order number with its status badge, the customer, up to two
// lines of products, and the due date with the total.
class OrderQueueRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Where the order number and its status badge go in a row: on one line when both fit whole
    // beside each other, otherwise the badge on a line of its own under the number, so that a long
    // status never cuts the number off.
    struct NumberAndBadge {
        QRect number;
        QRectF badge;
        int height;
    };
    static NumberAndBadge numberAndBadge(const QStyleOptionViewItem& option, const QModelIndex& index);

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace tallowmere
