/*
 * Checks the detailed-template validator against the library samples and against deliberately
 * broken copies of one sample. Every sample seeded from a golden master must pass with no errors
 * and no warnings. Each table case then changes a fresh copy, on the record itself or through
 * changeContent on its content, and expects exactly the listed errors and warnings in that order.
 * The last test stores content holding only a one-word overview and expects one error for each
 * required section, with contentData left as it was.
 */
#include "GoldenFiles.h"
#include "services/library/LibrarySampleGolden.h"
#include "services/library/TemplateLibrarySeeder.h"
#include "services/library/TemplateLibraryValidator.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

// Each call seeds a fresh copy from the same golden master, so one case's change cannot leak into
// the next.
CraftTemplate sample() {
    return TemplateLibrarySeeder::detailedTemplate(goldenMaster(QStringLiteral("FHWL-001")));
}

using Content = DetailedCraftTemplateContent;

// Errors are joined into the failure message, so a failing sample names the rules it broke.
TEST(DetailedTemplateValidation, EverySampleIsValidWithoutWarnings) {
    for (const QString& name : goldenCases(librarySamples)) {
        const TemplateValidationReport report = TemplateLibraryValidator::validateDetailedTemplate(
            TemplateLibrarySeeder::detailedTemplate(goldenMaster(name)));
        EXPECT_TRUE(report.isValid()) << name.toStdString() << ": " << report.errors.join(u' ').toStdString();
        EXPECT_TRUE(report.warnings.isEmpty()) << name.toStdString();
    }
}

