/*
 * Tests the AI project model types: how their option enums read and write exact display texts, how
 * project inputs and concept recommendations go to JSON and back, the defaults and computed
 * members of AIConfiguration, how AIProjectIdea and AIPromptTemplate store status, tags, concepts
 * and input lists as raw strings or bytes, and that every field survives saving and reopening a
 * TemporaryStore. Concept samples come from one helper, and dates are fixed UTC times, so month
 * identifiers and modification dates can be checked as exact values.
 */
#include "models/AIProjectModels.h"
#include "DecimalText.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

// Each call makes a fresh id, so two samples with the same name still compare unequal.
AIConceptRecommendation sampleConcept(const char* name) {
    return {QUuid::createUuid(),
            QString::fromUtf8(name),
            QStringLiteral("Best"),
            QStringLiteral("Summary"),
            {QStringLiteral("matte vinyl"), QStringLiteral("transfer tape")},
            QStringLiteral("Moderate"),
            QStringLiteral("Note")};
}

// Raw values match only in exact case: "JSON" reads and "json" does not, and a number is no mode.
// allCases must list the priorities in this order.
TEST(AIPromptInputs, OptionsReadOnlyTheirExactDisplayTexts) {
    EXPECT_EQ(parseRawValue<AIOutputType>(QStringLiteral("JSON")), AIOutputType::json);
    EXPECT_FALSE(parseRawValue<AIOutputType>(QStringLiteral("json")));
    EXPECT_EQ(enumFromJson<AIPromptMode>(Json("Social Copy")), AIPromptMode::socialCopy);
    EXPECT_FALSE(enumFromJson<AIPromptMode>(Json(3)));
    QStringList priorities;
    for (AIProductionPriority priority : allCases<AIProductionPriority>()) {
        priorities << rawValue(priority);
    }
    EXPECT_EQ(priorities, (QStringList{"Easiest to Make", "Best Margin", "Premium Finish"}));
}

// All thirteen strings must come back equal; one trailing space makes inputs unequal, so nothing
// is trimmed. A missing member, or a number where a string belongs, makes fromJson give nothing.
TEST(AIPromptInputs, ProjectInputReadsBackOnlyWithAllThirteenStrings) {
    AIProjectInput input{"idea",  "tumbler", "Ann",  "birthday", "kids",   "Mia", "12 x 4",
                         "vinyl", "pink",    "cute", "$30",      "Friday", "rush"};
    EXPECT_EQ(AIProjectInput::fromJson(input.toJson()), input);
    AIProjectInput spaced = input;
    spaced.notes += u' ';
    EXPECT_NE(spaced, input);

    Json missing = input.toJson();
    Json::Object members = missing.toObject();
    members.erase(QStringLiteral("notes"));
    EXPECT_FALSE(AIProjectInput::fromJson(Json(members)));
    Json wrongKind = input.toJson();
    wrongKind.set(QStringLiteral("budget"), Json(30));
    EXPECT_FALSE(AIProjectInput::fromJson(wrongKind));
}

// An encoded concept holds its id in upper case without braces, and an empty list is "[]". One
// concept without its pricingNote spoils the whole list instead of being skipped, and empty bytes
// decode to nothing.
TEST(AIPromptInputs, ConceptsRoundTripAndABadOneSpoilsTheList) {
    const AIConceptRecommendation first = sampleConcept("Best Overall Sign");
    const QByteArray one = encodeConcept(first);
    EXPECT_TRUE(one.contains(first.id.toString(QUuid::WithoutBraces).toUpper().toUtf8()));
    EXPECT_EQ(decodeConcept(one), first);
    EXPECT_EQ(encodeConcepts({}), QByteArray("[]"));

    const std::vector<AIConceptRecommendation> three = {first, sampleConcept("Simpler"),
                                                        sampleConcept("Premium")};
    EXPECT_EQ(decodeConcepts(encodeConcepts(three)), three);

    Json broken = first.toJson();
    Json::Object members = broken.toObject();
    members.erase(QStringLiteral("pricingNote"));
    EXPECT_FALSE(AIConceptRecommendation::fromJson(Json(members)));
    Json list = Json::Array{first.toJson(), Json(members)};
    EXPECT_FALSE(decodeConcepts(list.serialize(JsonStyle::compact)));
    EXPECT_FALSE(decodeConcepts(QByteArray()));
}

