#pragma once

#include "views/orders/OrderCardListModel.h"

namespace tallowmere {

// The rows of the proofs screen's order queue: the order card's texts with the status badge.
class OrderQueueListModel : public OrderCardListModel {
    Q_OBJECT
public:
    enum Role { statusRole = firstOwnRole, statusColorRole };

    using OrderCardListModel::OrderCardListModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace tallowmere
