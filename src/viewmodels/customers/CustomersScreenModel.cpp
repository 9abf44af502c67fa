#include "viewmodels/customers/CustomersScreenModel.h"

#include "core/TextCompare.h"
#include "models/Customer.h"

#include <algorithm>
#include <limits>

namespace tallowmere {

namespace {

bool matchesSearch(const Customer& customer, const QString& searchText) {
    return localizedCaseInsensitiveContains(customer.name, searchText) ||
           localizedCaseInsensitiveContains(customer.businessName, searchText) ||
           localizedCaseInsensitiveContains(customer.email, searchText) ||
           localizedCaseInsensitiveContains(customer.phoneNumber, searchText) ||
           localizedCaseInsensitiveContains(rawValue(customer.customerType()), searchText);
}

// Each key is computed once per customer rather than once per comparison.
template <class MakeKey, class Before>
void stableSortByKey(std::vector<Customer*>& customers, MakeKey makeKey, Before before) {
    using Key = decltype(makeKey(*customers.front()));
    std::vector<std::pair<Key, Customer*>> keyed;
    keyed.reserve(customers.size());
    for (Customer* customer : customers) {
        keyed.emplace_back(makeKey(*customer), customer);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        customers[i] = keyed[i].second;
    }
}

qint64 mostRecentOrderKey(const Customer& customer) {
    const std::optional<QDateTime> date = customer.mostRecentOrderDate();
    return date ? date->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

std::vector<Customer*> filteredCustomers(const std::vector<Customer*>& customers, const QString& searchText,
                                         CustomerSortOption sort) {
    std::vector<Customer*> listed;
    if (searchText.isEmpty()) {
        listed = customers;
    } else {
        std::copy_if(customers.begin(), customers.end(), std::back_inserter(listed),
                     [&](const Customer* customer) { return matchesSearch(*customer, searchText); });
    }
    if (listed.empty()) {
        return listed;
    }
    switch (sort) {
    case CustomerSortOption::name:
        std::stable_sort(listed.begin(), listed.end(), [](const Customer* a, const Customer* b) {
            return localizedCaseInsensitiveCompare(a->name, b->name) < 0;
        });
        break;
    case CustomerSortOption::newest:
        stableSortByKey(
            listed, [](const Customer& c) { return c.dateCreated; }, std::greater<>());
        break;
    case CustomerSortOption::lifetimeSales:
        stableSortByKey(
            listed, [](const Customer& c) { return c.totalLifetimePurchases(); }, std::greater<>());
        break;
    case CustomerSortOption::recentOrder:
        stableSortByKey(listed, mostRecentOrderKey, std::greater<>());
        break;
    }
    return listed;
}

void CustomersScreenModel::setCustomers(std::vector<Customer*> customers) {
    m_customers = std::move(customers);
    relist();
}

void CustomersScreenModel::setSearchText(const QString& searchText) {
    m_searchText = searchText;
    relist();
}

void CustomersScreenModel::setSort(CustomerSortOption sort) {
    m_sort = sort;
    relist();
}

void CustomersScreenModel::relist() {
    m_listed = filteredCustomers(m_customers, m_searchText, m_sort);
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
