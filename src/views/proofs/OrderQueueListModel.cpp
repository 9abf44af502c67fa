/*
 * Adds the badge roles to the order card model: the status's raw value, used as the badge text,
 * and its badge colour. An invalid index or missing record gives an empty QVariant, and every
 * other role goes to OrderCardListModel.
 */
#include "views/proofs/OrderQueueListModel.h"

#include "models/Order.h"
#include "views/orders/OrderBadgeColors.h"

namespace tallowmere {

QVariant OrderQueueListModel::data(const QModelIndex& index, int role) const {
    const CustomerOrder* order = index.isValid() ? recordAt(index.row()) : nullptr;
    if (role == statusRole) {
        return order ? QVariant(rawValue(order->status())) : QVariant();
    }
    if (role == statusColorRole) {
        return order ? QVariant(badgeColor(order->status())) : QVariant();
    }
    return OrderCardListModel::data(index, role);
}

} // namespace tallowmere
