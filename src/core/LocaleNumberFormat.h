#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

namespace tallowmere {

// How a locale writes numbers, taken from what QLocale writes: its digits, signs, separators and the
// sizes of its digit groups ("1,234,567" in English, "12,34,567" in Indian English).
struct LocaleNumberFormat {
    static LocaleNumberFormat of(const QLocale& locale);

    char32_t zeroDigit = U'0'; // the locale's digits are the ten code points from this one
    QString negativeSign;
    QString positiveSign;
    QString groupSeparator;
    QString decimalPoint;
    int firstGroup = 3;         // digits in the group next to the decimal point
    int higherGroups = 3;       // digits in each group before that one
    int leastLeadingDigits = 1; // a separator stands only after this many digits ("1000" in Spanish)

    enum class Grouping { none, locale };
    // `plain`, ASCII digits with at most one "." and no sign ("1234.5"), in the locale's digits and
    // decimal point, its whole part grouped as the locale groups it when asked.
    QString digits(QStringView plain, Grouping grouping) const;
};

} // namespace tallowmere
