#pragma once

#include "core/Calendar.h"
#include "services/OrderEditing.h"
#include "services/OrderTotalsCalculator.h"

#include <QString>

namespace tallowmere {

class Customer;

// The order editor without its widgets: the inputs it was opened with, the owner's edits and the live
// totals. OrderActions::save stores the edits.
class OrderEditorModel {
public:
    // A new order starts with the first customer, a due date seven calendar days after now, Pickup,
    // New, Unpaid, Not Started, no deposit or discount, and one line of the first active product
    // (the first product when none is active, a custom line without products). An existing order
    // starts from its stored values and lines; without a customer it starts with none selected, so
    // that the owner chooses one on purpose.
    OrderEditorModel(OrderEditorInputs inputs, const Clock& clock,
                     const Calendar& calendar = Calendar::current());

    const OrderEditorInputs& inputs() const { return m_inputs; }
    bool isNewOrder() const { return m_inputs.order == nullptr; }

    OrderEditorState& state() { return m_state; }
    const OrderEditorState& state() const { return m_state; }

    Customer* selectedCustomer() const;
    // Over every line as drafted, also those the save would leave out.
    OrderTotalsResult totals() const;
    // Appends a "Custom Product" line.
    void addLine();

private:
    OrderEditorInputs m_inputs;
    OrderEditorState m_state;
};

} // namespace tallowmere
