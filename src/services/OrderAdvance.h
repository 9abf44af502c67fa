#pragma once

#include "models/Order.h"

#include <QString>

#include <optional>

namespace tallowmere {

// Where one press of "Advance Status" takes an order.
struct AdvanceStep {
    OrderStatus status;
    std::optional<PaymentStatus> payment; // set only on the two completion steps that settle payment
};

// Where an order moves one status along its workflow (OrderActions::advance moves it).
struct OrderAdvance {
    // The next status: New, Design Needed, Proof Ready, Awaiting Customer Approval, Approved (only once
    // the order's proof approval is Approved), Ready to Cut, In Production, Quality Check, then Ready to
    // Ship for a shipping order or Ready for Pickup for any other, then Completed. Ready for Pickup and
    // Ready to Ship complete as Paid when nothing is owed and keep the payment status otherwise;
    // Shipped completes without touching payment. Completed, On Hold and Cancelled stay.
    static AdvanceStep nextStep(const CustomerOrder& order);
};

} // namespace tallowmere
