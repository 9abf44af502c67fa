#pragma once

#include "models/Order.h"

#include <QString>
#include <QUuid>

#include <vector>

namespace tallowmere {

class ModelContext;

// The drag-and-drop rules of the production board, where each card is one order and each column
// one status of the workflow.
struct ProductionBoard {
    // The text a dragged card carries: the order's id in its 36-character form.
    static QString dragText(const CustomerOrder& order);

    // The ids in dropped text, one per line, in order; lines that are not ids are left out.
    static std::vector<QUuid> droppedOrderIDs(const QString& text);

    // Gives every stored order named in `droppedText` the status `status`, then saves the store once,
    // also when nothing changed. Unknown ids and other text change nothing. A failed save keeps the
    // changes for the next save, and the store tells the owner. Returns the orders moved.
    static std::vector<CustomerOrder*> drop(ModelContext& context, const QString& droppedText,
                                            OrderStatus status);
};

} // namespace tallowmere
