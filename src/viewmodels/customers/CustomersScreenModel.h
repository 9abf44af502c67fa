#pragma once

#include "core/Enumeration.h"

#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace tallowmere {

class Customer;

enum class CustomerSortOption { name, newest, lifetimeSales, recentOrder };

template <>
inline constexpr EnumCase<CustomerSortOption> enumCases<CustomerSortOption>[] = {
    {CustomerSortOption::name, "Name"},
    {CustomerSortOption::newest, "Newest"},
    {CustomerSortOption::lifetimeSales, "Lifetime Sales"},
    {CustomerSortOption::recentOrder, "Recent Order"},
};

// The customers the list shows: those of `customers` whose name, business name, e-mail, phone or
// customer type contains `searchText` as typed (letter case ignored), stably sorted by `sort`.
std::vector<Customer*> filteredCustomers(const std::vector<Customer*>& customers, const QString& searchText,
                                         CustomerSortOption sort);

// What the Customers screen lists and which customer its detail pane shows, from the store's
// customers, the search text, the sort and the owner's selection.
class CustomersScreenModel {
public:
    void setCustomers(std::vector<Customer*> customers);
    void setSearchText(const QString& searchText);
    void setSort(CustomerSortOption sort);
    // The owner's selection; none after deselecting.
    void select(std::optional<QUuid> customerID) { m_selectedID = customerID; }

    const std::vector<Customer*>& customers() const { return m_customers; }
    const std::vector<Customer*>& listed() const { return m_listed; }
    const std::optional<QUuid>& selectedID() const { return m_selectedID; }
    // The selected customer, even when the search hides it, or else the first listed one.
    Customer* shownCustomer() const;

private:
    void relist();

    std::vector<Customer*> m_customers;
    QString m_searchText;
    CustomerSortOption m_sort = CustomerSortOption::name;
    std::vector<Customer*> m_listed;
    std::optional<QUuid> m_selectedID;
};

} // namespace tallowmere
