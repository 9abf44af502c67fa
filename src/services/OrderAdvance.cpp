/*
 * Works out where one press of "Advance Status" takes an order: a switch on the current status
 * gives the next status. Payment is touched only on the completions out of Ready for Pickup and
 * Ready to Ship, through paymentOnCompletion. The order is only read; the caller applies the
 * returned step.
 */
#include "services/OrderAdvance.h"

namespace tallowmere {

namespace {

// Only an exact zero balance settles the order as Paid. A remaining 0.01 keeps whatever payment
// status the order already has, so a partly paid order stays partly paid.
PaymentStatus paymentOnCompletion(const CustomerOrder& order) {
    return order.remainingBalance() == Decimal(0) ? PaymentStatus::paid : order.paymentStatus();
}

} // namespace

AdvanceStep OrderAdvance::nextStep(const CustomerOrder& order) {
    const OrderStatus status = order.status();
    switch (status) {
    case OrderStatus::newOrder:
        return {OrderStatus::designNeeded, std::nullopt};
    case OrderStatus::designNeeded:
        return {OrderStatus::proofReady, std::nullopt};
    case OrderStatus::proofReady:
        return {OrderStatus::awaitingCustomerApproval, std::nullopt};
    case OrderStatus::awaitingCustomerApproval:
        // Until the proof is approved, the step returns the current status, so a press at this
        // stage changes nothing.
        if (order.proofApprovalStatus() == ProofApprovalStatus::approved) {
            return {OrderStatus::approved, std::nullopt};
        }
        return {status, std::nullopt};
    case OrderStatus::approved:
        return {OrderStatus::readyToCut, std::nullopt};
    case OrderStatus::readyToCut:
        return {OrderStatus::inProduction, std::nullopt};
    case OrderStatus::inProduction:
        return {OrderStatus::qualityCheck, std::nullopt};
    case OrderStatus::qualityCheck:
        // Every fulfillment method other than shipping, pickup included, goes to Ready for Pickup.
        return {order.fulfillmentMethod() == FulfillmentMethod::shipping ? OrderStatus::readyToShip
                                                                         : OrderStatus::readyForPickup,
                std::nullopt};
    case OrderStatus::readyForPickup:
    case OrderStatus::readyToShip:
        return {OrderStatus::completed, paymentOnCompletion(order)};
    case OrderStatus::shipped:
        return {OrderStatus::completed, std::nullopt};
    // Terminal and paused statuses leave the switch and fall through to the unchanged status with
    // no payment.
    case OrderStatus::completed:
    case OrderStatus::onHold:
    case OrderStatus::cancelled:
        break;
    }
    return {status, std::nullopt};
}

} // namespace tallowmere
