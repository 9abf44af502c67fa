#pragma once

#include "views/RowDelegate.h"

namespace tallowmere {

// Draws a row of the order queue: the order number with its status badge, the customer, up to two
// lines of products, and the due date with the total.
class OrderQueueRowDelegate : public RowDelegate {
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

    // The least width at which a row shows its status badge whole.
    static int leastRowWidth();

    using RowDelegate::RowDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // A selected row is tinted with the highlight colour; its texts keep their own colours.
    bool paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const override;
    void paintRow(QPainter* painter, const Row& row) const override;
};

} // namespace tallowmere
