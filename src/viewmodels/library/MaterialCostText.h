#pragma once

#include "core/Decimal.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace tallowmere {

// The material cost typed for a pricing recalculation. Blanks around it are ignored; the number is
// read from the start: an optional sign, digits (the locale's group separator may stand in its proper
// places: "1,250" is 1250 in English, "1.250" in German), an optional fraction after a point or the
// locale's decimal separator, and an optional exponent ("1.5e2"). Reading stops at the first
// character that cannot continue the number ("12,50" is 12 under a decimal point, 12.5 under a
// decimal comma). None when no number starts the text or the decimal cannot hold it ("1e99999").
std::optional<Decimal> readMaterialCost(const QString& text, const QLocale& locale = QLocale());

// How the field shows a cost: at most four fraction digits, no trailing zeros, no grouping, in the
// locale's digits, minus sign and decimal separator ("12.5", "12,5", "١٢٫٥").
QString materialCostText(const Decimal& cost, const QLocale& locale = QLocale());

} // namespace tallowmere
