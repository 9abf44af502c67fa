#pragma once

#include "core/Enumeration.h"
#include "viewmodels/SearchableList.h"

#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace tallowmere {

class Customer;
class CustomerOrder;

enum class CustomerSortOption { name, newest, lifetimeSales, recentOrder };

template <>
inline constexpr EnumCase<CustomerSortOption> enumCases<CustomerSortOption>[] = {
    {CustomerSortOption::name, "Name"},
    {CustomerSortOption::newest, "Newest"},
    {CustomerSortOption::lifetimeSales, "Lifetime Sales"},
    {CustomerSortOption::recentOrder, "Recent Order"},
};

// `customers` stably sorted by `sort`.
std::vector<Customer*> sortedCustomers(std::vector<Customer*> customers, CustomerSortOption sort);

// The customer's orders newest first; orders of the same date keep the order in which they were added.
std::vector<CustomerOrder*> orderHistory(const Customer& customer);

// What the search looks in: a customer is listed when its name, business name, e-mail, phone or
// customer type contains the search text as typed (letter case ignored).
QStringList searchedTexts(const Customer& customer);

// What the Customers screen lists and which customer its detail pane shows, from the store's
// customers, the search text, the sort and the owner's selection (one searchable list).
class CustomersScreenModel {
public:
    CustomersScreenModel();

    void setCustomers(std::vector<Customer*> customers) { m_list.setRecords(std::move(customers)); }
    void setSearchText(const QString& searchText) { m_list.setSearchText(searchText); }
    void setSort(CustomerSortOption sort);
    // The owner's selection; none after deselecting.
    void select(std::optional<QUuid> customerID) { m_list.selectOnly(customerID); }

    const std::vector<Customer*>& customers() const { return m_list.records(); }
    const std::vector<Customer*>& listed() const { return m_list.listed(); }
    std::optional<QUuid> selectedID() const { return m_list.selectedID(); }
    // The selected customer, even when the search hides it, or else the first listed one.
    Customer* shownCustomer() const { return m_list.shown(); }

private:
    SearchableList<Customer> m_list;
};

} // namespace tallowmere
