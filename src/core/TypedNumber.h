#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace tallowmere {

// `text` with the locale's own digits written as ASCII digits ("٢٢" gives "22" in Egyptian Arabic),
// its minus and plus signs and the minus sign U+2212 written as "-" and "+", and without the invisible
// direction marks some locales write around a sign. Separators and everything else stay as they are.
QString withPlainDigitsAndSigns(QStringView text, const QLocale& locale);

// Which marks may stand between groups of digits besides the locale's group separator.
enum class GroupMarks {
    locale,        // the locale's group separator only (any space where that separator is a space)
    localeOrSpace, // also any space
};

// The whole-number digits at the start of `text` (ASCII digits, see withPlainDigitsAndSigns) as the
// owner writes them: plain digits ("12500"), or digits with the group separator in its proper places
// for the locale ("12,500" in English, "12.500" in German, "1,00,000" in Indian English): the
// groups the locale writes, the first of them not starting with 0 (in Spanish, which leaves a single
// leading digit ungrouped, the first may be "1234" in "1234.567"). A run of digits and separators
// grouped any other way counts only up to its first separator, so "1,5" gives "1" in English and
// "1.5" gives "1" in German. Where the locale groups with a space any space counts as one, and where
// it groups with ’ an apostrophe does.
struct WholeDigits {
    QString digits;       // the digits without separators; empty when the text starts with none
    qsizetype length = 0; // how much of the text they take, separators included
};
WholeDigits readWholeDigits(QStringView text, const QLocale& locale, GroupMarks marks = GroupMarks::locale);

// The number at the start of a text, surrounding blanks ignored: an optional sign, the whole digits
// (readWholeDigits), then optionally "." or the locale's decimal separator and the fraction digits.
// The locale's digits and signs count as well as ASCII ones. Whatever follows is left to the caller:
// "12,500.5 kg" gives 12500.5 in English, "1.234,50" gives 1234.5 in German.
struct LeadingNumber {
    bool negative = false;
    QString whole;
    QString fraction;
    QString rest; // what follows the number, with plain digits and signs (withPlainDigitsAndSigns)

    bool found() const { return !whole.isEmpty() || !fraction.isEmpty(); }
    // The number as Decimal writes it: no leading or trailing zeros, never "-0" ("0.5", "-12").
    QString plainText() const;
};
LeadingNumber readLeadingNumberText(QStringView text, const QLocale& locale);

// A whole number and nothing else, surrounding blanks ignored: an optional sign and the whole digits;
// the plain text ("-12500") for the caller to take within its range, nothing when the text is
// anything else.
std::optional<QString> readWholeNumberText(QStringView text, const QLocale& locale);

} // namespace tallowmere
