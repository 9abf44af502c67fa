/*
 * Tests the static helpers behind the business and AI settings forms. These helpers produce field
 * rows and texts, choice lists and the index to select, read-only summary rows, which controls can
 * be edited in each endpoint mode, and the reading of typed numbers. Records come from the
 * defaults with a fixed creation time and are then changed field by field.
 */
#include "DecimalText.h"
#include "models/AIProjectModels.h"
#include "models/BusinessSettings.h"
#include "viewmodels/settings/AISettingsForm.h"
#include "viewmodels/settings/BusinessSettingsForm.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using tallowmere::testing::dec;

// A fixed creation time keeps the default records the same between runs.
const QDateTime createdTime = QDateTime(QDate(2026, 4, 30), QTime(9, 0), QTimeZone::utc());

TEST(BusinessSettingsForm, TheDefaultRecordShowsItsTextsAndReadOnlyGoalsRateAndMargin) {
    const BusinessSettings settings = BusinessSettings::defaults(createdTime);
    QStringList shown;
    for (const BusinessTextFieldRow& row : BusinessSettingsForm::textFields()) {
        // Each text field is shown as section/title=value, so empty default fields show as nothing
        // after "=".
        shown << row.section + u'/' + row.title + u'=' + BusinessSettingsForm::text(settings, row.field);
    }
    EXPECT_EQ(shown,
              (QStringList{"Business/Business name=Tallowmere", "Business/Owner name=", "Business/Email=",
                           "Business/Phone=", "Business/Website=", "Defaults/Order prefix=FHW"}));
    EXPECT_EQ(BusinessSettingsForm::measurementUnitChoices(),
              (QStringList{"Inches", "Millimeters", "Centimeters"}));
    EXPECT_EQ(BusinessSettingsForm::measurementUnitIndex(settings), 0);
    // Goals and rate are shown as currency and the margin as a percentage; these rows are not
    // edited in the form.
    EXPECT_EQ(BusinessSettingsForm::readOnlyRows(settings),
              (std::vector<SettingsInfoRow>{{"Monthly revenue goal", "$12,000.00"},
                                            {"Monthly profit goal", "$6,000.00"},
                                            {"Default labor rate", "$25.00"},
                                            {"Default profit margin", "60%"}}));
}

TEST(BusinessSettingsForm, TheMarginIsAShortNumberAndAnUnknownUnitSelectsNothing) {
    BusinessSettings settings = BusinessSettings::defaults(createdTime);
    const struct {
        const char* margin;
        const char* shown;
    } margins[] = {{"62.5", "62.5%"}, {"60.25", "60.25%"}, {"60.00004", "60%"}, {"-5", "-5%"}};
    for (const auto& c : margins) {
        settings.defaultProfitMarginPercentage = dec(c.margin);
        EXPECT_EQ(BusinessSettingsForm::readOnlyRows(settings).back().value, QString::fromUtf8(c.shown));
    }
    // A unit outside the three choices selects nothing rather than falling back to the first.
    settings.measurementUnitRawValue = QStringLiteral("Feet");
    EXPECT_EQ(BusinessSettingsForm::measurementUnitIndex(settings), std::nullopt);
    settings.measurementUnitRawValue = QStringLiteral("Centimeters");
    EXPECT_EQ(BusinessSettingsForm::measurementUnitIndex(settings), 2);
}

