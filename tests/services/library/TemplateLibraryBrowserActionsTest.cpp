/*
 * Tests TemplateLibraryBrowserActions against a fresh TemporaryStore, covering four actions. They
 * are repricing a template from an entered material cost, creating a master's detailed template,
 * the duplicate review over neighbouring masters, and saving the design prompt as an idea. sample
 * inserts the seeded FHWL-001 template. master inserts a bare master with a fixed subcategory and
 * material, so masters with equal text have identical tokens.
 */
#include "services/library/TemplateLibraryBrowserActions.h"

#include "models/AIProjectModels.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "services/library/LibrarySampleGolden.h"
#include "services/library/TemplateLibrarySeeder.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;

const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);

// Dereferenced without a check, so it is given only literals that parse.
Decimal dec(const char* text) {
    return *Decimal::fromString(text);
}

struct TemplateLibraryBrowserActionsTest : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();

    CraftTemplate* sample() {
        return context.insert(
            TemplateLibrarySeeder::detailedTemplate(goldenMaster(QStringLiteral("FHWL-001"))));
    }

    TemplateMasterRecord* master(qint64 number, const QString& title, const QString& description) {
        TemplateMasterRecord record;
        record.id = QUuid::createUuid();
        record.templateNumber = number;
        // Three-digit zero padding, so number 12 gives FHWL-012.
        record.templateId = QStringLiteral("FHWL-%1").arg(number, 3, 10, QLatin1Char('0'));
        record.title = title;
        record.oneSentenceDescription = description;
        record.subcategory = QStringLiteral("Signs");
        record.primaryMaterial = QStringLiteral("Pine");
        return context.insert(std::move(record));
    }
};

TEST_F(TemplateLibraryBrowserActionsTest, RecalculatesThePricingFromTheEnteredMaterialCost) {
    CraftTemplate* craft = sample();
    // Sets every cost input except the material cost, which the action under test supplies.
    context.modify(craft, [](CraftTemplate& t) {
        t.changeContent(
            [](DetailedCraftTemplateContent& content) {
                TemplatePricingRecord& p = content.pricing;
                p.packagingCost = dec("3");
                p.laborMinutes = dec("45");
                p.hourlyLaborValue = dec("28");
                p.platformFees = dec("2");
                p.paymentProcessingFees = dec("1.35");
                p.shippingSupplyCost = dec("2.5");
                p.overheadAllocation = dec("4");
                p.suggestedRetailPrice = dec("52");
            },
            now);
    });
    // Read before the action, so the check below can show that retail is kept.
    const Decimal retail = craft->suggestedRetailPrice;

    const auto outcome = TemplateLibraryBrowserActions::recalculatePricing(context, *craft, dec("10"),
                                                                           fixedClock(now.addSecs(5)));
    EXPECT_TRUE(outcome.recalculated);
    EXPECT_EQ(outcome.message, QStringLiteral("Pricing recalculated."));
    const TemplatePricingRecord p = craft->content().pricing;
    EXPECT_EQ(p.materialCost, dec("10"));
    // Worked through: 10 material + 3 packaging + 45 minutes at 28 an hour (21) + 2 + 1.35 + 2.5 +
    // 4 = 43.85, and 52 − 43.85 = 8.15 profit. The margin is 8.15 / 52 ≈ 15.67%, rounded to 15.7
    // below. The other prices equal 43.85 × 1.45 = 63.5825, 52 × 1.25 = 65, and 43.85 × 1.25 =
    // 54.8125.
    EXPECT_EQ(p.totalProductionCost, dec("43.85"));
    EXPECT_EQ(p.estimatedGrossProfit, dec("8.15"));
    EXPECT_EQ(p.estimatedGrossMargin.rounded(1, RoundingMode::bankers), dec("15.7"));
    EXPECT_EQ(p.wholesalePrice, dec("63.5825"));
    EXPECT_EQ(p.premiumPersonalizedPrice, dec("65"));
    EXPECT_EQ(p.minimumSellingPrice, dec("54.8125"));
    EXPECT_EQ(craft->estimatedMaterialCost, dec("10"));
    EXPECT_EQ(craft->estimatedGrossProfit, dec("8.15"));
    EXPECT_EQ(craft->suggestedRetailPrice, retail);
    EXPECT_EQ(craft->updatedAt, now.addSecs(5));
}

