/*
 * Drives the orders screen through a SearchableList instead of keeping its own sorted copy. The
 * constructor sets the record order, installs the sort and then gives the orders. setSort receives
 * both a whole-list sort and a pairwise comparison; sortedOrders keeps ties in incoming order
 * while sortedBefore breaks them by givenBefore, so the two agree when orders arrive in
 * givenBefore order. lists() binary-searches the listed orders and relies on them being ordered by
 * sortedBefore.
 */
#include "viewmodels/orders/OrdersScreenModel.h"

#include "core/LocalizedSort.h"
#include "models/Customer.h"

#include <algorithm>

namespace tallowmere {

namespace {

QString customerName(const CustomerOrder& order) {
    return order.customer ? order.customer->name : QString();
}

// The order of the orders as given: by due date, ties in the order the orders were inserted.
bool givenBefore(const CustomerOrder& a, const CustomerOrder& b) {
    if (a.dueDate != b.dueDate) {
        return a.dueDate < b.dueDate;
    }
    // Equal due dates are ordered by insertion sequence, so two orders compare unequal unless
    // their sequences match.
    return a.insertionSequence() < b.insertionSequence();
}

// Negative, zero or positive as stableSortByLocalizedText ranks the two texts: the empty text first.
int localizedTextOrder(const QString& a, const QString& b) {
    // Example: a empty and b "X" give 0 - 1 = -1, so the empty text comes first; two empty texts
    // give 0.
    if (a.isEmpty() || b.isEmpty()) {
        return int(b.isEmpty()) - int(a.isEmpty());
    }
    // Two non-empty texts compare by their locale-aware, case-insensitive sort keys, as
    // stableSortByLocalizedText does.
    return localizedCaseInsensitiveSortKey(a).compare(localizedCaseInsensitiveSortKey(b));
}

// Negative, zero or positive as `option` sorts the two orders before their ties are broken.
int sortKeyOrder(const CustomerOrder& a, const CustomerOrder& b, OrderSortOption option) {
    switch (option) {
    case OrderSortOption::dueDate: {
        // Compared as milliseconds since the epoch, the same key sortedOrders sorts by.
        const qint64 due = a.dueDate.toMSecsSinceEpoch();
        const qint64 otherDue = b.dueDate.toMSecsSinceEpoch();
        return due < otherDue ? -1 : due > otherDue ? 1 : 0;
    }
    case OrderSortOption::orderNumber:
        return localizedTextOrder(a.orderNumber, b.orderNumber);
    case OrderSortOption::customer:
        return localizedTextOrder(customerName(a), customerName(b));
    case OrderSortOption::status:
        return localizedTextOrder(rawValue(a.status()), rawValue(b.status()));
    case OrderSortOption::total:
        // Largest first: totals 50 and 30 give -1, so the 50 order precedes.
        return a.totalSale > b.totalSale ? -1 : b.totalSale > a.totalSale ? 1 : 0;
    }
    return 0;
}

// The order `option` sorts the orders in, its ties broken by the order they are given in.
bool sortedBefore(const CustomerOrder& a, const CustomerOrder& b, OrderSortOption option) {
    const int order = sortKeyOrder(a, b, option);
    // Only equal keys fall through to the given order, matching a stable sort of orders given in
    // that order.
    return order != 0 ? order < 0 : givenBefore(a, b);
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
    // The record order and the sort are set before the orders arrive.
    m_list.setRecordOrder(givenBefore);
    setSortOption(m_sortOption);
    setOrders(std::move(orders));
}

void OrdersScreenModel::setSortOption(OrderSortOption option) {
    m_sortOption = option;
    // Both closures hold the option by value, so they keep sorting the same way until
    // setSortOption installs new ones.
    m_list.setSort(
        [option](std::vector<CustomerOrder*>& orders) { orders = sortedOrders(std::move(orders), option); },
        [option](const CustomerOrder& a, const CustomerOrder& b) { return sortedBefore(a, b, option); });
}

bool OrdersScreenModel::listedBefore(const CustomerOrder& a, const CustomerOrder& b) const {
    return sortedBefore(a, b, m_sortOption);
}

bool OrdersScreenModel::lists(const CustomerOrder& order) const {
    const std::vector<CustomerOrder*>& listed = m_list.listed();
    // lower_bound finds the first listed order not before `order`; since ties break by insertion
    // sequence, that is `order` itself when it is listed.
    const auto at = std::lower_bound(
        listed.begin(), listed.end(), &order,
        [this](const CustomerOrder* a, const CustomerOrder* b) { return listedBefore(*a, *b); });
    // A pointer comparison, so an equal-keyed different order does not count as listed.
    return at != listed.end() && *at == &order;
}

std::vector<std::vector<CustomerOrder*>> OrdersScreenModel::boardColumns() const {
    const std::vector<OrderStatus>& statuses = productionBoardStatuses();
    std::vector<std::vector<CustomerOrder*>> columns(statuses.size());
    for (CustomerOrder* order : m_list.listed()) {
        // Orders with a status outside the board's statuses are skipped; each column keeps the
        // listed order.
        const auto column = std::find(statuses.begin(), statuses.end(), order->status());
        if (column != statuses.end()) {
            columns[std::size_t(column - statuses.begin())].push_back(order);
        }
    }
    return columns;
}

} // namespace tallowmere
