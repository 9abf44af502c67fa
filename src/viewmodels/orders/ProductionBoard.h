#pragma once

#include "models/Order.h"

#include <QString>
#include <QUuid>

#include <vector>

namespace tallowmere {

// What a card of the production board carries when it is dragged; each card is one order and each
// column one status of the workflow (a drop goes through OrderActions::drop).
struct ProductionBoard {
    // The text a dragged card carries: the order's id in its 36-character form.
    static QString dragText(const CustomerOrder& order);

    // The ids in dropped text, one per line, in order; lines that are not ids are left out.
    static std::vector<QUuid> droppedOrderIDs(const QString& text);
};

} // namespace tallowmere
