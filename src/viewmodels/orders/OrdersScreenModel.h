#pragma once

#include "core/Enumeration.h"
#include "models/Order.h"
#include "viewmodels/SearchableList.h"

#include <QSet>
#include <QString>
#include <QUuid>

#include <vector>

namespace tallowmere {

enum class OrderSortOption { dueDate, orderNumber, customer, status, total };

template <>
inline constexpr EnumCase<OrderSortOption> enumCases<OrderSortOption>[] = {
    {OrderSortOption::dueDate, "Due Date"},  {OrderSortOption::orderNumber, "Order Number"},
    {OrderSortOption::customer, "Customer"}, {OrderSortOption::status, "Status"},
    {OrderSortOption::total, "Total"},
};

enum class OrdersPresentationMode { table, board };

template <>
inline constexpr EnumCase<OrdersPresentationMode> enumCases<OrdersPresentationMode>[] = {
    {OrdersPresentationMode::table, "Table"},
    {OrdersPresentationMode::board, "Board"},
};

// What the search looks in: an order is listed when its number, customer name, product summary,
// status or payment status contains the search text as typed (letter case ignored).
QStringList searchedTexts(const CustomerOrder& order);

// The orders stably sorted by `option`: due date, number, customer name (none first) and status text
// ascending, texts compared by the user's locale with letter case ignored and digits as characters;
// total largest first. Ties keep the given order.
std::vector<CustomerOrder*> sortedOrders(std::vector<CustomerOrder*> orders, OrderSortOption option);

// The orders screen without its widgets. `orders` are all stored orders by due date, earliest first
// (ties in the order they were inserted); after a change the changed orders are put in place (one
// searchable list).
class OrdersScreenModel {
public:
    explicit OrdersScreenModel(std::vector<CustomerOrder*> orders = {});

    void setOrders(std::vector<CustomerOrder*> orders) { m_list.setRecords(std::move(orders)); }
    // Puts the new and changed orders `placed` where setOrders would put them and takes out `removed`,
    // without sorting the other orders or preparing their searched texts again.
    void replaceOrders(const std::vector<CustomerOrder*>& placed,
                       const std::vector<CustomerOrder*>& removed) {
        m_list.replace(placed, removed);
    }
    void setSearchText(const QString& searchText) { m_list.setSearchText(searchText); }
    void setSortOption(OrderSortOption option);

    const std::vector<CustomerOrder*>& orders() const { return m_list.records(); }
    const QString& searchText() const { return m_list.searchText(); }
    OrderSortOption sortOption() const { return m_sortOption; }

    // The orders the search keeps, in the chosen sort: the table's rows and the board's cards.
    const std::vector<CustomerOrder*>& filteredOrders() const { return m_list.listed(); }
    // True when `a` is listed before `b` in the chosen sort (ties in the order of orders()), also when
    // the search hides either.
    bool listedBefore(const CustomerOrder& a, const CustomerOrder& b) const;
    // True when `order` is among filteredOrders().
    bool lists(const CustomerOrder& order) const;
    // The listed orders of each production-board status (one list per entry of
    // productionBoardStatuses(), in list order); unknown status texts read as New, Cancelled orders
    // are in no column.
    std::vector<std::vector<CustomerOrder*>> boardColumns() const;

    // The ids the owner selected; kept while a search hides their rows.
    const QSet<QUuid>& selectedOrderIDs() const { return m_list.selectedIDs(); }
    void setSelectedOrderIDs(QSet<QUuid> ids) { m_list.setSelectedIDs(std::move(ids)); }
    // The order Edit, Duplicate and Delete act on: the first selected row in list order, or, when
    // the search hides every selected order, the first selected order by due date; none when no
    // selected id names a stored order.
    CustomerOrder* selectedOrder() const { return m_list.firstSelected(); }

private:
    OrderSortOption m_sortOption = OrderSortOption::dueDate;
    SearchableList<CustomerOrder> m_list;
};

} // namespace tallowmere
