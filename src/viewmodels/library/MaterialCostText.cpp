/*
 * Reads a typed material cost with the designer's leading-number rule. Writes a cost rounded to
 * four places, ungrouped, in the given locale.
 */
#include "viewmodels/library/MaterialCostText.h"

#include "core/MoneyText.h"
#include "viewmodels/designer/LeadingNumber.h"

namespace tallowmere {

std::optional<Decimal> readMaterialCost(const QString& text, const QLocale& locale) {
    return readLeadingNumber(text, locale);
}

QString materialCostText(const Decimal& cost, const QLocale& locale) {
    // Rounding to four places uses the plain rounding mode before the cost is formatted.
    return localeNumberText(cost.rounded(4, RoundingMode::plain), LocaleNumberFormat::Grouping::none, locale);
}

} // namespace tallowmere
