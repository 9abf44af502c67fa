/*
 * Maps each order, payment and proof status to its badge colour by grouping statuses into shared
 * colours. Any status that breaks out of a switch falls back to the secondary text colour. The
 * file also measures the widest order status badge from each case's raw text.
 */
#include "views/orders/OrderBadgeColors.h"

#include "views/BadgeDelegate.h"
#include "views/shared/Typography.h"

#include <algorithm>

namespace tallowmere {

// Six statuses share blue. onHold, cancelled and any value not listed leave the switch and get the
// secondary text colour.
QColor badgeColor(OrderStatus status) {
    switch (status) {
    case OrderStatus::newOrder:
    case OrderStatus::designNeeded:
    case OrderStatus::proofReady:
    case OrderStatus::approved:
    case OrderStatus::readyForPickup:
    case OrderStatus::readyToShip:
        return namedColor(NamedColor::blue);
    case OrderStatus::awaitingCustomerApproval:
        return namedColor(NamedColor::orange);
    case OrderStatus::readyToCut:
    case OrderStatus::inProduction:
    case OrderStatus::qualityCheck:
        return namedColor(NamedColor::indigo);
    case OrderStatus::shipped:
    case OrderStatus::completed:
        return namedColor(NamedColor::green);
    case OrderStatus::onHold:
    case OrderStatus::cancelled:
        break;
    }
    return secondaryTextColor();
}

// Deposit-paid and partially-paid share orange. Refunded falls back to the secondary text colour.
QColor badgeColor(PaymentStatus status) {
    switch (status) {
    case PaymentStatus::unpaid:
        return namedColor(NamedColor::red);
    case PaymentStatus::depositPaid:
    case PaymentStatus::partiallyPaid:
        return namedColor(NamedColor::orange);
    case PaymentStatus::paid:
        return namedColor(NamedColor::green);
    case PaymentStatus::refunded:
        break;
    }
    return secondaryTextColor();
}

QColor badgeColor(std::optional<ProofRecordStatus> status) {
    // value_or makes an absent status, an order without proofs, take the same fallback colour as a
    // draft proof.
    switch (status.value_or(ProofRecordStatus::draft)) {
    case ProofRecordStatus::ready:
        return namedColor(NamedColor::indigo);
    case ProofRecordStatus::sent:
        return namedColor(NamedColor::blue);
    case ProofRecordStatus::changesRequested:
    case ProofRecordStatus::declined:
        return namedColor(NamedColor::orange);
    case ProofRecordStatus::approved:
        return namedColor(NamedColor::green);
    case ProofRecordStatus::draft:
        break;
    }
    return secondaryTextColor();
}

// Measures a capsule for every order status's raw text. It returns 0 only if the enumeration lists
// no cases.
int widestOrderStatusBadgeWidth() {
    int widest = 0;
    for (const OrderStatus status : allCases<OrderStatus>())
        widest = std::max(widest, badgeCapsuleSize(rawValue(status)).width());
    return widest;
}

} // namespace tallowmere
