#include "services/ChangedOrders.h"

#include "models/Customer.h"
#include "models/Order.h"

#include <unordered_set>

namespace tallowmere {

namespace {

// Beyond this many orders, reading them all again costs less than placing each.
constexpr std::size_t manyOrders = 1000;

} // namespace

ChangedOrders changedOrders(const ChangeSet& changes) {
    const QString& orderType = CustomerOrder::declaration().typeName();
    const QString& lineType = OrderLineItem::declaration().typeName();
    const QString& customerType = Customer::declaration().typeName();
    ChangedOrders changed;
    std::unordered_set<const CustomerOrder*> seen;
    const auto place = [&](CustomerOrder* order) {
        if (!order->isRemoved() && seen.insert(order).second) {
            changed.placed.push_back(order);
        }
    };
    bool linesChanged = false;
    for (const RecordChange& change : changes.changes()) {
        if (change.recordType == orderType) {
            auto* order = static_cast<CustomerOrder*>(change.record);
            if (change.kind == ChangeKind::removed) {
                changed.removed.push_back(order);
            } else {
                place(order);
            }
        } else if (change.recordType == customerType) {
            for (CustomerOrder* order : static_cast<Customer*>(change.record)->orders) {
                place(order);
            }
        } else if (change.recordType == lineType) {
            // A line names no order: one added or taken away changes its order's list of lines, one
            // changed in place changes no order the change names.
            linesChanged = true;
            changed.everything = changed.everything || change.kind == ChangeKind::updated;
        }
    }
    if (linesChanged && changed.placed.empty() && changed.removed.empty()) {
        changed.everything = true;
    }
    if (changed.placed.size() + changed.removed.size() > manyOrders) {
        changed.everything = true;
    }
    return changed;
}

} // namespace tallowmere
