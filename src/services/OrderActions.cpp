/*
 * Saves an order from the editor, duplicates, advances, moves and removes orders through a
 * ModelContext. Saving and duplicating insert fresh line items first and then the order that holds
 * them, each inside a batch taken from the context. New orders get a number from
 * OrderNumberGenerator, checked against every order number already known. Advancing and moving
 * call save on the context themselves; saving an edit, duplicating and removing do not.
 */
#include "services/OrderActions.h"

#include "core/SingleLineText.h"
#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/Product.h"
#include "services/OrderAdvance.h"
#include "services/OrderNumberGenerator.h"
#include "store/ModelContext.h"
#include "store/StoreError.h"

#include <QStringList>

#include <algorithm>

namespace tallowmere {

namespace {

// Null when the draft names no product or when the id is not among the given products.
Product* productWithID(const std::vector<Product*>& products, const std::optional<QUuid>& id) {
    if (!id) {
        return nullptr;
    }
    const auto found =
        std::find_if(products.begin(), products.end(), [&](const Product* p) { return p->id == *id; });
    return found == products.end() ? nullptr : *found;
}

QString nextNumber(const QString& prefix, const std::vector<CustomerOrder*>& orders, const QDateTime& now,
                   const Calendar& calendar) {
    // Every existing number is passed on so the generator can see which numbers are taken.
    QStringList existing;
    existing.reserve(qsizetype(orders.size()));
    for (const CustomerOrder* order : orders) {
        existing.append(order->orderNumber);
    }
    return OrderNumberGenerator::nextOrderNumber(prefix, now, existing, calendar);
}

QString orderNumberPrefix(const BusinessSettings* settings) {
    // When there is no settings record, a fixed default prefix is used.
    return settings ? settings->orderNumberPrefix : QStringLiteral("FHW");
}

// Shared by the edit and create paths so both set the same fields. The money fields come from the
// computed totals, not from the editor state.
void assignEditedFields(CustomerOrder& order, Customer* customer, const OrderEditorState& state,
                        const OrderTotalsResult& totals) {
    order.customer = customer;
    order.dueDate = state.dueDate;
    order.setFulfillmentMethod(state.fulfillmentMethod);
    order.setStatus(state.status);
    order.setPaymentStatus(state.paymentStatus);
    order.setProofApprovalStatus(state.proofApprovalStatus);
    order.depositAmount = state.depositAmount;
    order.customerNotes = state.customerNotes;
    order.internalProductionNotes = state.internalProductionNotes;
    order.shippingTrackingNumber = state.shippingTrackingNumber;
    order.discount = totals.appliedDiscount;
    order.salesTaxAmount = totals.salesTax;
    order.totalSale = totals.customerTotal;
    order.totalCost = totals.totalCost;
    order.expectedGrossProfit = totals.expectedGrossProfit;
}

} // namespace

SaveOutcome<CustomerOrder> OrderActions::save(ModelContext& context, const OrderEditorInputs& inputs,
                                              const OrderEditorState& state, const Clock& clock,
                                              const Calendar& calendar) {
    Customer* customer = OrderEditing::selectedCustomer(inputs.customers, state.selectedCustomerID);
    if (customer == nullptr) {
        return {nullptr, OrderEditing::selectCustomerMessage};
    }
    // Only accepted lines are stored; with none, the save is refused before anything is inserted.
    const std::vector<OrderLineItemDraft> accepted = OrderEditing::acceptedLines(state.lineItems);
    if (accepted.empty()) {
        return {nullptr, OrderEditing::addLineMessage};
    }
    const OrderTotalsResult amounts = OrderEditing::totals(accepted, state, inputs.settings);

    // The new line items are inserted before the order exists, so a failed insert of a new order
    // must remove them again (see the catch below).
    const auto unit = context.batch();
    std::vector<OrderLineItem*> lines;
    for (const OrderLineItemDraft& draft : accepted) {
        lines.push_back(
            context.insert(OrderLineItem(QUuid::createUuid(), productWithID(inputs.products, draft.productID),
                                         draft.productNameSnapshot, draft.quantity, draft.personalization,
                                         draft.materialNotes, draft.unitRetailPrice, draft.unitCost)));
    }

    if (CustomerOrder* order = inputs.order) {
        // Copied first, so the loop runs over a fixed list while the old lines are removed from
        // the store.
        const std::vector<OrderLineItem*> previous = order->lineItems;
        for (OrderLineItem* line : previous) {
            context.remove(line);
        }
        context.modify(order, [&](CustomerOrder& edited) {
            assignEditedFields(edited, customer, state, amounts);
            edited.lineItems = lines;
        });
        return {order, {}};
    }

    const QDateTime now = clock();
    CustomerOrder order;
    order.id = QUuid::createUuid();
    order.orderNumber = nextNumber(orderNumberPrefix(inputs.settings), inputs.existingOrders, now, calendar);
    order.orderDate = now;
    assignEditedFields(order, customer, state, amounts);
    order.lineItems = lines;
    try {
        // On success, the message part is empty.
        return {context.insert(std::move(order)), {}};
    } catch (const DuplicateValueError& error) {
        // The number was taken after the editor opened: nothing of this order stays in the store.
        for (OrderLineItem* line : lines) {
            context.remove(line);
        }
        return {nullptr, error.message()};
    }
}

CustomerOrder* OrderActions::duplicate(ModelContext& context, const CustomerOrder& source,
                                       DuplicatedNotes notes, const Clock& clock, const Calendar& calendar) {
    const auto unit = context.batch();
    const std::vector<BusinessSettings*> settings = context.fetch<BusinessSettings>();
    // The number is checked against every stored order, and the prefix comes from the first
    // settings record, if there is one.
    const QString orderNumber = nextNumber(orderNumberPrefix(settings.empty() ? nullptr : settings.front()),
                                           context.fetch<CustomerOrder>(), clock(), calendar);
    std::vector<OrderLineItem*> lines;
    for (const OrderLineItem* line : source.lineItems) {
        // Each line becomes a new item with a new id but the same product, quantities and prices.
        lines.push_back(context.insert(OrderLineItem(
            QUuid::createUuid(), line->product, line->productNameSnapshot, line->quantity,
            line->personalization, line->materialNotes, line->unitRetailPrice, line->unitCost)));
    }
    // A week after now; if the calendar yields an invalid date, the due date falls back to now.
    QDateTime dueDate = calendar.addingDays(7, clock());
    if (!dueDate.isValid()) {
        dueDate = clock();
    }
    const bool keepNotes = notes == DuplicatedNotes::copied;
    // The copy starts over as a new unpaid pickup order with no deposit, no proof work and no
    // tracking number. It keeps the customer, discount and totals, and keeps the notes only when
    // notes is DuplicatedNotes::copied.
    CustomerOrder copy(QUuid::createUuid(), orderNumber, source.customer, clock(), dueDate,
                       FulfillmentMethod::pickup, OrderStatus::newOrder, PaymentStatus::unpaid, Decimal(0),
                       keepNotes ? source.customerNotes : QString(),
                       keepNotes ? source.internalProductionNotes : QString(),
                       ProofApprovalStatus::notStarted, QString(), source.discount, source.salesTaxAmount,
                       source.totalSale, source.totalCost, source.expectedGrossProfit, std::move(lines), {});
    return context.insert(std::move(copy));
}

QString OrderActions::advance(ModelContext& context, CustomerOrder& order) {
    const AdvanceStep step = OrderAdvance::nextStep(order);
    // Modified only when the step changes the status or brings a payment status; otherwise the
    // order is left alone, but the message and the save still happen.
    if (step.status != order.status() || step.payment) {
        context.modify(&order, [&](CustomerOrder& changed) {
            changed.setStatus(step.status);
            if (step.payment) {
                changed.setPaymentStatus(*step.payment);
            }
        });
    }
    // Built after the modify, so it names the new status.
    const QString message =
        titleInMessage(order.orderNumber) + QStringLiteral(" is now ") + rawValue(order.status()) + u'.';
    context.save();
    return message;
}

std::vector<CustomerOrder*> OrderActions::drop(ModelContext& context, const std::vector<QUuid>& orderIDs,
                                               OrderStatus status) {
    std::vector<CustomerOrder*> moved;
    {
        // The batch ends at the closing brace, before save runs.
        const auto unit = context.batch();
        for (const QUuid& id : orderIDs) {
            // Ids not found are skipped; an id given twice is modified and listed twice.
            if (CustomerOrder* order = context.find<CustomerOrder>(id)) {
                context.modify(order, [status](CustomerOrder& changed) { changed.setStatus(status); });
                moved.push_back(order);
            }
        }
    }
    context.save();
    return moved;
}

void OrderActions::remove(ModelContext& context, CustomerOrder& order) {
    // Only the order is removed here; no save is run, unlike in advance and drop.
    context.remove(&order);
}

} // namespace tallowmere
