/*
 * Checks the settings actions against a temporary store: creating the default business and AI
 * records, editing business fields, and the AI configuration actions that test, reset, disconnect
 * and delete credentials. Each action takes the ModelContext and the record to change. The actions
 * that stamp time take a fixed clock, so timestamps compare exactly. The tests separate the
 * business edits and AI setters, which leave updatedAt alone, from the AI test, disconnect and
 * number edits, which stamp it with the clock.
 */
#include "services/SettingsActions.h"
#include "models/AIProjectModels.h"
#include "services/AISettingsActions.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;

// Two distinct fixed moments let a test tell a creation stamp from a later action stamp.
const QDateTime createdTime = utc("2026-04-30T23:30:00.000Z");
const QDateTime actionTime = utc("2026-05-02T08:15:00.000Z");

// After each call exactly one record of each type must exist. Created holds a pointer only for the
// type that was missing and null for a type that was already stored.
TEST(SettingsActions, DefaultRecordsAreCreatedOnlyForTheTypesWithoutOne) {
    const struct {
        const char* store;
        bool hasSettings, hasAI;
    } cases[] = {{"empty", false, false},
                 {"settings only", true, false},
                 {"AI only", false, true},
                 {"both", true, true}};
    for (const auto& c : cases) {
        // Each case gets its own store, so records left by an earlier case cannot satisfy a later
        // one.
        TemporaryStore store;
        ModelContext& context = store.context();
        if (c.hasSettings) {
            context.insert(BusinessSettings::defaults(utc("2025-01-01T00:00:00.000Z")));
        }
        if (c.hasAI) {
            context.insert(AIConfiguration::defaults(utc("2025-01-01T00:00:00.000Z")));
        }
        const SettingsActions::Created created =
            SettingsActions::createDefaults(context, fixedClock(createdTime));
        EXPECT_EQ(created.settings != nullptr, !c.hasSettings) << c.store;
        EXPECT_EQ(created.aiConfiguration != nullptr, !c.hasAI) << c.store;
        EXPECT_EQ(context.count<BusinessSettings>(), 1u) << c.store;
        EXPECT_EQ(context.count<AIConfiguration>(), 1u) << c.store;
        // Pressing again ("Save") never creates or changes anything.
        const SettingsActions::Created again =
            SettingsActions::createDefaults(context, fixedClock(actionTime));
        // With both records present, the second call returns null for both, even with a later
        // clock.
        EXPECT_EQ(again.settings, nullptr);
        EXPECT_EQ(again.aiConfiguration, nullptr);
    }
}

// Saving and reopening before reading shows the defaults survive storage, not just that the
// in-memory objects hold them.
TEST(SettingsActions, TheDefaultRecordsHoldTheDefaults) {
    TemporaryStore store;
    ModelContext& context = store.context();
    const SettingsActions::Created created =
        SettingsActions::createDefaults(context, fixedClock(createdTime));
    store.context().save();
    store.reopen();

    const BusinessSettings* settings = store.context().fetch<BusinessSettings>().front();
    EXPECT_EQ(settings->businessName, QStringLiteral("Tallowmere"));
    EXPECT_EQ(settings->ownerName, QString());
    EXPECT_EQ(settings->salesTaxRate, dec("0"));
    EXPECT_EQ(settings->defaultLaborRate, dec("25"));
    EXPECT_EQ(settings->defaultOverheadPercentage, dec("10"));
    EXPECT_EQ(settings->defaultProfitMarginPercentage, dec("60"));
    EXPECT_EQ(settings->defaultDepositPercentage, dec("50"));
    EXPECT_EQ(settings->monthlyRevenueGoal, dec("12000"));
    EXPECT_EQ(settings->monthlyProfitGoal, dec("6000"));
    EXPECT_EQ(settings->orderNumberPrefix, QStringLiteral("FHW"));
    EXPECT_EQ(settings->measurementUnitRawValue, QStringLiteral("Inches"));
    EXPECT_FALSE(settings->automaticBackupsEnabled);
    EXPECT_FALSE(settings->businessLogoBookmark || settings->defaultExportFolderBookmark ||
                 settings->backupFolderBookmark);
    // Both stamps come from the clock passed to createDefaults, not from the current time.
    EXPECT_EQ(settings->createdAt, createdTime);
    EXPECT_EQ(settings->updatedAt, createdTime);

    const AIConfiguration* ai = store.context().fetch<AIConfiguration>().front();
    EXPECT_FALSE(ai->isEnabled);
    EXPECT_EQ(ai->endpointModeRawValue, QStringLiteral("Owner-Controlled Backend"));
    EXPECT_EQ(ai->backendServiceURL, QString());
    EXPECT_EQ(ai->selectedModel, QStringLiteral("gpt-5.6"));
    EXPECT_EQ(ai->monthlyBudget, dec("25"));
    EXPECT_EQ(ai->monthlyRequestLimit, 500);
    EXPECT_EQ(ai->monthlyTokenLimit, 1000000);
    EXPECT_EQ(ai->estimatedAverageCostPerRequest, dec("0.05"));
    EXPECT_EQ(ai->currentMonthIdentifier, QStringLiteral("2026-04")); // the month in local time (UTC here)
    // Summing the three usage counters checks that all of them are zero at once.
    EXPECT_EQ(ai->currentMonthRequestCount + ai->currentMonthInputTokens + ai->currentMonthOutputTokens, 0);
    EXPECT_EQ(ai->estimatedMonthCost, dec("0"));
    EXPECT_FALSE(ai->singleOwnerModeEnabled);
    // The last test time is optional and stays empty until a connection test is run.
    EXPECT_FALSE(ai->lastConnectionTestAt);
    EXPECT_EQ(ai->lastConnectionStatus, QStringLiteral("Not connected"));
    // Only the nullness of the pointer returned before the reopen is checked; it is never
    // dereferenced.
    EXPECT_NE(created.settings, nullptr);
}

