/*
 * Validates and writes the order from the editor. save looks up the customer, keeps the accepted
 * lines and computes totals before touching the store. Then, within one batch, it inserts fresh
 * line records and either swaps them into the edited order or builds and inserts a new numbered
 * order. Every refusal returns no order and a message for the owner; success returns the order
 * with an empty message.
 */
#include "services/OrderSave.h"

#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/Product.h"
#include "services/OrderNumberGenerator.h"
#include "store/ModelContext.h"
#include "store/StoreError.h"

#include <QStringList>

#include <algorithm>

namespace tallowmere {

namespace {

// A draft whose product id is not among the editor's products gets no product and is stored as a
// custom line under its snapshot name.
Product* productWithID(const std::vector<Product*>& products, const std::optional<QUuid>& id) {
    if (!id) {
        return nullptr;
    }
    const auto found =
        std::find_if(products.begin(), products.end(), [&](const Product* p) { return p->id == *id; });
    return found == products.end() ? nullptr : *found;
}

// Numbering uses the orders the editor was opened with, so an order stored since then can make
// this number collide. The insert's catch below handles that case.
QString nextNumber(const OrderEditorInputs& inputs, const QDateTime& now, const Calendar& calendar) {
    QStringList existing;
    existing.reserve(qsizetype(inputs.existingOrders.size()));
    for (const CustomerOrder* order : inputs.existingOrders) {
        existing.append(order->orderNumber);
    }
    const QString prefix = inputs.settings ? inputs.settings->orderNumberPrefix : QStringLiteral("FHW");
    return OrderNumberGenerator::nextOrderNumber(prefix, now, existing, calendar);
}

// The stored discount is the calculator's applied discount, not the requested one. The id, order
// number and order date are not touched here, so an edit keeps them.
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

const QString OrderSave::selectCustomerMessage = QStringLiteral("Select a customer before saving.");
const QString OrderSave::addLineMessage =
    QStringLiteral("Add at least one product line with a product name and quantity.");

Customer* OrderSave::selectedCustomer(const std::vector<Customer*>& customers,
                                      const std::optional<QUuid>& id) {
    if (!id) {
        return nullptr;
    }
    const auto found =
        std::find_if(customers.begin(), customers.end(), [&](const Customer* c) { return c->id == *id; });
    return found == customers.end() ? nullptr : *found;
}

std::vector<OrderLineItemDraft> OrderSave::acceptedLines(const std::vector<OrderLineItemDraft>& drafts) {
    std::vector<OrderLineItemDraft> accepted;
    for (const OrderLineItemDraft& draft : drafts) {
        if (draft.quantity < 1) {
            continue;
        }
        const QString name = draft.productNameSnapshot.trimmed();
        if (name.isEmpty()) {
            continue;
        }
        accepted.push_back(draft);
        accepted.back().productNameSnapshot = name;
    }
    return accepted;
}

OrderTotalsResult OrderSave::totals(const std::vector<OrderLineItemDraft>& lines,
                                    const OrderEditorState& state, const BusinessSettings* settings) {
    OrderTotalsInput input;
    for (const OrderLineItemDraft& draft : lines) {
        input.lines.push_back(draft.totalInput());
    }
    input.discount = state.discount;
    input.salesTaxPercentage = settings ? settings->salesTaxRate : Decimal(0);
    input.amountPaid = state.depositAmount;
    return OrderTotalsCalculator::calculate(input);
}

OrderSaveOutcome OrderSave::save(ModelContext& context, const OrderEditorInputs& inputs,
                                 const OrderEditorState& state, const Clock& clock,
                                 const Calendar& calendar) {
    // Both checks run before the batch opens, so a refused save writes nothing.
    Customer* customer = selectedCustomer(inputs.customers, state.selectedCustomerID);
    if (customer == nullptr) {
        return {nullptr, selectCustomerMessage};
    }
    const std::vector<OrderLineItemDraft> accepted = acceptedLines(state.lineItems);
    if (accepted.empty()) {
        return {nullptr, addLineMessage};
    }
    // Totals cover only the accepted lines, so a dropped blank line adds nothing.
    const OrderTotalsResult amounts = totals(accepted, state, inputs.settings);

    const auto unit = context.batch();
    std::vector<OrderLineItem*> lines;
    // Both paths insert new line records with new ids; draft ids are not reused.
    for (const OrderLineItemDraft& draft : accepted) {
        lines.push_back(
            context.insert(OrderLineItem(QUuid::createUuid(), productWithID(inputs.products, draft.productID),
                                         draft.productNameSnapshot, draft.quantity, draft.personalization,
                                         draft.materialNotes, draft.unitRetailPrice, draft.unitCost)));
    }

    if (CustomerOrder* order = inputs.order) {
        // A copy of the old line list is walked, so the order's own list is not iterated while its
        // lines are removed.
        const std::vector<OrderLineItem*> previous = order->lineItems;
        for (OrderLineItem* line : previous) {
            context.remove(line);
        }
        // The edit goes through the store's modify callback, which sets the fields and the new
        // line list together.
        context.modify(order, [&](CustomerOrder& edited) {
            assignEditedFields(edited, customer, state, amounts);
            edited.lineItems = lines;
        });
        return {order, {}};
    }

    // The clock is read once, so the numbering day and the order date agree.
    const QDateTime now = clock();
    CustomerOrder order;
    order.id = QUuid::createUuid();
    order.orderNumber = nextNumber(inputs, now, calendar);
    order.orderDate = now;
    assignEditedFields(order, customer, state, amounts);
    order.lineItems = lines;
    try {
        // The insert throws DuplicateValueError when the order number is already taken.
        return {context.insert(std::move(order)), {}};
    } catch (const DuplicateValueError& error) {
        // The number was taken after the editor opened: nothing of this order stays in the store.
        for (OrderLineItem* line : lines) {
            // The lines inserted above are removed, so no line records are left without an order.
            context.remove(line);
        }
        return {nullptr, error.message()};
    }
}

} // namespace tallowmere
