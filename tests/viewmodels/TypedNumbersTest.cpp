#include "viewmodels/designer/LeadingNumber.h"
#include "viewmodels/library/MaterialCostText.h"
#include "viewmodels/planning/PlanningNumbers.h"
#include "viewmodels/settings/AISettingsForm.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <functional>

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

} // namespace
} // namespace tallowmere
