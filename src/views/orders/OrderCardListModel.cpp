/*
 * Turns each order record of the RecordListModel into the texts of an order card, one role per
 * text. Due dates are formatted through the calendar taken when the model is built.
 */
#include "views/orders/OrderCardListModel.h"

#include "core/DateText.h"
#include "core/MoneyText.h"
#include "models/Customer.h"
#include "models/Order.h"
#include "views/shared/ShownText.h"

namespace tallowmere {

OrderCardListModel::OrderCardListModel(QObject* parent)
    : RecordListModel(parent), m_calendar(Calendar::current()) {}

QVariant OrderCardListModel::data(const QModelIndex& index, int role) const {
    // An invalid index or a missing record yields an empty variant for every role, including the
    // base roles.
    const CustomerOrder* order = index.isValid() ? recordAt(index.row()) : nullptr;
    if (!order) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return shownText(order->orderNumber);
    case customerRole:
        return order->customer ? shownText(order->customer->name) : tr("No customer");
    case productsRole:
        return shownText(order->productSummary());
    case dueRole:
        return abbreviatedDate(m_calendar.date(order->dueDate));
    case totalRole:
        return currencyString(order->totalSale);
    default:
        // Roles other than the card texts are left to the record list base.
        return RecordListModel::data(index, role);
    }
}

} // namespace tallowmere
