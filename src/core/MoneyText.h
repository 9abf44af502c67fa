#pragma once

#include "core/AppLocale.h"
#include "core/Decimal.h"
#include "core/LocaleNumberFormat.h"

#include <QLocale>
#include <QString>

namespace tallowmere {

// Short plain text: rounded to four fraction digits (ties away from zero), no trailing zeros.
QString plainNumber(const Decimal& value);

// Every digit of `value` in the locale's digits, minus sign and decimal point, grouped as the locale
// groups numbers when asked: "-1234.5" is "-1,234.5" in English, "−1 234,5" in Swedish, "١٬٢٣٤٫٥" in
// Egyptian Arabic.
QString localeNumberText(const Decimal& value, LocaleNumberFormat::Grouping grouping,
                         const QLocale& locale = appLocale());

// US-dollar text with two fraction digits (ties to even) in the user's locale: "$1,234.50", "-$5.00".
QString currencyString(const Decimal& value);

// A number shown on screen, in the user's locale like currencyString: rounded to four fraction digits
// (ties away from zero), no trailing zeros, grouped as the locale groups: "1,234.5" here, "1.234,5" in
// German, "1,00,000" in Indian English.
QString numberText(const Decimal& value);
// numberText followed by the locale's percent sign: "81.1%", "81,1%".
QString percentageText(const Decimal& percentage);
// A count, score, size or other figure shown on screen where plain digits are meant: written as plainNumber
// writes it (four fraction digits at most, no grouping), in the locale's digits and decimal point like the
// money beside it: "1234", "2.5"; "1234", "2,5" in German; "١٢٣٤", "٢٫٥" in Egyptian Arabic.
QString plainNumberText(const Decimal& value, const QLocale& locale = appLocale());

} // namespace tallowmere
