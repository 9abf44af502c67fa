#pragma once

#include "views/RowDelegate.h"

namespace tallowmere {

// A training topic as a tile: the play symbol and the title, wrapped, on a card.
class HelpTileDelegate : public RowDelegate {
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
