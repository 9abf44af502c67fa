#pragma once

#include "views/RowDelegate.h"

namespace tallowmere {

// Draws one master as a row of the library list: the number, the whole title over the category line,
// the material cost, the retail price and the potential badge.
class TemplateRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    using RowDelegate::RowDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintRow(QPainter* painter, const Row& row) const override;
};

} // namespace tallowmere
