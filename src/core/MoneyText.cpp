/*
 * Turns Decimal values into display text: each locale form writes the absolute value's plain text
 * through LocaleNumberFormat::digits and puts the locale's negative sign in front.
 */
#include "core/MoneyText.h"

namespace tallowmere {

QString plainNumber(const Decimal& value) {
    return value.rounded(4, RoundingMode::plain).toString();
}

QString localeNumberText(const Decimal& value, LocaleNumberFormat::Grouping grouping, const QLocale& locale) {
    const LocaleNumberFormat format = LocaleNumberFormat::of(locale);
    // digits takes no sign, so the sign is added after localizing.
    const QString text = format.digits(value.abs().toString(), grouping);
    return value.isNegative() ? format.negativeSign + text : text;
}

QString currencyString(const Decimal& value) {
    const Decimal cents = value.rounded(2, RoundingMode::bankers);
    const LocaleNumberFormat format = LocaleNumberFormat::of(appLocale());
    QString plain = cents.abs().toString();
    qsizetype point = plain.indexOf(u'.');
    // Pads to exactly two fraction digits before localizing: "5" becomes "5.00", and "1234.5"
    // becomes "1234.50" and then "$1,234.50".
    if (point < 0) {
        point = plain.size();
        plain += u'.';
    }
    const QString text =
        u'$' + format.digits(plain.leftJustified(point + 3, u'0'), LocaleNumberFormat::Grouping::locale);
    // The sign comes from the rounded value, and the locale's minus sign goes before "$".
    return cents.isNegative() ? format.negativeSign + text : text;
}

QString numberText(const Decimal& value) {
    return localeNumberText(value.rounded(4, RoundingMode::plain), LocaleNumberFormat::Grouping::locale);
}

QString percentageText(const Decimal& percentage) {
    return numberText(percentage) + appLocale().percent();
}

QString plainNumberText(const Decimal& value, const QLocale& locale) {
    return localeNumberText(value.rounded(4, RoundingMode::plain), LocaleNumberFormat::Grouping::none,
                            locale);
}

} // namespace tallowmere
