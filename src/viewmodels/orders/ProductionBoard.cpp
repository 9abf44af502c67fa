#include "viewmodels/orders/ProductionBoard.h"

#include "store/ModelContext.h"

namespace tallowmere {

QString ProductionBoard::dragText(const CustomerOrder& order) {
    return order.id.toString(QUuid::WithoutBraces);
}

std::vector<QUuid> ProductionBoard::droppedOrderIDs(const QString& text) {
    std::vector<QUuid> ids;
    for (QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        const QUuid id = QUuid::fromString(line.trimmed());
        if (!id.isNull()) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<CustomerOrder*> ProductionBoard::drop(ModelContext& context, const QString& droppedText,
                                                  OrderStatus status) {
    std::vector<CustomerOrder*> moved;
    {
        const auto unit = context.batch();
        for (const QUuid& id : droppedOrderIDs(droppedText)) {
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