TEST(AISettingsForm, TheDefaultRecordShowsItsChoicesNumbersAndUsage) {
    const AIConfiguration ai = AIConfiguration::defaults(createdTime);
    EXPECT_EQ(AISettingsForm::endpointModeChoices(),
              (QStringList{"Owner-Controlled Backend", "Single-Owner Keychain"}));
    EXPECT_EQ(AISettingsForm::endpointModeIndex(ai), 0);
    // The default model is the first supported id, which is why its index is 0.
    EXPECT_EQ(AIModelCatalog::supportedModelIDs().front(), ai.selectedModel);
    EXPECT_EQ(AISettingsForm::selectedModelIndex(ai), 0);
    EXPECT_TRUE(AISettingsForm::backendURLEditable(ai));
    EXPECT_FALSE(AISettingsForm::singleOwnerToggleEditable(ai));
    QStringList numbers;
    for (const AINumberFieldRow& row : AISettingsForm::numberFields()) {
        numbers << row.title + u'=' + AISettingsForm::numberText(ai, row.field);
    }
    EXPECT_EQ(numbers,
              (QStringList{"Monthly budget=25", "Monthly request limit=500", "Monthly token limit=1000000",
                           "Estimated average cost per request=0.05"}));
    EXPECT_EQ(AISettingsForm::usageRows(ai),
              (std::vector<SettingsInfoRow>{{"Requests this month", "0"},
                                            {"Tokens this month", "0"},
                                            {"Estimated cost this month", "$0.00"}}));
    // Before any connection test there is only a status row; the time row appears once a test has
    // happened.
    EXPECT_EQ(AISettingsForm::connectionRows(ai, QTimeZone::utc()),
              (std::vector<SettingsInfoRow>{{"Last status", "Not connected"}}));
}

TEST(AISettingsForm, TheModeDecidesWhichDependentControlsCanBeEdited) {
    AIConfiguration ai = AIConfiguration::defaults(createdTime);
    const struct {
        const char* mode;
        std::optional<int> index;
        bool backendEditable, toggleEditable;
    } cases[] = {
        {"Owner-Controlled Backend", 0, true, false},
        {"Single-Owner Keychain", 1, false, true},
        {"Cloud Relay", std::nullopt, true, false},
    };
    for (const auto& c : cases) {
        ai.endpointModeRawValue = QString::fromUtf8(c.mode);
        EXPECT_EQ(AISettingsForm::endpointModeIndex(ai), c.index) << c.mode;
        EXPECT_EQ(AISettingsForm::backendURLEditable(ai), c.backendEditable) << c.mode;
        EXPECT_EQ(AISettingsForm::singleOwnerToggleEditable(ai), c.toggleEditable) << c.mode;
    }
    // A model missing from the catalog selects nothing.
    ai.selectedModel = QStringLiteral("gpt-4");
    EXPECT_EQ(AISettingsForm::selectedModelIndex(ai), std::nullopt);
}

TEST(AISettingsForm, ALastTestAddsItsMomentAndUsageReadsTheCounters) {
    AIConfiguration ai = AIConfiguration::defaults(createdTime);
    ai.lastConnectionStatus = QStringLiteral("AI is disabled in Settings.");
    ai.lastConnectionTestAt = QDateTime(QDate(2026, 5, 2), QTime(15, 45), QTimeZone::utc());
    ai.currentMonthRequestCount = 1234;
    ai.currentMonthInputTokens = 900000;
    ai.currentMonthOutputTokens = 250000;
    ai.estimatedMonthCost = dec("61.7");
    EXPECT_EQ(AISettingsForm::connectionRows(ai, QTimeZone::utc()),
              (std::vector<SettingsInfoRow>{{"Last status", "AI is disabled in Settings."},
                                            {"Last tested", "May 2, 2026 at 3:45 PM"}}));
    EXPECT_EQ(AISettingsForm::usageRows(ai),
              (std::vector<SettingsInfoRow>{{"Requests this month", "1234"},
                                            {"Tokens this month", "1150000"},
                                            {"Estimated cost this month", "$61.70"}}));
}