// Business text edits store the value untrimmed, spaces and an empty name included, and the unit
// is kept as its raw text. None of these setters touch updatedAt, and the context still reports
// unsaved changes because the setters do not save.
TEST(SettingsActions, EditsStoreWhatWasTypedAndLeaveUpdatedAtAlone) {
    TemporaryStore store;
    ModelContext& context = store.context();
    BusinessSettings* settings = SettingsActions::createDefaults(context, fixedClock(createdTime)).settings;
    SettingsActions::setText(context, *settings, BusinessTextField::orderNumberPrefix,
                             QStringLiteral(" tlw x "));
    SettingsActions::setText(context, *settings, BusinessTextField::businessName, QString());
    SettingsActions::setText(context, *settings, BusinessTextField::website, QStringLiteral("shop.example"));
    SettingsActions::setMeasurementUnit(context, *settings, MeasurementUnit::centimeters);
    SettingsActions::setAutomaticBackupsEnabled(context, *settings, true);
    EXPECT_EQ(settings->orderNumberPrefix, QStringLiteral(" tlw x "));
    EXPECT_EQ(settings->businessName, QString());
    EXPECT_EQ(settings->website, QStringLiteral("shop.example"));
    EXPECT_EQ(settings->measurementUnitRawValue, QStringLiteral("Centimeters"));
    EXPECT_TRUE(settings->automaticBackupsEnabled);
    EXPECT_EQ(settings->updatedAt, createdTime);
    EXPECT_TRUE(context.hasUnsavedChanges());
}

// Members initialise in declaration order, so the store exists before context binds to it, and ai
// then points at the default AI record stamped with createdTime.
struct AISettingsActionsTest : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
    AIConfiguration* ai = SettingsActions::createDefaults(context, fixedClock(createdTime)).aiConfiguration;
};

// Traced from the rows: disabled wins even when a URL is set. In backend mode a URL of only spaces
// counts as missing. In keychain mode the URL is ignored and only single-owner mode decides the
// outcome.
TEST_F(AISettingsActionsTest, TestingRecordsTheCheckOutcomeAsTheLastStatus) {
    const struct {
        bool enabled;
        AIEndpointMode mode;
        const char* url;
        bool singleOwner;
        const char* outcome;
    } cases[] = {
        {false, AIEndpointMode::ownerBackend, "https://ai.example", false, "AI is disabled in Settings."},
        {true, AIEndpointMode::ownerBackend, "   ", false,
         "Add a backend service URL before sending AI requests."},
        {true, AIEndpointMode::ownerBackend, "https://ai.example", false,
         "Local AI configuration is ready for a backend connection test."},
        {true, AIEndpointMode::singleOwnerKeychain, "", false, "AI credentials are unavailable."},
        {true, AIEndpointMode::singleOwnerKeychain, "", true,
         "Local AI configuration is ready for a backend connection test."},
    };
    // Every row sets all four fields, so nothing carries over from the previous row except
    // updatedAt, which is rewound at the end.
    for (const auto& c : cases) {
        AISettingsActions::setEnabled(context, *ai, c.enabled);
        AISettingsActions::setEndpointMode(context, *ai, c.mode);
        AISettingsActions::setBackendServiceURL(context, *ai, QString::fromUtf8(c.url));
        AISettingsActions::setSingleOwnerModeEnabled(context, *ai, c.singleOwner);
        // The four setters leave updatedAt at its creation stamp.
        EXPECT_EQ(ai->updatedAt, createdTime) << c.outcome;
        // The returned outcome text is also stored as the last connection status, and both the
        // test time and updatedAt take the clock.
        const QString status = AISettingsActions::testConfiguration(context, *ai, fixedClock(actionTime));
        EXPECT_EQ(status, QString::fromUtf8(c.outcome));
        EXPECT_EQ(ai->lastConnectionStatus, status);
        EXPECT_EQ(ai->lastConnectionTestAt, actionTime);
        EXPECT_EQ(ai->updatedAt, actionTime);
        // Rewinding updatedAt lets the next row check again that the setters do not stamp it.
        context.modify(ai, [](AIConfiguration& changed) { changed.updatedAt = createdTime; });
    }
}

