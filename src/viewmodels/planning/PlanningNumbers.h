#pragma once

#include "core/AppLocale.h"
#include "core/Decimal.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace tallowmere {

// The number at the start of a planning figure's text, read as the designer's fields read it
// (readLeadingNumber: units may follow the number, nothing that would read a number in part may). A
// number of 39 or more whole digits is not taken: no plan needs it, and every figure stays within reach of
// the arithmetic.
std::optional<Decimal> readPlanningNumber(const QString& text, const QLocale& locale = appLocale());

// A whole number, plain or grouped as a common locale groups it ("1,000" here, "1.000" in German,
// "1,00,000" in Indian English); nothing when the text is anything else.
std::optional<std::int64_t> readWholeNumber(const QString& text, const QLocale& locale = appLocale());

// What a field says when editing ends on text it did not take and it keeps the value shown as `kept`.
QString planningNumberProblem(const QString& text, const QString& kept);

} // namespace tallowmere
