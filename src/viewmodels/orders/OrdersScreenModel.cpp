#include "viewmodels/orders/OrdersScreenModel.h"

#include "core/LocalizedSort.h"
#include "models/Customer.h"

#include <algorithm>

namespace tallowmere {

namespace {

QString customerName(const CustomerOrder& order) {
    return order.customer ? order.customer->name : QString();
}

} // namespace

QStringList searchedTexts(const CustomerOrder& order) {
    return {order.orderNumber, customerName(order), order.productSummary(), rawValue(order.status()),
            rawValue(order.paymentStatus())};
}

std::vector<CustomerOrder*> sortedOrders(std::vector<CustomerOrder*> orders, OrderSortOption option) {
    switch (option) {
    case OrderSortOption::dueDate:
        stableSortByKey(
            orders, [](const CustomerOrder& o) { return o.dueDate.toMSecsSinceEpoch(); }, std::less<>());
        break;
    case OrderSortOption::orderNumber:
        stableSortByLocalizedText(orders, [](const CustomerOrder& o) { return o.orderNumber; });
        break;
    case OrderSortOption::customer:
        stableSortByLocalizedText(orders, customerName);
        break;
    case OrderSortOption::status:
        stableSortByLocalizedText(orders, [](const CustomerOrder& o) { return rawValue(o.status()); });
        break;
    case OrderSortOption::total:
        stableSortByKey(
            orders, [](const CustomerOrder& o) { return o.totalSale; }, std::greater<>());
        break;
    }
    return orders;
}

OrdersScreenModel::OrdersScreenModel(std::vector<CustomerOrder*> orders)
    : m_list([](const CustomerOrder& order) { return searchedTexts(order); }) {
    setSortOption(m_sortOption);
    setOrders(std::move(orders));
}

void OrdersScreenModel::setSortOption(OrderSortOption option) {
    m_sortOption = option;
    m_list.setSort(
        [option](std::vector<CustomerOrder*>& orders) { orders = sortedOrders(std::move(orders), option); });
}

std::vector<std::vector<CustomerOrder*>> OrdersScreenModel::boardColumns() const {
    const std::vector<OrderStatus>& statuses = productionBoardStatuses();
    std::vector<std::vector<CustomerOrder*>> columns(statuses.size());
    for (CustomerOrder* order : m_list.listed()) {
        const auto column = std::find(statuses.begin(), statuses.end(), order->status());
        if (column != statuses.end()) {
            columns[std::size_t(column - statuses.begin())].push_back(order);
        }
    }
    return columns;
}

} // namespace tallowmere
