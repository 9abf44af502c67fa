#pragma once

#include "models/Order.h"

#include <QUuid>

#include <vector>

namespace tallowmere {

class ModelContext;

// Every change the screens make to orders.
struct OrderActions {
    // Gives every stored order named in `orderIDs` the status `status` (a drop on a column of the
    // production board), then saves once, also when nothing changed. Unknown ids change nothing. A
    // failed save keeps the changes for the next save, and the store tells the owner. Returns the
    // orders moved.
    static std::vector<CustomerOrder*> drop(ModelContext& context, const std::vector<QUuid>& orderIDs,
                                            OrderStatus status);
};

} // namespace tallowmere
