#pragma once

#include "core/Decimal.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace tallowmere {

// The material cost typed for a pricing recalculation, read as the designer's fields read a number
// (readLeadingNumber): blanks around it ignored, an optional sign, the digits, plain or grouped as a
// common locale groups them ("1,250" is 1250 in English, "1.250" in German), an optional fraction after
// a point or the locale's decimal separator and an optional exponent ("1.5e2"). Units may follow, more of
// the number may not: "12,50" is refused under a decimal point and 12.5 under a decimal comma. None
// when no number starts the text or the decimal cannot hold it exactly ("1e99999", forty digits).
std::optional<Decimal> readMaterialCost(const QString& text, const QLocale& locale = QLocale());

// How the field shows a cost: at most four fraction digits, no trailing zeros, no grouping, in the
// locale's digits, minus sign and decimal separator ("12.5", "12,5", "١٢٫٥").
QString materialCostText(const Decimal& cost, const QLocale& locale = QLocale());

} // namespace tallowmere