// Usage counters and an older month identifier are planted first, so each action can be shown to
// change only its own fields.
TEST_F(AISettingsActionsTest, ResetDisconnectAndDeleteChangeOnlyTheirFields) {
    AISettingsActions::setEnabled(context, *ai, true);
    AISettingsActions::setEndpointMode(context, *ai, AIEndpointMode::singleOwnerKeychain);
    AISettingsActions::setSelectedModel(context, *ai, QStringLiteral("gpt-5.6-luna"));
    AISettingsActions::setBackendServiceURL(context, *ai, QStringLiteral("https://ai.example"));
    AISettingsActions::setSingleOwnerModeEnabled(context, *ai, true);
    context.modify(ai, [](AIConfiguration& c) {
        c.currentMonthIdentifier = QStringLiteral("2026-03");
        c.currentMonthRequestCount = 12;
        c.currentMonthInputTokens = 3400;
        c.currentMonthOutputTokens = 1200;
        c.estimatedMonthCost = *Decimal::fromString("0.6");
    });

    // Deleting credentials turns off single-owner mode only and keeps enabled and the URL. It
    // stores a shorter status than the message it returns and stamps the test time.
    EXPECT_EQ(AISettingsActions::deleteCredentials(context, *ai, fixedClock(actionTime)),
              QStringLiteral("Credential reference deleted. No API key is stored by this foundation build."));
    EXPECT_FALSE(ai->singleOwnerModeEnabled);
    EXPECT_TRUE(ai->isEnabled);
    EXPECT_EQ(ai->backendServiceURL, QStringLiteral("https://ai.example"));
    EXPECT_EQ(ai->lastConnectionStatus, QStringLiteral("Credential reference deleted"));
    EXPECT_EQ(ai->lastConnectionTestAt, actionTime);

    // Reset zeroes the counters and estimated cost and moves the month identifier to the clock's
    // month, leaving the limits and the enabled flag as they were.
    EXPECT_EQ(AISettingsActions::resetUsage(context, *ai, fixedClock(actionTime)),
              QStringLiteral("AI usage counters reset."));
    EXPECT_EQ(ai->currentMonthIdentifier, QStringLiteral("2026-05"));
    EXPECT_EQ(ai->currentMonthRequestCount + ai->currentMonthInputTokens + ai->currentMonthOutputTokens, 0);
    EXPECT_EQ(ai->estimatedMonthCost, dec("0"));
    EXPECT_EQ(ai->monthlyRequestLimit, 500);
    EXPECT_TRUE(ai->isEnabled);

    // Disconnect clears enabled, the URL and single-owner mode, but keeps the endpoint mode and
    // the selected model.
    EXPECT_EQ(AISettingsActions::disconnect(context, *ai, fixedClock(actionTime)),
              QStringLiteral("AI connection settings cleared."));
    EXPECT_FALSE(ai->isEnabled);
    EXPECT_EQ(ai->backendServiceURL, QString());
    EXPECT_FALSE(ai->singleOwnerModeEnabled);
    EXPECT_EQ(ai->lastConnectionStatus, QStringLiteral("Disconnected"));
    EXPECT_EQ(ai->endpointModeRawValue, QStringLiteral("Single-Owner Keychain"));
    EXPECT_EQ(ai->selectedModel, QStringLiteral("gpt-5.6-luna"));
    EXPECT_EQ(ai->updatedAt, actionTime);
}

// setNumber writes each value as given, without clamping: a negative request limit and a zero
// token limit are kept, and Decimal values land in integer fields. Each call stamps updatedAt with
// its clock.
TEST_F(AISettingsActionsTest, NumbersAreStoredAsGivenAndStampUpdatedAt) {
    AISettingsActions::setNumber(context, *ai, AINumberField::monthlyBudget, dec("12.5"),
                                 fixedClock(actionTime));
    AISettingsActions::setNumber(context, *ai, AINumberField::monthlyRequestLimit, Decimal(-5),
                                 fixedClock(actionTime));
    AISettingsActions::setNumber(context, *ai, AINumberField::monthlyTokenLimit, Decimal(0),
                                 fixedClock(actionTime));
    AISettingsActions::setNumber(context, *ai, AINumberField::estimatedAverageCostPerRequest, dec("0.0125"),
                                 fixedClock(actionTime));
    EXPECT_EQ(ai->monthlyBudget, dec("12.5"));
    EXPECT_EQ(ai->monthlyRequestLimit, -5);
    EXPECT_EQ(ai->monthlyTokenLimit, 0);
    EXPECT_EQ(ai->estimatedAverageCostPerRequest, dec("0.0125"));
    EXPECT_EQ(ai->updatedAt, actionTime);
}

} // namespace
} // namespace tallowmere
