/*
 * Checks the view models' number readers against typed text in several locales, in three ways. A
 * table of fixed texts gives the expected result for each kind of field. A seeded run of generated
 * texts is checked by a testing helper. A round trip takes the text each field shows back to the
 * value it showed. Readers come from the testing helpers as spans of name and function pairs,
 * grouped by field kind; a pointer to a Reading member picks the table column each kind must
 * match.
 */
#include "DecimalText.h"
#include "viewmodels/NumberReaders.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <span>

namespace tallowmere {
namespace {

using testing::dec;
using testing::NamedReader;
using testing::Reader;

// Locales picked for their marks, as the table rows show: English and German swap comma and point,
// and French and Swedish group with blanks. The Swiss one groups with an apostrophe, the Indian
// one groups in twos after the last three digits, and the Egyptian one writes digits of its own
// script.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);
const QLocale french(QLocale::French, QLocale::France);
const QLocale indian(QLocale::English, QLocale::India);
const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
const QLocale swiss(QLocale::German, QLocale::Switzerland);
const QLocale egyptian(QLocale::Arabic, QLocale::Egypt);
const QLocale persian(QLocale::Persian, QLocale::Iran);

// What a typed text reads as in each kind of field; nullptr: refused.
struct Reading {
    // A reference, so each row points at one of the namespace-scope locales above.
    const QLocale& locale;
    const char* typed;
    const char* leading; // the fields that read the number at the start of their text
    const char* sheet;   // the sheets' fields
    const char* whole;   // the whole-number fields
};

// A named null, so the table's columns read as words.
const char* const refused = nullptr;

// A text is read whole, grouped as a common locale groups it, or refused; units (words, marks, symbols)
// may follow the number where a field reads the number at the start of its text, never what would read a
// number in part: more of it, a digit, a fraction, a sign, a dash, an operator or a slash. No field reads a
// text as another number than the rest do.
TEST(TypedNumbersTest, EveryReaderReadsATextWholeOrRefusesIt) {
    // Worked rows: English refuses "1,5", since a comma there is a group mark and the group after
    // it has one digit. German "12.5" is read only by the leading fields. The sheets read "(5)"
    // and "-$5" as -5 where the other fields refuse them. A 38-digit number is read except by the
    // whole-number fields, whose readers return a 64-bit integer, and a 40-digit one by none.
    const Reading readings[] = {
        {indian, "100,000", "100000", "100000", "100000"},
        {indian, "1,234,567", "1234567", "1234567", "1234567"},
        {indian, "1,00,000", "100000", "100000", "100000"},
        {indian, "12,34,567.5", "1234567.5", "1234567.5", refused},
        {indian, "100,000 in", "100000", refused, refused},
        {indian, "100,00", refused, refused, refused},
        {indian, "1,00,00", refused, refused, refused},
        {indian, "1,000,00", refused, refused, refused},
        {english, "1,00,000", "100000", "100000", "100000"},
        {english, "12,500", "12500", "12500", "12500"},
        {english, "1 000", "1000", "1000", "1000"},
        {english, "1.234.567,89", refused, refused, refused},
        {english, "1,5", refused, refused, refused},
        {english, "1,2,3", refused, refused, refused},
        {english, "1,234,56", refused, refused, refused},
        {english, "1234,567", refused, refused, refused},
        {english, "0,500", refused, refused, refused},
        {english, "12,500,", refused, refused, refused},
        {english, "1,234.5.6", refused, refused, refused},
        {english, "1,000 000", refused, refused, refused},
        {english, "1'000", refused, refused, refused},
        {english, "5/8 in", refused, refused, refused},
        {english, " 12,500.5 kg", "12500.5", refused, refused},
        {english, "12.5 in", "12.5", refused, refused},
        {english, "1e3", "1000", refused, refused},
        {english, "12.5cm", "12.5", refused, refused},
        {english, "12.5 sq in", "12.5", refused, refused},
        {english, "12\"", "12", refused, refused},
        {english, "12″", "12", refused, refused},
        {english, "12 sq in", "12", refused, refused},
        {english, "4.5 in wide", "4.5", refused, refused},
        {english, "100 % margin", "100", refused, refused},
        {english, "12 ‰", "12", refused, refused},
        {english, "12'", "12", refused, refused},
        {swiss, "12'", refused, refused, refused},
        {english, "12 in 0", refused, refused, refused},
        {english, "12 m²", refused, refused, refused},
        {english, "12 in ×", refused, refused, refused},
        {english, "12 ±", refused, refused, refused},
        {english, "12 in –", refused, refused, refused},
        {english, "12 —", refused, refused, refused},
        {english, "12 in +", refused, refused, refused},
        {english, "12 *", refused, refused, refused},
        {english, "12 =", refused, refused, refused},
        {english, "12 in <", refused, refused, refused},
        {english, "12 >", refused, refused, refused},
        {english, "12^", refused, refused, refused},
        {english, "12 in /", refused, refused, refused},
        {english, "12 ÷", refused, refused, refused},
        {english, "12 ／", refused, refused, refused},
        {english, "12..", refused, refused, refused},
        {english, "12 .50", refused, refused, refused},
        {german, "12 ,50", refused, refused, refused},
        {french, "12 ,50", refused, refused, refused},
        {french, "1 234 ,5", refused, refused, refused},
        {english, "5 / 8", refused, refused, refused},
        {english, "12 x 18", refused, refused, refused},
        {english, "12 in x 18 in", refused, refused, refused},
        {english, "10 -20", refused, refused, refused},
        {english, "3 ½", refused, refused, refused},
        {english, "12.5 ± 0.1", refused, refused, refused},
        {english, "0x10", refused, refused, refused},
        {english, "60 %", "60", refused, refused},
        {german, "0,05 €", "0.05", refused, refused},
        {english, "12٣", refused, refused, refused},
        {english, "12３", refused, refused, refused},
        {english, "1e3-", refused, refused, refused},
        {english, "5-", refused, refused, refused},
        {english, "-5-", refused, refused, refused},
        {english, "5 −", refused, refused, refused},
        {english, "1.5e2.5", refused, refused, refused},
        {english, "-5", "-5", "-5", "-5"},
        {english, "+20", "20", "20", "20"},
        {english, "--5", refused, refused, refused},
        {english, "+-5", refused, refused, refused},
        {english, "-+5", refused, refused, refused},
        {english, "(5)", refused, "-5", refused},
        {english, "(-5)", refused, refused, refused},
        {english, "-$5", refused, "-5", refused},
        {english, "12345678901234567890123456789012345678", "12345678901234567890123456789012345678",
         "12345678901234567890123456789012345678", refused},
        {english, "1234567890123456789012345678901234567890", refused, refused, refused},
        {english, "0.1234567890123456789012345678901234567891", refused, refused, refused},
        {german, "1,234.5", refused, refused, refused},
        {german, "1.234,5", "1234.5", "1234.5", refused},
        {german, "100.000", "100000", "100000", "100000"},
        {german, "1.234.5", refused, refused, refused},
        {german, "12,5.5", refused, refused, refused},
        {german, "12.5", "12.5", refused, refused}, // a point is a decimal mark where the number leads
        {swedish, "1.234,5", refused, refused, refused},
        {swedish, "1 234,5", "1234.5", "1234.5", refused},
        {swedish, "−5", "-5", "-5", "-5"},
        {french, "12\u202F500,5", "12500.5", "12500.5", refused},
        {french, "12 500 000", "12500000", "12500000", "12500000"},
        {swiss, "1'000.5", "1000.5", "1000.5", refused},
        {swiss, "1’000’000", "1000000", "1000000", "1000000"},
        {egyptian, "١٠٠٬٠٠٠", "100000", "100000", "100000"},
        {egyptian, "١٫٥", "1.5", "1.5", refused},
        {egyptian, "١٬٥", refused, refused, refused},
    };
    const struct {
        std::span<const NamedReader> readers;
        // A pointer to a const char* member of Reading, so one loop can take the leading, sheet or
        // whole column from any row.
        const char* Reading::*expected;
    } kinds[] = {
        {testing::leadingNumberReaders, &Reading::leading},
        {testing::sheetReaders, &Reading::sheet},
        {testing::wholeNumberReaders, &Reading::whole},
    };
    for (const auto& kind : kinds) {
        for (const auto& [name, read] : kind.readers) {
            for (const Reading& reading : readings) {
                // The table holds non-ASCII marks such as the minus sign and the narrow no-break
                // space in UTF-8, so each text is decoded with fromUtf8.
                const std::optional<Decimal> value = read(QString::fromUtf8(reading.typed), reading.locale);
                const char* expected = reading.*kind.expected;
                // Names the reader, locale and text, since each row is checked by every reader of
                // its kind and a bare failure would not say which one.
                const std::string label = std::string(name) + ", " + reading.locale.name().toStdString() +
                                          ": \"" + reading.typed + '"';
                if (expected)
                    EXPECT_EQ(value, dec(expected)) << label;
                else
                    EXPECT_EQ(value, std::nullopt) << label << " read as " << value->toString().toStdString();
            }
        }
    }
}

// Texts made of digits, marks, blanks, signs, operators, fractions and words, in several locales: every
// reader refuses a text or reads a number that holds every digit typed, in order, and the sign typed, and
// no two readers read a text as different numbers. scripts/fuzz typed_number runs this for longer.
TEST(TypedNumbersTest, EveryTextReadHoldsEveryDigitAndTheSignTyped) {
    const QLocale locales[] = {english, german, french, swiss, swedish, indian, egyptian, persian};
    // A fixed seed gives the same 3000 texts on every run, so a failure repeats.
    std::mt19937 random(52);
    // Gives a number from 0 to bound minus one; bound must be positive, as a bound of zero would
    // divide by zero.
    const testing::Choose choose = [&random](int bound) { return int(random() % unsigned(bound)); };
    const int texts = 3000;
    int readAsANumber = 0;
    for (int count = 0; count < texts; ++count) {
        const QLocale& locale = locales[choose(int(std::size(locales)))];
        const QString typed = testing::generatedNumberText(choose, locale);
        // An empty result from the helper is what passes; the message gives the locale and the
        // text, so a failing case can be typed in again.
        EXPECT_EQ(testing::firstMisreading(typed, locale), QString())
            << locale.name().toStdString() << ": \"" << typed.toStdString() << '"';
        readAsANumber += readLeadingNumber(typed, locale).has_value();
    }
    // More than one text in ten, here more than 300, must be read by the leading reader, so the
    // run cannot pass with almost every text refused.
    EXPECT_GT(readAsANumber, texts / 10) << "the texts generated give the readers too few numbers";
}

// Each reader with the text its field shows for a value.
struct ShownAndRead {
    const char* name;
    std::function<QString(const Decimal&, const QLocale&)> shown;
    Reader read;
};

// Builds a configuration with value only in the field asked for. The two limits store
// value.clampedInt64(), which is why only whole figures are shown and read for them.
AIConfiguration configurationWith(AINumberField field, const Decimal& value) {
    AIConfiguration configuration;
    switch (field) {
    case AINumberField::monthlyBudget:
        configuration.monthlyBudget = value;
        break;
    case AINumberField::monthlyRequestLimit:
        configuration.monthlyRequestLimit = value.clampedInt64();
        break;
    case AINumberField::monthlyTokenLimit:
        configuration.monthlyTokenLimit = value.clampedInt64();
        break;
    case AINumberField::estimatedAverageCostPerRequest:
        configuration.estimatedAverageCostPerRequest = value;
        break;
    }
    return configuration;
}

// The shown text is what the AI settings form writes for a configuration holding value, and the
// read value is the value member of the form's reading of that text.
ShownAndRead aiField(const char* name, AINumberField field) {
    return {name,
            [field](const Decimal& value, const QLocale& locale) {
                return AISettingsForm::numberText(configurationWith(field, value), field, locale);
            },
            [field](const QString& text, const QLocale& locale) {
                return AISettingsForm::readNumber(field, text, locale).value;
            }};
}

// Whatever a number field shows, in any locale, reads back as the value shown: figure, shown text,
// read value.
TEST(TypedNumbersTest, EveryReaderReadsBackWhatItsFieldShows) {
    const QLocale locales[] = {
        english,
        german,
        french,
        QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::Swedish, QLocale::Sweden),
        QLocale(QLocale::English, QLocale::India),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Persian, QLocale::Iran),
    };
    const auto leadingShown = [](const Decimal& value, const QLocale& locale) {
        return leadingNumberText(value, locale);
    };
    // The first three leading readers are taken by position, so these names rely on the order of
    // testing::leadingNumberReaders; the two plain fields share leadingNumberText as their shown
    // text.
    const ShownAndRead decimalFields[] = {
        {"design number", leadingShown, testing::leadingNumberReaders[0].second},
        {"planning figure", leadingShown, testing::leadingNumberReaders[1].second},
        {"material cost",
         [](const Decimal& value, const QLocale& locale) { return materialCostText(value, locale); },
         testing::leadingNumberReaders[2].second},
        aiField("AI budget", AINumberField::monthlyBudget),
        aiField("AI cost per request", AINumberField::estimatedAverageCostPerRequest),
    };
    const ShownAndRead wholeFields[] = {
        {"planning whole number",
         [](const Decimal& value, const QLocale& locale) {
             // Whole numbers are shown with the locale's group marks, so 100000 appears as 100,000
             // in English and the reader must accept that form.
             return locale.toString(qlonglong(value.clampedInt64()));
         },
         [](const QString& text, const QLocale& locale) {
             const std::optional<std::int64_t> whole = readWholeNumber(text, locale);
             // The int64 result is widened to a Decimal, so it compares with the figure the same
             // way as the other fields.
             return whole ? std::optional<Decimal>(*whole) : std::nullopt;
         }},
        aiField("AI request limit", AINumberField::monthlyRequestLimit),
        aiField("AI token limit", AINumberField::monthlyTokenLimit),
    };
    // 9223372036854775807 is the largest std::int64_t value, the top of what the whole-number
    // fields can hold.
    const char* wholeFigures[] = {"0", "22", "-5", "1000", "100000", "-12345678", "9223372036854775807"};
    // The 35-digit figure checks that a long decimal shown with group marks reads back whole; the
    // decimal fields are tried with the whole figures too.
    const char* decimalFigures[] = {"12.5", "-0.0001", "1234.5", "-1234567.25",
                                    "99999999999999999999999999999999999"};
    for (const QLocale& locale : locales) {
        for (const ShownAndRead& field : decimalFields) {
            for (const auto& figures :
                 {std::span<const char* const>(wholeFigures), std::span<const char* const>(decimalFigures)}) {
                for (const char* figure : figures) {
                    const QString shown = field.shown(dec(figure), locale);
                    EXPECT_EQ(field.read(shown, locale), dec(figure))
                        << field.name << ", " << locale.name().toStdString() << ": " << figure
                        << " shown as \"" << shown.toStdString() << '"';
                }
            }
        }
        // Whole-number fields get only the whole figures, since their values pass through an
        // int64.
        for (const ShownAndRead& field : wholeFields) {
            for (const char* figure : wholeFigures) {
                const QString shown = field.shown(dec(figure), locale);
                EXPECT_EQ(field.read(shown, locale), dec(figure))
                    << field.name << ", " << locale.name().toStdString() << ": " << figure << " shown as \""
                    << shown.toStdString() << '"';
            }
        }
    }
}

} // namespace
} // namespace tallowmere
