/*
 * Repeats an existing order as a new one within a single store batch. The new order is numbered by
 * the order-number generator against the numbers of every stored order. Fresh line records copying
 * each source line are inserted first, then the order that holds them. The source order and its
 * lines are only read, and every new record gets a new id.
 */
#include "services/OrderDuplication.h"

#include "models/BusinessSettings.h"
#include "models/Order.h"
#include "services/OrderNumberGenerator.h"
#include "store/ModelContext.h"

#include <QStringList>

namespace tallowmere {

namespace {

// The first settings record supplies the prefix. With no settings record, the same fixed default
// the generator falls back to is used.
QString orderNumberPrefix(const ModelContext& context) {
    const std::vector<BusinessSettings*> settings = context.fetch<BusinessSettings>();
    return settings.empty() ? QStringLiteral("FHW") : settings.front()->orderNumberPrefix;
}

QStringList existingOrderNumbers(const ModelContext& context) {
    QStringList numbers;
    for (const CustomerOrder* order : context.fetch<CustomerOrder>()) {
        numbers.append(order->orderNumber);
    }
    return numbers;
}

} // namespace

CustomerOrder* OrderDuplication::duplicate(ModelContext& context, const CustomerOrder& source,
                                           DuplicatedNotes notes, const Clock& clock,
                                           const Calendar& calendar) {
    // The batch object lives until the function returns, so the line inserts and the order insert
    // happen under one batch.
    const auto unit = context.batch();
    const QString orderNumber = OrderNumberGenerator::nextOrderNumber(
        orderNumberPrefix(context), clock(), existingOrderNumbers(context), calendar);
    std::vector<OrderLineItem*> lines;
    for (const OrderLineItem* line : source.lineItems) {
        lines.push_back(context.insert(OrderLineItem(
            QUuid::createUuid(), line->product, line->productNameSnapshot, line->quantity,
            line->personalization, line->materialNotes, line->unitRetailPrice, line->unitCost)));
    }
    // If adding seven days yields an invalid moment, the due date becomes now instead of storing
    // an invalid date-time.
    QDateTime dueDate = calendar.addingDays(7, clock());
    if (!dueDate.isValid()) {
        dueDate = clock();
    }
    const bool keepNotes = notes == DuplicatedNotes::copied;
    // The money amounts are copied as stored, not recalculated from the lines. The empty string is
    // the tracking number and the trailing {} leaves material reservations empty.
    CustomerOrder copy(QUuid::createUuid(), orderNumber, source.customer, clock(), dueDate,
                       FulfillmentMethod::pickup, OrderStatus::newOrder, PaymentStatus::unpaid, Decimal(0),
                       keepNotes ? source.customerNotes : QString(),
                       keepNotes ? source.internalProductionNotes : QString(),
                       ProofApprovalStatus::notStarted, QString(), source.discount, source.salesTaxAmount,
                       source.totalSale, source.totalCost, source.expectedGrossProfit, std::move(lines), {});
    return context.insert(std::move(copy));
}

} // namespace tallowmere
