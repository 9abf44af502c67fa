#pragma once

#include "views/RowDelegate.h"

namespace tallowmere {

// An offer as a card: the concept and a green score badge, the pitch in the secondary colour, and one
// line per figure, label on the leading side and value on the trailing side.
class OpportunityCardDelegate : public RowDelegate {
    Q_OBJECT
public:
    using RowDelegate::RowDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const override;
    void paintRow(QPainter* painter, const Row& row) const override;
};

} // namespace tallowmere
