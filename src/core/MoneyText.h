#pragma once

#include "core/Decimal.h"

#include <QString>

namespace tallowmere {

// Short plain text: rounded to four fraction digits (ties away from zero), no trailing zeros.
QString plainNumber(const Decimal& value);

// US-dollar text with two fraction digits (ties to even) in the user's locale: "$1,234.50", "-$5.00".
QString currencyString(const Decimal& value);

// A number shown on screen, in the user's locale like currencyString: rounded to four fraction digits
// (ties away from zero), no trailing zeros, grouped: "1,234.5" here, "1.234,5" in German.
QString numberText(const Decimal& value);
// numberText followed by the locale's percent sign: "81.1%", "81,1%".
QString percentageText(const Decimal& percentage);

} // namespace tallowmere
