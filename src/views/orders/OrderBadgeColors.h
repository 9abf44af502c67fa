#pragma once

#include "models/Order.h"

#include <QColor>

namespace tallowmere {

// The one colour table for order and payment statuses, wherever a screen shows them as badges.
QColor badgeColor(OrderStatus status);
QColor badgeColor(PaymentStatus status);

} // namespace tallowmere
