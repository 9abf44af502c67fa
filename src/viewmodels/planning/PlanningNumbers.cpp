/*
 * Reads typed planning figures and words the message a field shows for text it rejects.
 */
#include "viewmodels/planning/PlanningNumbers.h"

#include "core/TypedNumber.h"
#include "viewmodels/designer/LeadingNumber.h"

namespace tallowmere {

std::optional<Decimal> readPlanningNumber(const QString& text, const QLocale& locale) {
    // 1e38 is the smallest value with 39 whole digits, and abs() makes the check reject large
    // negatives too. The limit is built once, on the first call.
    static const Decimal tooLarge = Decimal::fromString("1e38").value();
    const std::optional<Decimal> number = readLeadingNumber(text, locale);
    if (!number || number->abs() >= tooLarge)
        return std::nullopt;
    return number;
}

std::optional<std::int64_t> readWholeNumber(const QString& text, const QLocale& locale) {
    const std::optional<QString> digits = readWholeNumberText(text, locale);
    // toLongLong reports whether the digit text fits a qlonglong. When readWholeNumberText finds
    // nothing, fits stays false and the result is nothing as well.
    bool fits = false;
    const qlonglong value = digits ? digits->toLongLong(&fits) : 0;
    if (!fits)
        return std::nullopt;
    return value;
}

QString planningNumberProblem(const QString& text, const QString& kept) {
    // Whitespace-only text counts as empty, and quoted text is shown trimmed.
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return QStringLiteral("An empty field holds no number, so it keeps %1.").arg(kept);
    return QStringLiteral("“%1” is not a number this field can take, so it keeps %2.").arg(typed, kept);
}

} // namespace tallowmere
