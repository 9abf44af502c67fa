#pragma once

#include "models/Order.h"

#include <QDateTime>

#include <cstdint>
#include <vector>

namespace tallowmere {

// The orders of a list whose order date lies between two moments, both included, visited in list
// order without copying the list. A start after the end leaves no order in range.
class OrdersInRange {
public:
    OrdersInRange(const std::vector<CustomerOrder*>& orders, const QDateTime& start, const QDateTime& end)
        : m_orders(orders), m_start(start.toMSecsSinceEpoch()), m_end(end.toMSecsSinceEpoch()) {}

    bool contains(const CustomerOrder& order) const {
        const std::int64_t date = order.orderDate.toMSecsSinceEpoch();
        return m_start <= date && date <= m_end;
    }
    template <class Visit> void forEach(Visit visit) const {
        const std::size_t count = m_orders.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + prefetchDistance < count) {
                const CustomerOrder* ahead = m_orders[i + prefetchDistance];
                __builtin_prefetch(&ahead->orderDate);
                __builtin_prefetch(&ahead->totalSale);
            }
            const CustomerOrder& order = *m_orders[i];
            if (contains(order))
                visit(order);
        }
    }

private:
    // The orders lie scattered in memory: each is asked for this many orders before its visit, so that
    // many orders are on their way from memory at once instead of one wait after another.
    static constexpr std::size_t prefetchDistance = 16;

    const std::vector<CustomerOrder*>& m_orders;
    std::int64_t m_start;
    std::int64_t m_end;
};

} // namespace tallowmere
