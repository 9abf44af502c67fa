/*
 * Builds the order editor's starting state, from a stored order when the inputs hold one and from
 * defaults otherwise, and keeps it with the inputs. The selected customer and totals are derived
 * on each call through OrderEditing from the current state. The state initializer reads m_inputs,
 * so m_inputs must be declared before m_state.
 */
#include "viewmodels/orders/OrderEditorModel.h"

#include "models/Customer.h"
#include "models/Product.h"

#include <algorithm>

namespace tallowmere {

namespace {

// Example: products [inactive A, active B] give a line of B; [inactive A] gives A; an empty list
// gives a custom line.
OrderLineItemDraft firstLine(const std::vector<Product*>& products) {
    if (products.empty()) {
        return OrderLineItemDraft::custom();
    }
    const auto active =
        std::find_if(products.begin(), products.end(), [](const Product* p) { return p->isActive; });
    return OrderLineItemDraft::fromProduct(active != products.end() ? **active : *products.front());
}

OrderEditorState newOrderState(const OrderEditorInputs& inputs, const Clock& clock,
                               const Calendar& calendar) {
    OrderEditorState state;
    // Without customers the selected customer id keeps its default.
    if (!inputs.customers.empty()) {
        state.selectedCustomerID = inputs.customers.front()->id;
    }
    const QDateTime now = clock();
    state.dueDate = calendar.addingDays(7, now);
    // If adding seven days yields an invalid date, the due date falls back to now.
    if (!state.dueDate.isValid()) {
        state.dueDate = now;
    }
    state.lineItems.push_back(firstLine(inputs.products));
    return state;
}

OrderEditorState storedOrderState(const CustomerOrder& order) {
    OrderEditorState state;
    if (order.customer != nullptr) {
        state.selectedCustomerID = order.customer->id;
    }
    state.dueDate = order.dueDate;
    state.fulfillmentMethod = order.fulfillmentMethod();
    state.status = order.status();
    state.paymentStatus = order.paymentStatus();
    state.proofApprovalStatus = order.proofApprovalStatus();
    state.depositAmount = order.depositAmount;
    state.discount = order.discount;
    state.customerNotes = order.customerNotes;
    state.internalProductionNotes = order.internalProductionNotes;
    state.shippingTrackingNumber = order.shippingTrackingNumber;
    // Each stored line becomes a draft, in stored order.
    for (const OrderLineItem* line : order.lineItems) {
        state.lineItems.push_back(OrderLineItemDraft::fromLineItem(*line));
    }
    return state;
}

} // namespace

// m_inputs is moved in first, so the state is built from the member, not the moved-from argument.
OrderEditorModel::OrderEditorModel(OrderEditorInputs inputs, const Clock& clock, const Calendar& calendar)
    : m_inputs(std::move(inputs)),
      m_state(m_inputs.order ? storedOrderState(*m_inputs.order) : newOrderState(m_inputs, clock, calendar)) {
}

Customer* OrderEditorModel::selectedCustomer() const {
    return OrderEditing::selectedCustomer(m_inputs.customers, m_state.selectedCustomerID);
}

OrderTotalsResult OrderEditorModel::totals() const {
    return OrderEditing::totals(m_state.lineItems, m_state, m_inputs.settings);
}

void OrderEditorModel::addLine() {
    m_state.lineItems.push_back(OrderLineItemDraft::custom());
}

} // namespace tallowmere
