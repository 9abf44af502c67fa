#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace tallowmere {

// Which marks may stand between groups of digits besides the locale's group separator.
enum class GroupMarks {
    locale,        // the locale's group separator only (any space where that separator is a space)
    localeOrSpace, // also any space
};

// The whole-number digits at the start of `text` as the owner writes them: plain digits ("12500"),
// or digits with the group separator in its proper places ("12,500" in English, "12.500" in German):
// a first group of one to three digits not starting with 0, then groups of exactly three. A run of
// digits and separators grouped any other way counts only up to its first separator, so "1,5" gives
// "1" in English and "1.5" gives "1" in German.
struct WholeDigits {
    QString digits;       // the digits without separators; empty when the text starts with none
    qsizetype length = 0; // how much of the text they take, separators included
};
WholeDigits readWholeDigits(QStringView text, const QLocale& locale, GroupMarks marks = GroupMarks::locale);

// The number at the start of a trimmed text: an optional "+" or "-", the whole digits (readWholeDigits),
// then optionally "." or the locale's decimal separator and the fraction digits. Whatever follows is
// left to the caller: "12,500.5 kg" gives 12500.5 in English, "1.234,50" gives 1234.5 in German.
struct LeadingNumber {
    bool negative = false;
    QString whole;
    QString fraction;
    qsizetype length = 0; // how much of the text the number takes, a decimal mark without digits included

    bool found() const { return !whole.isEmpty() || !fraction.isEmpty(); }
    // The number as Decimal writes it: no leading or trailing zeros, never "-0" ("0.5", "-12").
    QString plainText() const;
};
LeadingNumber readLeadingNumberText(QStringView text, const QLocale& locale);

// A whole number and nothing else: an optional "+" or "-" and the whole digits; the plain text
// ("-12500") for the caller to take within its range, nothing when the text is anything else.
std::optional<QString> readWholeNumberText(QStringView text, const QLocale& locale);

} // namespace tallowmere
