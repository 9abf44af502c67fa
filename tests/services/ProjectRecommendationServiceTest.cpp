/*
 * Checks the rule-based parts of ProjectRecommendationService: which clarifying questions an
 * AIProjectInput triggers, how a comma-separated materials text becomes a list, and the three
 * concept seeds built from an input. Each test feeds in literal inputs and compares the whole
 * returned list or struct.
 */
#include "services/ProjectRecommendationService.h"

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

// Every one of the thirteen fields holds text, so this input raises no question.
AIProjectInput filled() {
    return {"idea",  "tumbler", "ctx",   "occasion", "audience", "Mia",  "20 oz",
            "vinyl", "pink",    "style", "$30",      "Friday",   "notes"};
}

// An empty input lists only five of the seven possible questions, in a fixed order.
// Whitespace-only text counts as missing, while placeholder text such as a redaction marker counts
// as an answer. Context, occasion and notes never trigger a question.
TEST(ProjectRecommendationService, QuestionsForTheFirstFiveMissingAnswers) {
    const QString idea = QStringLiteral("What product or finished item do you want to create?");
    const QString product = QStringLiteral("Which blank or product category should this be designed for?");
    const QString wording = QStringLiteral("What exact wording should appear on the design?");
    const QString size = QStringLiteral("What finished size should the design or product be?");
    const QString material =
        QStringLiteral("Which material, blank, vinyl, sublimation, acrylic, wood, or paper should be used?");
    const QString colors = QStringLiteral("Are there required colors, brand colors, or colors to avoid?");
    const QString deadline = QStringLiteral("When does the customer need the finished item?");

    AIProjectInput noColorsOrDeadline = filled();
    noColorsOrDeadline.colors = QStringLiteral(" \n ");
    noColorsOrDeadline.deadline.clear();
    AIProjectInput redacted = filled();
    redacted.exactWording = QStringLiteral("[phone redacted]");
    AIProjectInput otherFieldsEmpty = filled();
    otherFieldsEmpty.customerContext.clear();
    otherFieldsEmpty.occasion.clear();
    otherFieldsEmpty.notes.clear();

    const std::pair<AIProjectInput, QStringList> cases[] = {
        {AIProjectInput{}, {idea, product, wording, size, material}},
        {noColorsOrDeadline, {colors, deadline}},
        {redacted, {}},
        {otherFieldsEmpty, {}},
        {filled(), {}},
    };
    for (const auto& [input, questions] : cases) {
        EXPECT_EQ(ProjectRecommendationService::clarifyingQuestions(input), questions);
    }
}

// Pieces are trimmed and empty ones dropped, while duplicates are kept. When nothing is left, the
// single reminder stands in.
TEST(ProjectRecommendationService, MaterialListDropsEmptyPieces) {
    const std::pair<const char*, QStringList> cases[] = {
        {"matte vinyl, , transfer tape,", {"matte vinyl", "transfer tape"}},
        {" , ,, ", {"Confirm material before production"}},
        {"", {"Confirm material before production"}},
        {"wood,wood", {"wood", "wood"}},
    };
    for (const auto& [text, materials] : cases) {
        EXPECT_EQ(ProjectRecommendationService::materialList(QString::fromUtf8(text)), materials) << text;
    }
}

// The product type is trimmed into each seed name, and all three seeds share the cleaned material
// list.
TEST(ProjectRecommendationService, ThreeSeedsNamedAfterTheProduct) {
    AIProjectInput input = filled();
    input.productType = QStringLiteral("  tumbler  ");
    input.materials = QStringLiteral("matte vinyl, , transfer tape,");
    const auto seeds = ProjectRecommendationService::conceptSeeds(input);
    ASSERT_EQ(seeds.size(), 3u);
    const std::tuple<const char*, const char*, const char*> expected[] = {
        {"Best Overall tumbler", "Best", "Moderate"},
        {"Simpler tumbler", "Simpler", "Easy"},
        {"Premium tumbler", "Premium", "Advanced"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& [name, tier, complexity] = expected[i];
        EXPECT_EQ(seeds[i].name, QString::fromUtf8(name));
        EXPECT_EQ(seeds[i].tier, QString::fromUtf8(tier));
        EXPECT_EQ(seeds[i].estimatedComplexity, QString::fromUtf8(complexity));
        EXPECT_EQ(seeds[i].recommendedMaterials, (QStringList{"matte vinyl", "transfer tape"}));
    }
    EXPECT_EQ(
        seeds[1].summary,
        QStringLiteral("Reduced colors and fewer small details for faster production and easier weeding."));
    EXPECT_EQ(seeds[2].pricingNote,
              QStringLiteral("Add a premium labor and materials allowance before discounting."));

    // An empty product type falls back to a generic project name.
    AIProjectInput bare;
    EXPECT_EQ(ProjectRecommendationService::conceptSeeds(bare)[0].name,
              QStringLiteral("Best Overall Custom Craft Project"));

    // Each call makes new ids. Once the ids are copied across, every seed must be identical to the
    // first run, so apart from the id the seeds are deterministic.
    auto again = ProjectRecommendationService::conceptSeeds(input);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(again[i].id, seeds[i].id);
        again[i].id = seeds[i].id;
    }
    EXPECT_EQ(again, seeds);
}

} // namespace
