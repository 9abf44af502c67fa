#pragma once

#include "store/ChangeSet.h"

#include <vector>

namespace tallowmere {

class CustomerOrder;

// The orders one unit of work touched, for a screen that puts only those in place again.
struct ChangedOrders {
    // Inserted or changed, also through their customer, each once, in the order of the change.
    std::vector<CustomerOrder*> placed;
    // Removed; they stay valid until the change has been delivered.
    std::vector<CustomerOrder*> removed;
    // The change reaches orders it does not name (a line changed on its own) or very many orders:
    // the screen reads every order again.
    bool everything = false;
};

ChangedOrders changedOrders(const ChangeSet& changes);

} // namespace tallowmere
