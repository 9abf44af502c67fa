#include "viewmodels/orders/OrderList.h"

#include "core/TextCompare.h"
#include "models/Customer.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace tallowmere {

namespace {

QString customerName(const CustomerOrder& order) {
    return order.customer ? order.customer->name : QString();
}

// Stable sort on a key computed once per order.
template <class Key, class MakeKey, class Before>
void stableSortByKey(std::vector<CustomerOrder*>& orders, MakeKey makeKey, Before before) {
    std::vector<std::pair<Key, CustomerOrder*>> keyed;
    keyed.reserve(orders.size());
    for (CustomerOrder* order : orders) {
        keyed.emplace_back(makeKey(*order), order);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        orders[i] = keyed[i].second;
    }
}

// Sorts by a text in the locale's case-insensitive order. Each distinct text is ranked once, so the
// sort itself compares whole numbers; texts the locale calls equal share a rank and keep their order.
template <class TextOf> void stableSortByText(std::vector<CustomerOrder*>& orders, TextOf textOf) {
    QHash<QString, int> indexOfText;
    std::vector<QString> texts;
    std::vector<int> textIndex;
    textIndex.reserve(orders.size());
    for (const CustomerOrder* order : orders) {
        const QString text = textOf(*order);
        const auto found = indexOfText.constFind(text);
        if (found != indexOfText.constEnd()) {
            textIndex.push_back(found.value());
        } else {
            const int index = int(texts.size());
            indexOfText.insert(text, index);
            texts.push_back(text);
            textIndex.push_back(index);
        }
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts) {
        keys.push_back(localizedCaseInsensitiveSortKey(text));
    }
    std::vector<int> byText(texts.size());
    std::iota(byText.begin(), byText.end(), 0);
    std::sort(byText.begin(), byText.end(), [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<int> rank(texts.size());
    int current = 0;
    for (std::size_t i = 0; i < byText.size(); ++i) {
        if (i > 0 && keys[byText[i - 1]].compare(keys[byText[i]]) != 0) {
            ++current;
        }
        rank[byText[i]] = current;
    }
    std::vector<std::pair<int, CustomerOrder*>> ranked;
    ranked.reserve(orders.size());
    for (std::size_t i = 0; i < orders.size(); ++i) {
        ranked.emplace_back(rank[textIndex[i]], orders[i]);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        orders[i] = ranked[i].second;
    }
}

} // namespace

bool orderMatchesSearch(const CustomerOrder& order, const QString& searchText) {
    if (searchText.isEmpty()) {
        return true;
    }
    return localizedCaseInsensitiveContains(order.orderNumber, searchText) ||
           (order.customer && localizedCaseInsensitiveContains(order.customer->name, searchText)) ||
           localizedCaseInsensitiveContains(order.productSummary(), searchText) ||
           localizedCaseInsensitiveContains(rawValue(order.status()), searchText) ||
           localizedCaseInsensitiveContains(rawValue(order.paymentStatus()), searchText);
}

std::vector<CustomerOrder*> sortedOrders(std::vector<CustomerOrder*> orders, OrderSortOption option) {
    switch (option) {
    case OrderSortOption::dueDate:
        stableSortByKey<qint64>(
            orders, [](const CustomerOrder& o) { return o.dueDate.toMSecsSinceEpoch(); }, std::less<>());
        break;
    case OrderSortOption::orderNumber:
        stableSortByText(orders, [](const CustomerOrder& o) { return o.orderNumber; });
        break;
    case OrderSortOption::customer:
        stableSortByText(orders, customerName);
        break;
    case OrderSortOption::status:
        stableSortByText(orders, [](const CustomerOrder& o) { return rawValue(o.status()); });
        break;
    case OrderSortOption::total:
        stableSortByKey<Decimal>(
            orders, [](const CustomerOrder& o) { return o.totalSale; }, std::greater<>());
        break;
    }
    return orders;
}

OrderList::OrderList(std::vector<CustomerOrder*> orders) : m_orders(std::move(orders)) {
    refilter();
}

void OrderList::setOrders(std::vector<CustomerOrder*> orders) {
    m_orders = std::move(orders);
    refilter();
}

void OrderList::setSearchText(const QString& searchText) {
    m_searchText = searchText;
    refilter();
}

void OrderList::setSortOption(OrderSortOption option) {
    m_sortOption = option;
    refilter();
}

void OrderList::refilter() {
    std::vector<CustomerOrder*> matching;
    if (m_searchText.isEmpty()) {
        matching = m_orders;
    } else {
        std::copy_if(m_orders.begin(), m_orders.end(), std::back_inserter(matching),
                     [&](const CustomerOrder* order) { return orderMatchesSearch(*order, m_searchText); });
    }
    m_filtered = sortedOrders(std::move(matching), m_sortOption);
}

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