TEST(DetailedTemplateValidation, EachBrokenRuleGivesItsMessage) {
    // A case may change the record, the content or both; an empty function is skipped. errors and
    // warnings are the full expected lists, so any extra message fails the case.
    struct Case {
        const char* name;
        std::function<void(CraftTemplate&)> record;
        std::function<void(Content&)> content;
        QStringList errors;
        QStringList warnings = {};
    };
    // Messages used by several cases are named once here.
    const QString idMessage = QStringLiteral("Template ID is required.");
    const QString overviewMessage = QStringLiteral("Overview must contain at least two sentences.");
    const QString priceMessage = QStringLiteral("Material cost and suggested price must be valid.");
    const QString profitMessage =
        QStringLiteral("Gross profit does not match suggested price minus total production cost.");
    const QString hexMessage = QStringLiteral("Color palette contains invalid HEX values.");
    // Placeholder detection ignores letter case, as the Mastodon, FILLER and Lorem Ipsum cases
    // show.
    const QString placeholderMessage = QStringLiteral("Template contains obvious placeholder text.");
    // The claim cases show that a negated claim such as Not dishwasher-safe still counts and that
    // letter case does not matter (Food-Safe).
    const QString claimMessage = QStringLiteral("Unsupported safety or durability claim found.");
    const QString scrapWarning = QStringLiteral("One or more machine settings do not require a scrap test.");
    // Builds a content change that sets retail price, total production cost and gross profit from
    // decimal strings.
    auto pricing = [](const char* retail, const char* total, const char* profit) {
        return [=](Content& c) {
            c.pricing.suggestedRetailPrice = dec(retail);
            c.pricing.totalProductionCost = dec(total);
            c.pricing.estimatedGrossProfit = dec(profit);
        };
    };
    // Across the hex cases, a colour passes only as a hash sign followed by exactly six hex digits
    // of either case with nothing after; the background colour is not checked.
    auto primaryHex = [](const char* hex) {
        return [=](Content& c) { c.colorPalette.primaryColor.hex = QString::fromLatin1(hex); };
    };
    // Worked pricing numbers: 40 − 25.37 = 14.63, so a stated profit of 14.62 is one cent off and
    // passes, while 14.60 is three cents off and fails. With a retail price of 0 the profit rule
    // is skipped, so a profit of 99 passes.
    const Case cases[] = {
        {"blank template id",
         [](CraftTemplate& t) { t.templateId = QStringLiteral("  \n "); },
         {},
         {idMessage}},
        {"one-letter title passes", [](CraftTemplate& t) { t.title = QStringLiteral("A"); }, {}, {}},
        {"blank title",
         [](CraftTemplate& t) { t.title = QStringLiteral("\t"); },
         {},
         {QStringLiteral("Title is required.")}},
        {"overview without a full stop",
         {},
         [](Content& c) { c.overview = QStringLiteral("One sentence"); },
         {overviewMessage}},
        {"overview whose only full stop ends it",
         {},
         [](Content& c) { c.overview = QStringLiteral("One sentence.."); },
         {overviewMessage}},
        {"two sentences pass", {}, [](Content& c) { c.overview = QStringLiteral("One. Two."); }, {}},
        {"zero material cost and a cent of price pass",
         [](CraftTemplate& t) {
             // A material cost of zero is allowed while the price must be above zero; a single
             // cent is enough.
             t.estimatedMaterialCost = 0;
             t.suggestedRetailPrice = dec("0.01");
         },
         {},
         {}},
        {"zero price", [](CraftTemplate& t) { t.suggestedRetailPrice = 0; }, {}, {priceMessage}},
        {"negative material cost",
         [](CraftTemplate& t) { t.estimatedMaterialCost = dec("-0.01"); },
         {},
         {priceMessage}},
        {"profit a cent off passes", {}, pricing("40", "25.37", "14.62"), {}},
        {"profit three cents off", {}, pricing("40", "25.37", "14.60"), {profitMessage}},
        {"no retail price skips the profit rule", {}, pricing("0", "25.37", "99"), {}},
        {"hex without its sign", {}, primaryHex("7D927D0"), {hexMessage}},
        {"hex of five digits", {}, primaryHex("#7D927"), {hexMessage}},
        {"hex of seven digits", {}, primaryHex("#7D927D0"), {hexMessage}},
        {"hex with a letter beyond F", {}, primaryHex("#7D927G"), {hexMessage}},
        {"hex with a trailing line break", {}, primaryHex("#7D927D\n"), {hexMessage}},
        {"several wrong colours give one message",
         {},
         [](Content& c) {
             // Two bad colours in one template still produce the hex message only once.
             c.colorPalette.primaryColor.hex = QStringLiteral("x");
             c.colorPalette.textColor.hex = QStringLiteral("y");
         },
         {hexMessage}},
        {"lower-case hex digits pass", {}, primaryHex("#7d927d"), {}},
        {"invalid background colour alone passes",
         {},
         [](Content& c) { c.colorPalette.backgroundColor.hex = QStringLiteral("white"); },
         {}},
        {"four troubleshooting records",
         {},
         [](Content& c) { c.troubleshooting.pop_back(); },
         {QStringLiteral("At least five troubleshooting records are required.")}},
        {"four variations",
         {},
         [](Content& c) { c.variations.pop_back(); },
         {QStringLiteral("Exactly five meaningful product variations are required.")}},
        {"six variations",
         {},
         [](Content& c) { c.variations.push_back(c.variations.front()); },
         {QStringLiteral("Exactly five meaningful product variations are required.")}},
        {"six bullets",
         {},
         [](Content& c) { c.productListing.featureBullets.push_back(QString()); },
         {QStringLiteral("Exactly five feature bullets are required.")}},
        {"nine keywords",
         {},
         [](Content& c) { c.productListing.searchKeywords.pop_back(); },
         {QStringLiteral("Exactly ten search keywords are required.")}},
        {"eleven keywords",
         {},
         [](Content& c) { c.productListing.searchKeywords.push_back(QStringLiteral("gift")); },
         {QStringLiteral("Exactly ten search keywords are required.")}},
        {"eleven tags",
         {},
         [](Content& c) { c.productListing.marketplaceTags.push_back(QStringLiteral("gift")); },
         {QStringLiteral("Exactly ten marketplace tags are required.")}},
        {"four hashtags",
         {},
         [](Content& c) { c.socialMedia.hashtags.pop_back(); },
         {QStringLiteral("At least five social hashtags are required.")}},
        {"no safety flags",
         {},
         [](Content& c) { c.safetyFlags.clear(); },
         {QStringLiteral("At least one safety flag is required.")}},
        {"four steps",
         {},
         [](Content& c) { c.productionSteps.resize(4); },
         {QStringLiteral("Production instructions must include required steps.")}},
        {"seven checks",
         {},
         [](Content& c) { c.qualityChecklist.resize(7); },
         {QStringLiteral("Quality checklist is missing required checks.")}},
        {"mastodon in the title",
         [](CraftTemplate& t) { t.title = QStringLiteral("Mastodon Sign"); },
         {},
         {placeholderMessage}},
        {"FILLER in the overview",
         {},
         [](Content& c) { c.overview += QStringLiteral(" FILLER."); },
         {placeholderMessage}},
        {"lorem ipsum in the photo instructions",
         {},
         [](Content& c) { c.mockupPrompt.photographyInstructions = QStringLiteral("Lorem Ipsum"); },
         {placeholderMessage}},
        {"a negated claim still counts",
         {},
         [](Content& c) { c.productListing.careInstructions = QStringLiteral("Not dishwasher-safe."); },
         {claimMessage}},
        {"a claim in a bullet",
         {},
         [](Content& c) { c.productListing.featureBullets[0] = QStringLiteral("Food-Safe finish"); },
         {claimMessage}},
        {"one settings entry without a scrap test warns once",
         {},
         [](Content& c) {
             // Both added entries lack the scrap test, yet the warning appears once: one message
             // covers any number of such entries.
             c.machineSettings.push_back(c.machineSettings.front());
             c.machineSettings.back().testCutRequired = false;
             c.machineSettings.push_back(c.machineSettings.back());
         },
         {},
         {scrapWarning}},
        {"no settings, no warning", {}, [](Content& c) { c.machineSettings.clear(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh valid sample, so the listed messages come only from that
        // case's change.
        CraftTemplate t = sample();
        if (c.record)
            c.record(t);
        // Content changes go through changeContent, with the record's existing updatedAt passed as
        // the change time.
        if (c.content)
            t.changeContent(c.content, t.updatedAt);
        const TemplateValidationReport report = TemplateLibraryValidator::validateDetailedTemplate(t);
        // Comparing whole lists also checks message order and that no other rule fires.
        EXPECT_EQ(report.errors, c.errors);
        EXPECT_EQ(report.warnings, c.warnings);
    }
}

TEST(DetailedTemplateValidation, UnreadableContentIsCheckedAsTheEmptyDocument) {
    CraftTemplate t = sample();
    // The stored bytes hold only an overview, a single word with no full stop, so every other
    // section reads as empty.
    t.contentData = QByteArray("{\"overview\":\"x\"}");
    const TemplateValidationReport report = TemplateLibraryValidator::validateDetailedTemplate(t);
    EXPECT_EQ(report.errors,
              (QStringList{QStringLiteral("Overview must contain at least two sentences."),
                           QStringLiteral("At least five troubleshooting records are required."),
                           QStringLiteral("Exactly five meaningful product variations are required."),
                           QStringLiteral("Exactly five feature bullets are required."),
                           QStringLiteral("Exactly ten search keywords are required."),
                           QStringLiteral("Exactly ten marketplace tags are required."),
                           QStringLiteral("At least five social hashtags are required."),
                           QStringLiteral("At least one safety flag is required."),
                           QStringLiteral("Production instructions must include required steps."),
                           QStringLiteral("Quality checklist is missing required checks.")}));
    EXPECT_TRUE(report.warnings.isEmpty());
    // Validation reads the content without rewriting the stored bytes.
    EXPECT_EQ(t.contentData, QByteArray("{\"overview\":\"x\"}"));
}

} // namespace
