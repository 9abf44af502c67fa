/*
 * Orders and searches the customers screen. sortedCustomers orders by one of four keys, and
 * searchedTexts gives the texts a search matches. The screen model hands both to its
 * SearchableList and sets a new sort closure whenever the option changes. orderHistory lists one
 * customer's orders newest first.
 */
#include "viewmodels/customers/CustomersScreenModel.h"

#include "core/LocalizedSort.h"
#include "models/Customer.h"
#include "models/Order.h"

#include <algorithm>
#include <limits>

namespace tallowmere {

namespace {

qint64 mostRecentOrderKey(const Customer& customer) {
    const std::optional<QDateTime> date = customer.mostRecentOrderDate();
    // A customer without orders gets the smallest key, so the descending sort puts them last.
    return date ? date->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

// Every sort is stable, so ties keep the incoming order. Every option except name sorts in
// descending order.
std::vector<Customer*> sortedCustomers(std::vector<Customer*> customers, CustomerSortOption sort) {
    if (customers.empty()) {
        return customers;
    }
    switch (sort) {
    case CustomerSortOption::name:
        stableSortByLocalizedText(customers, [](const Customer& c) { return c.name; });
        break;
    case CustomerSortOption::newest:
        stableSortByKey(
            customers, [](const Customer& c) { return c.dateCreated; }, std::greater<>());
        break;
    case CustomerSortOption::lifetimeSales:
        stableSortByKey(
            customers, [](const Customer& c) { return c.totalLifetimePurchases(); }, std::greater<>());
        break;
    case CustomerSortOption::recentOrder:
        stableSortByKey(customers, mostRecentOrderKey, std::greater<>());
        break;
    }
    return customers;
}

QStringList searchedTexts(const Customer& customer) {
    return {customer.name, customer.businessName, customer.email, customer.phoneNumber,
            rawValue(customer.customerType())};
}

CustomersScreenModel::CustomersScreenModel()
    : m_list([](const Customer& customer) { return searchedTexts(customer); }) {
    // Sorting by name from the start means records given later are already ordered.
    setSort(CustomerSortOption::name);
}

void CustomersScreenModel::setSort(CustomerSortOption sort) {
    m_list.setSort([sort](std::vector<Customer*>& customers) {
        customers = sortedCustomers(std::move(customers), sort);
    });
}

std::vector<CustomerOrder*> orderHistory(const Customer& customer) {
    std::vector<CustomerOrder*> orders = customer.orders;
    // Stable, so orders with the same date keep their order in customer.orders.
    std::stable_sort(orders.begin(), orders.end(), [](const CustomerOrder* a, const CustomerOrder* b) {
        return a->orderDate > b->orderDate;
    });
    return orders;
}

} // namespace tallowmere
