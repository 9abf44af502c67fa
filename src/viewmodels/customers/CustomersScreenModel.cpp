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
    return date ? date->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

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

void CustomersScreenModel::setCustomers(std::vector<Customer*> customers) {
    m_customers = std::move(customers);
    resort();
}

void CustomersScreenModel::setSearchText(const QString& searchText) {
    m_searchText = searchText;
    relist();
}

void CustomersScreenModel::setSort(CustomerSortOption sort) {
    m_sort = sort;
    resort();
}

void CustomersScreenModel::resort() {
    m_sorted = sortedCustomers(m_customers, m_sort);
    m_searchable.clear();
    m_searchable.reserve(m_sorted.size());
    for (const Customer* customer : m_sorted) {
        m_searchable.append(searchedTexts(*customer));
    }
    relist();
}

void CustomersScreenModel::relist() {
    if (m_searchText.isEmpty()) {
        m_listed = m_sorted;
        return;
    }
    const SearchText search(m_searchText);
    m_listed.clear();
    for (std::size_t i = 0; i < m_sorted.size(); ++i) {
        if (m_searchable.contains(i, search)) {
            m_listed.push_back(m_sorted[i]);
        }
    }
}

std::vector<CustomerOrder*> orderHistory(const Customer& customer) {
    std::vector<CustomerOrder*> orders = customer.orders;
    std::stable_sort(orders.begin(), orders.end(), [](const CustomerOrder* a, const CustomerOrder* b) {
        return a->orderDate > b->orderDate;
    });
    return orders;
}

Customer* CustomersScreenModel::shownCustomer() const {
    if (m_selectedID) {
        const auto found = std::find_if(m_customers.begin(), m_customers.end(),
                                        [&](const Customer* c) { return c->id == *m_selectedID; });
        if (found != m_customers.end()) {
            return *found;
        }
    }
    return m_listed.empty() ? nullptr : m_listed.front();
}

} // namespace tallowmere
