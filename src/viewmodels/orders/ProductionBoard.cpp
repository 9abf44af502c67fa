/*
 * Turns a board card into drag text and reads dropped text back into a list of order ids.
 */
#include "viewmodels/orders/ProductionBoard.h"

namespace tallowmere {

QString ProductionBoard::dragText(const CustomerOrder& order) {
    return order.id.toString(QUuid::WithoutBraces);
}

std::vector<QUuid> ProductionBoard::droppedOrderIDs(const QString& text) {
    std::vector<QUuid> ids;
    for (QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        // Each line is trimmed first, and a null id marks a line that did not parse.
        const QUuid id = QUuid::fromString(line.trimmed());
        if (!id.isNull()) {
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace tallowmere