// Decimal fields read the leading number, so trailing text such as a currency is ignored, and they
// say "Type a number." when there is none. Whole-number fields need the whole trimmed text to be a
// whole number and report "Type a whole number." for anything else, even empty text. The problem
// text is empty whenever a value is stored.
TEST(AISettingsForm, NumberFieldsReadTypedTextOrSayWhyNot) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString thirtyNineDigits = QStringLiteral("123456789012345678901234567890123456789");
    const QString twoHundredDigits = QStringLiteral("1") + QString(199, u'0');
    const char* noNumber = "Type a number.";
    const char* tooManyDigits = "This number has too many digits to be stored.";
    const char* notWhole = "Type a whole number.";
    const char* tooLarge = "This number is too large to be stored.";
    const struct {
        AINumberField field;
        QString text;
        const QLocale& locale;
        const char* value; // nullptr: nothing is stored
        const char* problem;
    } cases[] = {
        {AINumberField::monthlyBudget, "12.50", english, "12.5", ""},
        {AINumberField::monthlyBudget, " 12.5 usd\n", english, "12.5", ""},
        {AINumberField::monthlyBudget, "1,000", english, "1000", ""},
        {AINumberField::monthlyBudget, "1,5", english, nullptr, noNumber},
        {AINumberField::monthlyBudget, "-3", english, "-3", ""},
        {AINumberField::monthlyBudget, ".5", english, "0.5", ""},
        {AINumberField::monthlyBudget, "12.", english, "12", ""},
        {AINumberField::monthlyBudget, "12,5", german, "12.5", ""},
        {AINumberField::monthlyBudget, "12.5", german, "12.5", ""},
        {AINumberField::monthlyBudget, "0,05 €", german, "0.05", ""},
        {AINumberField::monthlyBudget, "", english, nullptr, noNumber},
        {AINumberField::monthlyBudget, "   ", english, nullptr, noNumber},
        {AINumberField::monthlyBudget, "abc", english, nullptr, noNumber},
        {AINumberField::monthlyBudget, "-", english, nullptr, noNumber},
        {AINumberField::monthlyBudget, ",5", english, nullptr, noNumber},
        {AINumberField::estimatedAverageCostPerRequest, thirtyNineDigits, english, nullptr, tooManyDigits},
        {AINumberField::estimatedAverageCostPerRequest, twoHundredDigits, english, nullptr, tooManyDigits},
        {AINumberField::estimatedAverageCostPerRequest, "0.00000000000000000000000000000000000000001",
         english, "0.00000000000000000000000000000000000000001", ""},
        {AINumberField::monthlyRequestLimit, " 750 ", english, "750", ""},
        {AINumberField::monthlyRequestLimit, "-5", english, "-5", ""},
        {AINumberField::monthlyRequestLimit, "+20", english, "20", ""},
        {AINumberField::monthlyRequestLimit, "7.5", english, nullptr, notWhole},
        {AINumberField::monthlyRequestLimit, "7,5", german, nullptr, notWhole},
        {AINumberField::monthlyRequestLimit, "abc", english, nullptr, notWhole},
        {AINumberField::monthlyRequestLimit, "", english, nullptr, notWhole},
        {AINumberField::monthlyTokenLimit, "1,000,000", english, "1000000", ""},
        {AINumberField::monthlyTokenLimit, "1,00", english, nullptr, notWhole},
        {AINumberField::monthlyTokenLimit, "9223372036854775807", english, "9223372036854775807", ""},
        {AINumberField::monthlyTokenLimit, "-9223372036854775808", english, "-9223372036854775808", ""},
        {AINumberField::monthlyTokenLimit, "9223372036854775808", english, nullptr, tooLarge},
    };
    for (const auto& c : cases) {
        const AINumberInput input = AISettingsForm::readNumber(c.field, c.text, c.locale);
        // Each failure message shows the typed text and the locale, since several cases share a
        // text.
        const std::string label = c.text.toStdString() + " in " + c.locale.name().toStdString();
        if (c.value) {
            EXPECT_EQ(input.value, dec(c.value)) << label;
        } else {
            EXPECT_EQ(input.value, std::nullopt) << label;
        }
        EXPECT_EQ(input.problem, QString::fromUtf8(c.problem)) << label;
    }
}

} // namespace
} // namespace tallowmere