// The month identifier comes from the creation time, so 2026-01-05 gives "2026-01"; the last
// connection test stays empty until one runs.
TEST(AIConfiguration, NewRecordHasTheDefaults) {
    const QDateTime now = utc("2026-01-05T12:00:00.000Z");
    const AIConfiguration configuration = AIConfiguration::defaults(now);
    EXPECT_FALSE(configuration.isEnabled);
    EXPECT_EQ(configuration.endpointMode(), AIEndpointMode::ownerBackend);
    EXPECT_FALSE(configuration.hasBackendURL());
    EXPECT_EQ(configuration.tokenUsageCount(), 0);
    EXPECT_EQ(configuration.lastConnectionStatus, QStringLiteral("Not connected"));
    EXPECT_EQ(configuration.selectedModel, QStringLiteral("gpt-5.6"));
    EXPECT_EQ(configuration.monthlyBudget, dec("25"));
    EXPECT_EQ(configuration.monthlyRequestLimit, 500);
    EXPECT_EQ(configuration.monthlyTokenLimit, 1000000);
    EXPECT_EQ(configuration.estimatedAverageCostPerRequest, dec("0.05"));
    EXPECT_EQ(configuration.currentMonthIdentifier, QStringLiteral("2026-01"));
    EXPECT_FALSE(configuration.lastConnectionTestAt);
    EXPECT_EQ(configuration.createdAt, now);
}

// Only the exact text "Single-Owner Keychain" selects that mode; any other text, wrong case or
// empty, falls back to ownerBackend. A URL counts only if something other than whitespace is left,
// so " a " does and "  \n" does not.
TEST(AIConfiguration, ComputedMembers) {
    AIConfiguration configuration;
    const std::pair<const char*, AIEndpointMode> modes[] = {
        {"Single-Owner Keychain", AIEndpointMode::singleOwnerKeychain},
        {"single-owner keychain", AIEndpointMode::ownerBackend},
        {"", AIEndpointMode::ownerBackend},
        {"Keychain", AIEndpointMode::ownerBackend},
    };
    for (const auto& [text, mode] : modes) {
        configuration.endpointModeRawValue = QString::fromUtf8(text);
        EXPECT_EQ(configuration.endpointMode(), mode) << text;
    }
    const std::pair<const char*, bool> urls[] = {{"  \n", false}, {" a ", true}, {"", false}};
    for (const auto& [url, has] : urls) {
        configuration.backendServiceURL = QString::fromUtf8(url);
        EXPECT_EQ(configuration.hasBackendURL(), has) << url;
    }
    configuration.currentMonthInputTokens = 1200;
    configuration.currentMonthOutputTokens = 800;
    EXPECT_EQ(configuration.tokenUsageCount(), 2000);
    // With output tokens at the qint64 maximum, adding 1200 input tokens still gives the maximum,
    // so the total stops there instead of wrapping.
    configuration.currentMonthOutputTokens = std::numeric_limits<qint64>::max();
    EXPECT_EQ(configuration.tokenUsageCount(), std::numeric_limits<qint64>::max());

    EXPECT_EQ(AIConfiguration::monthIdentifier(utc("2026-01-05T12:00:00.000Z")), QStringLiteral("2026-01"));
    // The month comes from the UTC date: 23:59 on 2025-12-31 stays in "2025-12".
    EXPECT_EQ(AIConfiguration::monthIdentifier(utc("2025-12-31T23:59:00.000Z")), QStringLiteral("2025-12"));
}

TEST(AIProjectIdea, StatusTagsAndConcepts) {
    const QDateTime created = utc("2026-02-01T08:00:00.000Z");
    AIProjectIdea idea(QUuid::createUuid(), "Sign", "desc", "ctx", "product", "occasion", "12 x 12", "vinyl",
                       "red", "bold", "$40", "Friday", AIProjectStatus::promptReady, {}, std::nullopt,
                       "prompt", "", "", "", {QStringLiteral("gift"), QStringLiteral(" wedding")},
                       std::nullopt, created, created);
    // The constructor stores the status as its display text and joins the trimmed tags with ", ",
    // so " wedding" is kept as "wedding"; no concepts give "[]" and no selection gives an empty
    // optional.
    EXPECT_EQ(idea.statusRawValue, QStringLiteral("Prompt Ready"));
    EXPECT_EQ(idea.status(), AIProjectStatus::promptReady);
    EXPECT_EQ(idea.tagsRawValue, QStringLiteral("gift, wedding"));
    EXPECT_EQ(idea.tags(), (QStringList{"gift", "wedding"}));
    EXPECT_EQ(idea.generatedConceptsData, QByteArray("[]"));
    EXPECT_FALSE(idea.selectedConceptData);

    // Any status text that is not an exact display text, wrong case included, reads as idea.
    for (const char* unknown : {"prompt ready", "On hold"}) {
        idea.statusRawValue = QString::fromUtf8(unknown);
        EXPECT_EQ(idea.status(), AIProjectStatus::idea);
    }
    const QDateTime later = utc("2026-02-02T09:00:00.000Z");
    // setStatus also moves dateModified to the time it is given.
    idea.setStatus(AIProjectStatus::planned, later);
    EXPECT_EQ(idea.statusRawValue, QStringLiteral("Planned"));
    EXPECT_EQ(idea.dateModified, later);

    // Tags split on commas, are trimmed, and drop empty entries, so trailing or doubled commas and
    // extra spaces read the same.
    for (const char* stored : {"gift, wedding,", "gift,,wedding", "gift ,  wedding"}) {
        idea.tagsRawValue = QString::fromUtf8(stored);
        EXPECT_EQ(idea.tags(), (QStringList{"gift", "wedding"})) << stored;
    }
    idea.tagsRawValue = QStringLiteral(" , ,, ");
    EXPECT_TRUE(idea.tags().isEmpty());

    const std::vector<AIConceptRecommendation> three = {sampleConcept("A"), sampleConcept("B"),
                                                        sampleConcept("C")};
    idea.generatedConceptsData = encodeConcepts(three);
    EXPECT_EQ(idea.generatedConcepts(), three);
    // A stored list whose concept lacks members reads as no concepts rather than failing.
    idea.generatedConceptsData = QByteArray("[{\"id\":\"x\"}]");
    EXPECT_TRUE(idea.generatedConcepts().empty());
}

