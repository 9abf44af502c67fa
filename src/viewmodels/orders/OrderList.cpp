/*
 * Keeps the orders screen's list: the given orders, a stably sorted copy, a search index aligned
 * with that copy and the orders the search keeps. setOrders and setSortOption call resort, which
 * rebuilds the sorted copy and index and then refilters; setSearchText only refilters. Entry i of
 * m_searchable must describe m_sorted[i].
 */
#include "viewmodels/orders/OrderList.h"

#include "core/LocalizedSort.h"
#include "models/Customer.h"

#include <algorithm>

namespace tallowmere {

namespace {

QString customerName(const CustomerOrder& order) {
    return order.customer ? order.customer->name : QString();
}

} // namespace

// The five texts in fixed order; an order without a customer contributes an empty name.
QStringList searchedTexts(const CustomerOrder& order) {
    return {order.orderNumber, customerName(order), order.productSummary(), rawValue(order.status()),
            rawValue(order.paymentStatus())};
}

// Takes the vector by value and returns the sorted copy, leaving the caller's vector untouched.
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

OrderList::OrderList(std::vector<CustomerOrder*> orders) : m_orders(std::move(orders)) {
    resort();
}

void OrderList::setOrders(std::vector<CustomerOrder*> orders) {
    m_orders = std::move(orders);
    resort();
}

void OrderList::setSearchText(const QString& searchText) {
    m_searchText = searchText;
    refilter();
}

void OrderList::setSortOption(OrderSortOption option) {
    m_sortOption = option;
    resort();
}

// The sort is stable, so picking the matching orders from the sorted list gives what sorting the
// matching orders would.
void OrderList::resort() {
    // Sorting and indexing happen together so that index positions stay aligned with m_sorted.
    m_sorted = sortedOrders(m_orders, m_sortOption);
    m_searchable.clear();
    m_searchable.reserve(m_sorted.size());
    for (const CustomerOrder* order : m_sorted) {
        m_searchable.append(searchedTexts(*order));
    }
    refilter();
}

void OrderList::refilter() {
    // An empty search keeps every sorted order.
    if (m_searchText.isEmpty()) {
        m_filtered = m_sorted;
        return;
    }
    const SearchText search(m_searchText);
    m_filtered.clear();
    for (std::size_t i = 0; i < m_sorted.size(); ++i) {
        // The index is queried by position, which is why it is built in m_sorted's order.
        if (m_searchable.contains(i, search)) {
            m_filtered.push_back(m_sorted[i]);
        }
    }
}

// Orders whose status is not a board status are skipped; within a column cards keep the filtered
// order.
std::vector<std::vector<CustomerOrder*>> OrderList::boardColumns() const {
    const std::vector<OrderStatus>& statuses = productionBoardStatuses();
    std::vector<std::vector<CustomerOrder*>> columns(statuses.size());
    for (CustomerOrder* order : m_filtered) {
        const auto column = std::find(statuses.begin(), statuses.end(), order->status());
        if (column != statuses.end()) {
            columns[std::size_t(column - statuses.begin())].push_back(order);
        }
    }
    return columns;
}

CustomerOrder* OrderList::selectedOrder() const {
    if (m_selectedOrderIDs.isEmpty()) {
        return nullptr;
    }
    // The listed orders are checked first so the visible selection wins; then all orders in given
    // order. No match gives null.
    for (const std::vector<CustomerOrder*>* rows : {&m_filtered, &m_orders}) {
        for (CustomerOrder* order : *rows) {
            if (m_selectedOrderIDs.contains(order->id)) {
                return order;
            }
        }
    }
    return nullptr;
}

} // namespace tallowmere
