#pragma once

#include "core/Decimal.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace tallowmere {

// `text` with the locale's own digits written as ASCII digits ("٢٢" gives "22" in Egyptian Arabic),
// its minus and plus signs and the minus sign U+2212 written as "-" and "+", and without the invisible
// direction marks some locales write around a sign. Separators and everything else stay as they are.
QString withPlainDigitsAndSigns(QStringView text, const QLocale& locale);

// The whole-number digits at the start of `text` (ASCII digits, see withPlainDigitsAndSigns): plain
// digits ("12500"), or digits grouped as a common locale groups them, with one kind of group mark
// throughout: groups of three ("100,000"), the Indian groups of two before the last three
// ("1,00,000"), or the groups the locale itself writes ("1234.567" in Spanish), the first group not
// starting with 0. The group mark is the locale's group separator, or any space (also where the locale
// groups with a no-break space), or an apostrophe where the locale groups with ’. Digits and marks
// grouped any other way count only up to the first mark, so that what follows is more than the number:
// "1,5" and "1,2,3" are no whole number in English.
struct WholeDigits {
    QString digits;       // the digits without marks; empty when the text starts with none
    qsizetype length = 0; // how much of the text they take, marks included
};
WholeDigits readWholeDigits(QStringView text, const QLocale& locale);

// Which marks a field reads as the decimal mark.
enum class DecimalMarks {
    locale,        // the locale's decimal separator only
    localeOrPoint, // also "." whatever the locale, where "." is not a group mark in its place
};

// A number without its sign, as read from the start of a text: the whole digits, then optionally a
// decimal mark and the fraction digits ("12", "12.", ".5", "1,234.5").
struct NumberDigits {
    QString whole;
    QString fraction;
    qsizetype length = 0; // how much of the text the number takes
    bool found() const { return !whole.isEmpty() || !fraction.isEmpty(); }
};
NumberDigits readNumberDigits(QStringView text, const QLocale& locale, DecimalMarks marks);

// A signed number as a field reads it.
struct NumberText {
    bool negative = false;
    QString whole;
    QString fraction;

    // The number as Decimal writes it: no leading or trailing zeros, never "-0" ("0.5", "-12").
    QString plainText() const;
    // The number as a Decimal, when one holds it exactly: never rounded to fewer digits.
    std::optional<Decimal> exactValue() const;
};

// The number at the start of a text, surrounding blanks ignored: an optional sign, then the number
// (readNumberDigits, with a point or the locale's decimal separator) and an optional exponent ("1.5e2"),
// in the locale's digits and signs or ASCII ones. Units may follow it, words, marks and symbols, and are
// passed over ("12.5 in", 12" and "12″" in inches, "12 sq in", "0,05 €", "100 % margin"). Nothing when no
// number starts the text, or when what follows it would read a number in part: more of the number, or a digit
// of any script, a fraction, a sign, a dash, an operator or a slash anywhere after it ("1,5" and
// "1.234.567,89" in English, "12 .50", "10 -20", "12 x 18", "3 ½", "5-"). "12,500.5 kg" gives 12500.5 and
// "100,000" gives 100000 in English and Indian English, "1.234,50" gives 1234.5 in German.
struct LeadingNumber : NumberText {
    QString rest; // what follows the number, with plain digits and signs (withPlainDigitsAndSigns)
};
std::optional<LeadingNumber> readLeadingNumberText(QStringView text, const QLocale& locale);

// A whole number and nothing else, surrounding blanks ignored: an optional sign and the whole digits;
// the plain text ("-12500") for the caller to take within its range, nothing when the text is
// anything else.
std::optional<QString> readWholeNumberText(QStringView text, const QLocale& locale);

} // namespace tallowmere