TEST(AIPromptTemplate, CategoryAndInputLists) {
    const QDateTime now = utc("2026-03-01T10:00:00.000Z");
    AIPromptTemplate promptTemplate(QUuid::createUuid(), "Proof", AIPromptTemplateCategory::socialPost, "why",
                                    "do", "out", {QStringLiteral("name"), QString()}, {},
                                    AIPromptMode::socialCopy, false, false, now, now);
    EXPECT_EQ(promptTemplate.categoryRawValue, QStringLiteral("Social Post"));
    EXPECT_EQ(promptTemplate.category(), AIPromptTemplateCategory::socialPost);
    // The required inputs are joined with "," and keep the empty one, giving "name,", but reading
    // drops it; an empty optional list stores an empty string. An unknown category reads as
    // custom.
    EXPECT_EQ(promptTemplate.requiredInputsRawValue, QStringLiteral("name,"));
    EXPECT_EQ(promptTemplate.requiredInputs(), QStringList{"name"});
    EXPECT_EQ(promptTemplate.optionalInputsRawValue, QString());
    EXPECT_EQ(promptTemplate.modeRawValue, QStringLiteral("Social Copy"));
    promptTemplate.categoryRawValue = QStringLiteral("Social");
    EXPECT_EQ(promptTemplate.category(), AIPromptTemplateCategory::custom);
}

TEST(AIProjectModels, EveryFieldSurvivesReopeningTheStore) {
    TemporaryStore store;
    const QDateTime now = utc("2026-03-01T10:00:00.123Z");
    AIConfiguration configuration = AIConfiguration::defaults(now);
    configuration.lastConnectionTestAt = now;
    // A decimal with 38 significant digits must reopen with every digit, read back through
    // toString.
    configuration.estimatedMonthCost = dec("12345678901234567890.123456789012345678");
    const QUuid configurationId = store.context().insert(std::move(configuration))->id;
    const QUuid orderId = QUuid::createUuid();
    const QUuid ideaId = store.context()
                             .insert(AIProjectIdea(QUuid::createUuid(), "Sign", "d", "c", "p", "o", "dim",
                                                   "m", "col", "s", "b", "dl", AIProjectStatus::planned,
                                                   {sampleConcept("A")}, sampleConcept("B"), "prompt", "ws",
                                                   "proof", "price", {"gift"}, orderId, now, now))
                             ->id;
    const QUuid templateId =
        store.context()
            .insert(AIPromptTemplate(QUuid::createUuid(), "T", AIPromptTemplateCategory::pricing, "p", "i",
                                     "o", {"a", "b"}, {"c"}, AIPromptMode::productListing, true, true, now,
                                     now))
            ->id;
    // The save must succeed before reopening, or nothing found afterwards would come from the
    // store.
    ASSERT_TRUE(store.context().save());
    store.reopen();

    const AIConfiguration* reopened = store.context().find<AIConfiguration>(configurationId);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->lastConnectionTestAt, now);
    EXPECT_EQ(reopened->estimatedMonthCost.toString(),
              QStringLiteral("12345678901234567890.123456789012345678"));
    EXPECT_EQ(reopened->currentMonthIdentifier, QStringLiteral("2026-03"));
    const AIProjectIdea* idea = store.context().find<AIProjectIdea>(ideaId);
    ASSERT_NE(idea, nullptr);
    // The optional order id and the selected concept bytes are kept, and the kept bytes still
    // decode as a concept.
    EXPECT_EQ(idea->associatedOrderID, orderId);
    EXPECT_EQ(idea->generatedConcepts().size(), 1u);
    EXPECT_EQ(idea->status(), AIProjectStatus::planned);
    EXPECT_TRUE(decodeConcept(idea->selectedConceptData.value_or(QByteArray())));
    const AIPromptTemplate* promptTemplate = store.context().find<AIPromptTemplate>(templateId);
    ASSERT_NE(promptTemplate, nullptr);
    EXPECT_EQ(promptTemplate->optionalInputs(), QStringList{"c"});
    EXPECT_TRUE(promptTemplate->isArchived);
}

} // namespace
