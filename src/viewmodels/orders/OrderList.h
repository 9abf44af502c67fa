#pragma once

#include "core/Enumeration.h"
#include "core/TextSearch.h"
#include "models/Order.h"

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

// The orders screen without its widgets. `orders` are all stored orders by due date, earliest first.
// They are sorted and their searched texts prepared when they or the sort change, so after a record
// changes the orders are set again; a keystroke in the search only picks from the sorted orders.
class OrderList {
public:
    explicit OrderList(std::vector<CustomerOrder*> orders = {});

    void setOrders(std::vector<CustomerOrder*> orders);
    void setSearchText(const QString& searchText);
    void setSortOption(OrderSortOption option);

    const std::vector<CustomerOrder*>& orders() const { return m_orders; }
    const QString& searchText() const { return m_searchText; }
    OrderSortOption sortOption() const { return m_sortOption; }

    // The orders the search keeps, in the chosen sort: the table's rows and the board's cards.
    const std::vector<CustomerOrder*>& filteredOrders() const { return m_filtered; }
    // The listed orders of each production-board status (one list per entry of
    // productionBoardStatuses(), in list order); unknown status texts read as New, Cancelled orders
    // are in no column.
    std::vector<std::vector<CustomerOrder*>> boardColumns() const;

    // The ids the owner selected; kept while a search hides their rows.
    const QSet<QUuid>& selectedOrderIDs() const { return m_selectedOrderIDs; }
    void setSelectedOrderIDs(QSet<QUuid> ids) { m_selectedOrderIDs = std::move(ids); }
    // The order Edit, Duplicate and Delete act on: the first selected row in list order, or, when
    // the search hides every selected order, the first selected order by due date; none when no
    // selected id names a stored order.
    CustomerOrder* selectedOrder() const;

private:
    void resort();
    void refilter();

    std::vector<CustomerOrder*> m_orders;
    QString m_searchText;
    OrderSortOption m_sortOption = OrderSortOption::dueDate;
    std::vector<CustomerOrder*> m_sorted;
    SearchIndex m_searchable; // of the sorted orders, in the same order
    std::vector<CustomerOrder*> m_filtered;
    QSet<QUuid> m_selectedOrderIDs;
};

} // namespace tallowmere
