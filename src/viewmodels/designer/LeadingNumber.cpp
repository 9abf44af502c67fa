/*
 * Reads a typed number with the shared leading-number parser and keeps only its exact decimal
 * value. Writes a number back as plain locale text.
 */
#include "viewmodels/designer/LeadingNumber.h"

#include "core/MoneyText.h"
#include "core/TypedNumber.h"

namespace tallowmere {

std::optional<Decimal> readLeadingNumber(const QString& text, const QLocale& locale) {
    const std::optional<LeadingNumber> number = readLeadingNumberText(text, locale);
    // There is no value either when no number starts the text or when exactValue itself comes back
    // empty.
    return number ? number->exactValue() : std::nullopt;
}

QString leadingNumberText(const Decimal& value, const QLocale& locale) {
    return plainNumberText(value, locale);
}

} // namespace tallowmere
