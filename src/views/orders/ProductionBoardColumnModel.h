#pragma once

#include "views/orders/OrderCardListModel.h"

namespace tallowmere {

// The cards of one production-board column. Dragging cards carries their order ids as text, one per line.
class ProductionBoardColumnModel : public OrderCardListModel {
    Q_OBJECT
public:
    using OrderCardListModel::OrderCardListModel;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction | Qt::CopyAction; }
};

} // namespace tallowmere
