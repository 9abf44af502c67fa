#include "models/AIProjectModels.h"
#include "viewmodels/designer/LeadingNumber.h"
#include "viewmodels/library/MaterialCostText.h"
#include "viewmodels/planning/PlanningNumbers.h"
#include "viewmodels/settings/AISettingsForm.h"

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

// Every field that reads a typed decimal: the designer's, the planning screens', the AI settings'
// decimals and the library's material cost.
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
};

struct Case {
    const QLocale& locale;
    const char* typed;
    const char* stored; // nullptr: refused
};

// A number written with the locale's group separator in its proper places reads as that number; any
// other text is read as before: the leading number, with a point or the locale's decimal separator.
TEST(TypedNumbersTest, EveryDecimalFieldReadsAGroupedNumberAsTheNumberWritten) {
    const Case cases[] = {
        {english, "12,500", "12500"},
        {english, "1,234,567.25", "1234567.25"},
        {english, " 12,500 usd", "12500"},
        {english, "-1,000", "-1000"},
        {english, "+1,000.5.5", "1000.5"},
        {english, "12,500,", "12500"},
        {english, "1,5", "1"}, // not grouped: the comma ends the number
        {english, "12,50", "12"},
        {english, "1,5000", "1"},
        {english, "1234,567", "1234"}, // a first group of four
        {english, "0,500", "0"},       // a first group starting with 0
        {english, "1,234,56", "1"},
        {english, "1,000 000", "1000"}, // a space is no separator here
        {english, ",500", nullptr},
        {english, "abc", nullptr},
        {german, "12.500", "12500"},
        {german, "1.234,50", "1234.5"},
        {german, "1.234.567", "1234567"},
        {german, "-12.500 €", "-12500"},
        {german, "12.5", "12.5"}, // not grouped: the point is a decimal mark
        {german, "12.50", "12.5"},
        {german, "0.500", "0.5"},
        {german, "1.5000", "1.5"},
        {german, "1.234.5", "1.234"},
        {german, "12,5", "12.5"},
        {german, "1,234.50", "1.234"},
        {french, "12 500,5", "12500.5"}, // a plain space stands for the narrow space the locale groups with
        {french, "12\u202F500", "12500"},
    };
    for (const auto& [name, read] : decimalReaders) {
        for (const Case& c : cases) {
            const std::optional<Decimal> value = read(QString::fromUtf8(c.typed), c.locale);
            const std::string label =
                std::string(name) + ", " + c.locale.name().toStdString() + ": \"" + c.typed + '"';
            if (c.stored)
                EXPECT_EQ(value, dec(c.stored)) << label;
            else
                EXPECT_EQ(value, std::nullopt) << label << " read as " << value->toString().toStdString();
        }
    }
}

TEST(TypedNumbersTest, EveryWholeNumberFieldReadsAGroupedNumberAsTheNumberWritten) {
    const Case cases[] = {
        {english, "1,000,000", "1000000"}, {english, " 22 ", "22"},
        {english, "-1,000", "-1000"},      {english, "+20", "20"},
        {german, "1.000", "1000"},         {german, "12.500.000", "12500000"},
        {english, "1,00", nullptr},        {english, "1,000.5", nullptr},
        {german, "7,5", nullptr},          {german, "1.5", nullptr},
        {english, "22 days", nullptr},     {english, "", nullptr},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const std::string label = c.locale.name().toStdString() + ": \"" + c.typed + '"';
        const std::optional<Decimal> expected =
            c.stored ? std::optional<Decimal>(dec(c.stored)) : std::nullopt;
        const std::optional<std::int64_t> planning = readWholeNumber(typed, c.locale);
        EXPECT_EQ(planning ? std::optional<Decimal>(*planning) : std::nullopt, expected)
            << "planning, " << label;
        EXPECT_EQ(AISettingsForm::readNumber(AINumberField::monthlyTokenLimit, typed, c.locale).value,
                  expected)
            << "AI limit, " << label;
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
