#pragma once

#include "core/AppLocale.h"
#include "core/Decimal.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace tallowmere {

// The number at the start of a typed text: surrounding white space is ignored, then an optional sign,
// the whole digits, plain or with the locale's group separator in its proper places, and at most one
// decimal mark with the fraction digits ("12", "12.", "12.5", ".5", "12,500" in English); whatever
// follows is ignored. The decimal mark is "." or the locale's decimal separator, so "12,5" gives 12.5
// where the separator is a comma and 12 where it is a point. "12.5 in" gives 12.5, "1e3" gives 1;
// "abc", "-" and "." give nothing.
std::optional<Decimal> readLeadingNumber(const QString& text, const QLocale& locale = appLocale());

// The short text of a design number (rounded to four places, no trailing zeros, not grouped) in the
// locale's digits, minus sign and decimal separator; readLeadingNumber reads it back.
QString leadingNumberText(const Decimal& value, const QLocale& locale = appLocale());

} // namespace tallowmere
