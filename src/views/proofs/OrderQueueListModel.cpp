#include "views/proofs/OrderQueueListModel.h"

#include "core/DateText.h"
#include "core/MoneyText.h"
#include "models/Customer.h"
#include "models/Order.h"
#include "views/orders/OrderBadgeColors.h"

#include <algorithm>

namespace tallowmere {

OrderQueueListModel::OrderQueueListModel(QObject* parent)
    : QAbstractListModel(parent), m_calendar(Calendar::current()) {}

void OrderQueueListModel::setOrders(std::vector<CustomerOrder*> orders) {
    beginResetModel();
    m_orders = std::move(orders);
    endResetModel();
}

CustomerOrder* OrderQueueListModel::orderAt(int row) const {
    return row >= 0 && row < int(m_orders.size()) ? m_orders[std::size_t(row)] : nullptr;
}

int OrderQueueListModel::rowOf(const QUuid& id) const {
    const auto found = std::find_if(m_orders.begin(), m_orders.end(),
                                    [&](const CustomerOrder* order) { return order->id == id; });
    return found == m_orders.end() ? -1 : int(found - m_orders.begin());
}

int OrderQueueListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_orders.size());
}

QVariant OrderQueueListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const CustomerOrder& order = *m_orders[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return order.orderNumber;
    case statusRole:
        return rawValue(order.status());
    case statusColorRole:
        return badgeColor(order.status());
    case customerRole:
        return order.customer ? order.customer->name : tr("No customer");
    case productsRole:
        return order.productSummary();
    case dueRole:
        return abbreviatedDate(m_calendar.date(order.dueDate));
    case totalRole:
        return currencyString(order.totalSale);
    default:
        return {};
    }
}

} // namespace tallowmere
