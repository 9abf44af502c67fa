#pragma once

#include "core/Decimal.h"

#include <QString>

namespace tallowmere {

// Short plain text: rounded to four fraction digits (ties away from zero), no trailing zeros.
QString svgNumber(const Decimal& value);

// US-dollar text with two fraction digits (ties to even) in the user's locale: "$1,234.50", "-$5.00".
QString currencyString(const Decimal& value);

} // namespace tallowmere