TEST_F(TemplateLibraryBrowserActionsTest, RefusesToRepriceUnreadableContentOrACostTheFiguresCannotHold) {
    CraftTemplate* craft = sample();
    const QByteArray stored = craft->contentData;
    const Decimal cost = craft->estimatedMaterialCost;
    const QDateTime updated = craft->updatedAt;

    // A cost of 9e164 is refused with the invalid-entry message, and the content, cost and update
    // time all stay as they were.
    const auto huge =
        TemplateLibraryBrowserActions::recalculatePricing(context, *craft, dec("9e164"), fixedClock(now));
    EXPECT_FALSE(huge.recalculated);
    EXPECT_EQ(huge.message, QStringLiteral("Enter a valid material cost."));
    EXPECT_EQ(craft->contentData, stored);
    EXPECT_EQ(craft->estimatedMaterialCost, cost);
    EXPECT_EQ(craft->updatedAt, updated);

    // Truncated JSON makes the content unreadable, so repricing is refused and the bytes are kept.
    context.modify(craft, [](CraftTemplate& t) { t.contentData = QByteArray("{\"overview\":"); });
    const auto unreadable =
        TemplateLibraryBrowserActions::recalculatePricing(context, *craft, dec("10"), fixedClock(now));
    EXPECT_FALSE(unreadable.recalculated);
    EXPECT_EQ(unreadable.message, QStringLiteral("Template content could not be read; nothing was changed."));
    EXPECT_EQ(craft->contentData, QByteArray("{\"overview\":"));
    EXPECT_EQ(craft->estimatedMaterialCost, cost);
}

TEST_F(TemplateLibraryBrowserActionsTest, CreatesAMastersDetailedTemplateOnce) {
    TemplateMasterRecord* sign = master(12, QStringLiteral("Sign"), QStringLiteral("A sign"));
    EXPECT_EQ(TemplateLibraryBrowserActions::createDetailedTemplate(context, *sign),
              QStringLiteral("Created detailed template for FHWL-012."));
    ASSERT_EQ(context.count<CraftTemplate>(), 1u);
    const CraftTemplate* created = context.fetch<CraftTemplate>().front();
    EXPECT_EQ(created->templateId, QStringLiteral("FHWL-012"));
    EXPECT_TRUE(created->isMasterTemplate);
    // The second call finds the existing template and adds nothing.
    EXPECT_EQ(TemplateLibraryBrowserActions::createDetailedTemplate(context, *sign),
              QStringLiteral("Detailed template already exists for FHWL-012."));
    EXPECT_EQ(context.count<CraftTemplate>(), 1u);
}

