#include "models/AIProjectModels.h"
#include "viewmodels/designer/LeadingNumber.h"
#include "viewmodels/library/MaterialCostText.h"
#include "viewmodels/planning/PlanningNumbers.h"
#include "viewmodels/settings/AISettingsForm.h"
#include "views/DecimalField.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace tallowmere {
namespace {

using testing::dec;

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);
const QLocale french(QLocale::French, QLocale::France);

using Reader = std::function<std::optional<Decimal>(const QString&, const QLocale&)>;

// Every field that reads the decimal at the start of its text: the designer's, the planning screens',
// the library's material cost and the AI settings' decimals.
const std::pair<const char*, Reader> decimalReaders[] = {
    {"design number",
     [](const QString& text, const QLocale& locale) { return readLeadingNumber(text, locale); }},
    {"planning figure",
     [](const QString& text, const QLocale& locale) { return readPlanningNumber(text, locale); }},
    {"material cost",
     [](const QString& text, const QLocale& locale) { return readMaterialCost(text, locale); }},
    {"AI budget",
     [](const QString& text, const QLocale& locale) {
         return AISettingsForm::readNumber(AINumberField::monthlyBudget, text, locale).value;
     }},
    {"AI cost per request",
     [](const QString& text, const QLocale& locale) {
         return AISettingsForm::readNumber(AINumberField::estimatedAverageCostPerRequest, text, locale).value;
     }},
};

const QLocale indian(QLocale::English, QLocale::India);
const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
const QLocale swiss(QLocale::German, QLocale::Switzerland);
const QLocale egyptian(QLocale::Arabic, QLocale::Egypt);

// Every field that reads a whole number: the planning screens' and the AI settings' limits.
const std::pair<const char*, Reader> wholeNumberReaders[] = {
    {"planning whole number",
     [](const QString& text, const QLocale& locale) {
         const std::optional<std::int64_t> whole = readWholeNumber(text, locale);
         return whole ? std::optional<Decimal>(*whole) : std::nullopt;
     }},
    {"AI request limit",
     [](const QString& text, const QLocale& locale) {
         return AISettingsForm::readNumber(AINumberField::monthlyRequestLimit, text, locale).value;
     }},
    {"AI token limit",
     [](const QString& text, const QLocale& locale) {
         return AISettingsForm::readNumber(AINumberField::monthlyTokenLimit, text, locale).value;
     }},
};

// The sheets' number and money fields, which read their whole text.
const std::pair<const char*, Reader> sheetReaders[] = {
    {"sheet number or money",
     [](const QString& text, const QLocale& locale) { return DecimalField::parse(text, locale); }},
};

// What a typed text reads as in each kind of field; nullptr: refused.
struct Reading {
    const QLocale& locale;
    const char* typed;
    const char* leading; // the fields that read the number at the start of their text
    const char* sheet;   // the sheets' fields
    const char* whole;   // the whole-number fields
};

const char* const refused = nullptr;

// A text is read whole, grouped as a common locale groups it, or refused; a word may follow the number
// where a field reads the number at the start of its text, never more of the number. No field reads a
// text as another number than the rest do.
TEST(TypedNumbersTest, EveryReaderReadsATextWholeOrRefusesIt) {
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
        std::span<const std::pair<const char*, Reader>> readers;
        const char* Reading::*expected;
    } kinds[] = {
        {decimalReaders, &Reading::leading},
        {sheetReaders, &Reading::sheet},
        {wholeNumberReaders, &Reading::whole},
    };
    for (const auto& kind : kinds) {
        for (const auto& [name, read] : kind.readers) {
            for (const Reading& reading : readings) {
                const std::optional<Decimal> value = read(QString::fromUtf8(reading.typed), reading.locale);
                const char* expected = reading.*kind.expected;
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

// Each reader with the text its field shows for a value.
struct ShownAndRead {
    const char* name;
    std::function<QString(const Decimal&, const QLocale&)> shown;
    Reader read;
};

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
    const ShownAndRead decimalFields[] = {
        {"design number", leadingShown, decimalReaders[0].second},
        {"planning figure", leadingShown, decimalReaders[1].second},
        {"material cost",
         [](const Decimal& value, const QLocale& locale) { return materialCostText(value, locale); },
         decimalReaders[2].second},
        aiField("AI budget", AINumberField::monthlyBudget),
        aiField("AI cost per request", AINumberField::estimatedAverageCostPerRequest),
    };
    const ShownAndRead wholeFields[] = {
        {"planning whole number",
         [](const Decimal& value, const QLocale& locale) {
             return locale.toString(qlonglong(value.clampedInt64()));
         },
         [](const QString& text, const QLocale& locale) {
             const std::optional<std::int64_t> whole = readWholeNumber(text, locale);
             return whole ? std::optional<Decimal>(*whole) : std::nullopt;
         }},
        aiField("AI request limit", AINumberField::monthlyRequestLimit),
        aiField("AI token limit", AINumberField::monthlyTokenLimit),
    };
    const char* wholeFigures[] = {"0", "22", "-5", "1000", "100000", "-12345678", "9223372036854775807"};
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
