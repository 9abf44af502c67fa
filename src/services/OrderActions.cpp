#include "services/OrderActions.h"

#include "store/ModelContext.h"

namespace tallowmere {

std::vector<CustomerOrder*> OrderActions::drop(ModelContext& context, const std::vector<QUuid>& orderIDs,
                                               OrderStatus status) {
    std::vector<CustomerOrder*> moved;
    {
        const auto unit = context.batch();
        for (const QUuid& id : orderIDs) {
            if (CustomerOrder* order = context.find<CustomerOrder>(id)) {
                context.modify(order, [status](CustomerOrder& changed) { changed.setStatus(status); });
                moved.push_back(order);
            }
        }
    }
    context.save();
    return moved;
}

} // namespace tallowmere
