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
        for (const CustomerOrder* order : m_orders) {
            if (contains(*order))
                visit(*order);
        }
    }

private:
    const std::vector<CustomerOrder*>& m_orders;
    std::int64_t m_start;
    std::int64_t m_end;
};

} // namespace tallowmere