TEST_F(TemplateLibraryBrowserActionsTest, FlagsAtMostTwentyFiveNewNeighbourPairsARun) {
    // Thirty masters with the same text make every adjacent pair a probable duplicate: 29 pairs,
    // 1–2 through 29–30.
    for (int number = 1; number <= 30; ++number)
        master(number, QStringLiteral("Rustic farmhouse welcome sign"),
               QStringLiteral("Painted pine welcome sign"));
    // An earlier flag in the reverse order does not count; one in the same order does.
    context.insert(DuplicateReviewFlag(QUuid::createUuid(), "FHWL-002", "FHWL-001", 95, "Probable duplicate",
                                       "", false, now));
    // The pair 002→003 already exists in the same order, so 28 pairs are new. The first run adds
    // 25, the cap, for 27 flags in all. The second adds the last 3, and the third adds none.
    context.insert(DuplicateReviewFlag(QUuid::createUuid(), "FHWL-002", "FHWL-003", 95, "Probable duplicate",
                                       "", true, now));

    EXPECT_EQ(TemplateLibraryBrowserActions::runDuplicateReview(context, fixedClock(now)),
              QStringLiteral("Added 25 duplicate-review flags."));
    EXPECT_EQ(context.count<DuplicateReviewFlag>(), 27u);
    EXPECT_EQ(TemplateLibraryBrowserActions::runDuplicateReview(context, fixedClock(now)),
              QStringLiteral("Added 3 duplicate-review flags."));
    EXPECT_EQ(TemplateLibraryBrowserActions::runDuplicateReview(context, fixedClock(now)),
              QStringLiteral("Duplicate review found no new high-risk adjacent concepts."));
}

TEST_F(TemplateLibraryBrowserActionsTest, SavesTheDesignPromptAsANewIdeaEachTime) {
    const CraftTemplate* craft = sample();
    // Each press saves a separate idea, and no earlier idea is replaced.
    for (int press = 1; press <= 2; ++press)
        EXPECT_EQ(TemplateLibraryBrowserActions::sendDesignPromptToIdeas(context, *craft, fixedClock(now)),
                  QStringLiteral("Saved editable design prompt to Ideas."));
    const std::vector<AIProjectIdea*> ideas = context.fetch<AIProjectIdea>();
    ASSERT_EQ(ideas.size(), 2u);
    const AIProjectIdea& idea = *ideas.front();
    const DetailedCraftTemplateContent content = craft->content();
    EXPECT_EQ(idea.title, QStringLiteral("Design Prompt - ") + craft->title);
    EXPECT_EQ(idea.productContext, craft->title);
    EXPECT_EQ(idea.originalDescription, content.overview);
    EXPECT_EQ(idea.dimensionsContext, content.editableDesignPrompt.canvasDimensions);
    EXPECT_EQ(idea.colorContext, content.colorPalette.primaryColor.name);
    EXPECT_EQ(idea.status(), AIProjectStatus::idea);
    EXPECT_EQ(idea.tagsRawValue, QStringLiteral("template-library,design-prompt"));
    EXPECT_EQ(idea.generatedConceptsData, QByteArray("[]"));
    EXPECT_FALSE(idea.selectedConceptData);
    EXPECT_EQ(idea.dateCreated, now);
    EXPECT_EQ(idea.finalPrompt, ideas.back()->finalPrompt);
    const QStringList lines = idea.finalPrompt.split(u'\n');
    // The prompt has thirteen lines: a heading sentence, a blank line, then labelled lines ending
    // with the grouped layers.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("Generate an editable craft design for ") + craft->title + u'.');
    EXPECT_EQ(lines[1], QString());
    EXPECT_TRUE(lines[12].startsWith(QStringLiteral("Grouped layers: ")));
}

TEST_F(TemplateLibraryBrowserActionsTest, AnEmptyDesignBriefLeavesItsLabelsAlone) {
    // Content that holds nothing but two file types shows how empty fields are rendered.
    DetailedCraftTemplateContent empty = DetailedCraftTemplateContent::empty();
    empty.editableDesignPrompt.fileOutputRecommendations = {TemplateDigitalFileType::svg,
                                                            TemplateDigitalFileType::cutReady};
    const QStringList lines =
        TemplateLibraryBrowserActions::designPromptText(QStringLiteral("Sign"), empty).split(u'\n');
    // An empty field keeps its label and trailing space rather than dropping the line. File types
    // are listed by display name, joined with ", ".
    EXPECT_EQ(lines[3], QStringLiteral("Shapes: "));
    EXPECT_EQ(lines[10], QStringLiteral("File output: SVG, Cut-Ready Format"));
}

} // namespace
} // namespace tallowmere
