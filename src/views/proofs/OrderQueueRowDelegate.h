#pragma once

#include <QStyledItemDelegate>

namespace tallowmere {

// Draws a row of the order queue: the order number with its status badge, the customer, up to two
// lines of products, and the due date with the total.
class OrderQueueRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace tallowmere
