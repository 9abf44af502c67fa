#pragma once

#include "core/AppLocale.h"
#include "core/Decimal.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace tallowmere {

// The number at the start of a typed text (readLeadingNumberText): surrounding white space is ignored,
// then an optional sign, the whole digits, plain or grouped as a common locale groups them, at most one
// decimal mark with the fraction digits and an optional exponent ("12", "12.", "12.5", ".5", "12,500" in
// English, "1e3"); units may follow ("12.5 in" and "12.5 sq in" give 12.5), nothing that would read a
// number in part may: more of the number, a digit, a fraction, a sign, a dash, an operator or a slash
// ("1,5" in English, "12.5.1", "12 x 18", "5-"). The decimal mark is "." or the locale's decimal
// separator, so "12,5" gives 12.5 where the separator is a comma. "abc", "-", ".", "--5" and a number of
// more digits than a Decimal holds give nothing.
std::optional<Decimal> readLeadingNumber(const QString& text, const QLocale& locale = appLocale());

// The short text of a design number (rounded to four places, no trailing zeros, not grouped) in the
// locale's digits, minus sign and decimal separator; readLeadingNumber reads it back.
QString leadingNumberText(const Decimal& value, const QLocale& locale = appLocale());

} // namespace tallowmere
