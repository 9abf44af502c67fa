#pragma once

#include "models/Order.h"
#include "models/ProofRecord.h"

#include <QColor>

namespace tallowmere {

// The one colour table for order, payment and proof statuses, wherever a screen shows them as badges.
QColor badgeColor(OrderStatus status);
QColor badgeColor(PaymentStatus status);
// None stands for an order without proofs.
QColor badgeColor(std::optional<ProofRecordStatus> status);
// The width of the widest order status badge: the least room a row keeps for an order's badge.
int widestOrderStatusBadgeWidth();

} // namespace tallowmere
