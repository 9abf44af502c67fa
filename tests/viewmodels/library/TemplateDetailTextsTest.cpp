/*
 * Tests the pure text and panel helpers behind the template detail view and the library panels. It
 * covers reading and formatting material costs per locale, reading stored palette colours,
 * building the copy tabs and the texts the copy buttons put out, the metrics and generation
 * dashboard panels, and the JSON check message. Each test builds plain values, calls the static
 * helpers directly and compares the result with literal strings or decimals, so no state is shared
 * between tests.
 */
#include "viewmodels/library/TemplateDetailTexts.h"
#include "viewmodels/library/MaterialCostText.h"
#include "viewmodels/library/TemplateLibraryPanels.h"

#include "services/library/TemplateLibraryImportExportService.h"
#include "services/library/TemplateLibrarySeeder.h"

#include <gtest/gtest.h>

#include <deque>

namespace tallowmere {
namespace {

// Each row gives the typed text, the locale to read it with, and the decimal expected, or nullopt
// when nothing may be read.
TEST(MaterialCostTextTest, ReadsANumberFromTheStartWithAnExponentAndTheLocalesSeparator) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const char* text;
        // A reference is enough because the table lives only inside this test, alongside the two
        // locales it points to.
        const QLocale& locale;
        std::optional<const char*> expected;
    };
    const Case cases[] = {
        {"12.5", english, "12.5"},
        {"  12.5 \n", english, "12.5"},
        {"12,50", english, std::nullopt}, // digits after the comma carry the number on
        {"12,50", german, "12.5"},        // a decimal comma
        {"12.50", german, "12.5"},        // a point reads too
        {"1.5e2 dollars", english, "150"},
        {"2E-1", english, "0.2"},
        {"3e", english, "3"},  // an exponent without digits is not read
        {"-4", english, "-4"}, // a negative cost is accepted
        {"+.5", english, "0.5"},
        {"7.", english, "7"},
        {"", english, std::nullopt},
        {"abc", english, std::nullopt},
        {"$12", english, std::nullopt},
        {"-", english, std::nullopt},
        {".", english, std::nullopt},
        {"1e99999", english, std::nullopt}, // more than the decimal can hold
        {"1e999999999999999999999", english, std::nullopt},
    };
    // ASSERT_TRUE ends the test before an empty result is dereferenced, and streaming the text
    // names the failing row.
    for (const Case& c : cases) {
        const std::optional<Decimal> read = readMaterialCost(QString::fromUtf8(c.text), c.locale);
        if (c.expected) {
            ASSERT_TRUE(read) << c.text;
            // Compared as decimals, so an expected "12.5" matches a read of "12.50".
            EXPECT_EQ(*read, *Decimal::fromString(*c.expected)) << c.text;
        } else {
            EXPECT_FALSE(read) << c.text;
        }
    }
    // Formatting drops trailing zeros and uses the locale's decimal sign with no grouping, so
    // 1234.50 in German becomes "1234,5" and 8.00 becomes "8".
    EXPECT_EQ(materialCostText(*Decimal::fromString("12.50"), english), QStringLiteral("12.5"));
    EXPECT_EQ(materialCostText(*Decimal::fromString("1234.50"), german), QStringLiteral("1234,5"));
    EXPECT_EQ(materialCostText(*Decimal::fromString("8.00"), german), QStringLiteral("8"));
}

// The rows show that surrounding whitespace and '#' marks at either end are dropped, "none" in any
// letter case means transparent, and only six-character values are read; "+12345" gives the colour
// 0x012345.
TEST(TemplateDetailTextsTest, ReadsStoredPaletteColours) {
    const QColor orange = QColor::fromRgb(255, 136, 0);
    const std::pair<const char*, std::optional<QColor>> cases[] = {
        {"#FF8800", orange},
        {"ff8800", orange},
        {"  #ff8800\n", orange},
        {"##ff8800#", orange},
        {" None ", QColor(Qt::transparent)},
        {"NONE", QColor(Qt::transparent)},
        {"#none", std::nullopt},
        {"#F80", std::nullopt},
        {"#FF880080", std::nullopt},
        {"", std::nullopt},
        {"GG0000", std::nullopt},
        {"0x1234", std::nullopt},
        {"ff#800", std::nullopt},
        {"+12345", QColor::fromRgb(1, 0x23, 0x45)},
        {"-00001", QColor::fromRgb(255, 255, 255)},
    };
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(TemplateDetailTexts::craftHexColor(QString::fromUtf8(stored)), expected) << stored;
}

TEST(TemplateDetailTextsTest, BuildsTheCopyTabsAndTheTextsTheButtonsCopy) {
    TemplateProductListingCopy listing;
    listing.searchKeywords = {"sign", "wood"};
    listing.marketplaceTags = {"rustic"};
    const std::vector<CopySection> listingSections = TemplateDetailTexts::listingSections(listing);
    // A listing with no features still has all six tabs, and the Features tab is empty rather than
    // missing.
    ASSERT_EQ(listingSections.size(), 6u);
    EXPECT_EQ(listingSections[3], (CopySection{"Features", ""}));
    // Keywords are joined with a comma and a space.
    EXPECT_EQ(listingSections[4], (CopySection{"Keywords", "sign, wood"}));

    TemplateSocialMediaContent social;
    social.hashtags = {"#diy", "#sign"};
    const std::vector<CopySection> socialSections = TemplateDetailTexts::socialSections(social);
    // With an empty Pinterest part the section holds just a newline, so its text is still two
    // lines.
    EXPECT_EQ(socialSections[2], (CopySection{"Pinterest", "\n"}));
    // Hashtags are joined with a single space and keep their '#'.
    EXPECT_EQ(socialSections[4], (CopySection{"Hashtags", "#diy #sign"}));

    TemplateMockupImagePrompt prompt;
    prompt.negativePrompt.clear();
    prompt.aspectRatio.clear();
    // Each of the 13 prompt lines keeps its label even when its value is empty, so the first and
    // last lines end in ": ".
    const QStringList lines = TemplateDetailTexts::mockupPromptText(prompt).split(u'\n');
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.front(), QStringLiteral("Craft type: "));
    EXPECT_EQ(lines.back(), QStringLiteral("Aspect ratio: "));

    std::vector<TemplateMaterialItem> materials(2);
    materials[0].materialName = "Vinyl";
    materials[0].quantity = *Decimal::fromString("1.50");
    materials[0].unit = "sheet";
    materials[1].materialName = "Transfer tape";
    materials[1].quantity = 1;
    materials[1].unit = "roll";
    // Quantities lose trailing zeros, so 1.50 prints as 1.5; items are joined by newlines with
    // none at the end.
    EXPECT_EQ(TemplateDetailTexts::shoppingListText(materials),
              QStringLiteral("Vinyl: 1.5 sheet\nTransfer tape: 1 roll"));
    EXPECT_EQ(TemplateDetailTexts::shoppingListText({}), QString());

    TemplateDesignComponent component;
    component.productionAction = ProductionAction::cut;
    component.layerNumber = 2;
    // The action and the layer are joined by a bullet, U+2022, set off with spaces.
    EXPECT_EQ(TemplateDetailTexts::componentLine(component), QStringLiteral("cut \u2022 layer 2"));
    EXPECT_EQ(TemplateDetailTexts::capitalized(QStringLiteral("published")), QStringLiteral("Published"));

    // Orders {3, 1, 2, 1} for labels 0 to 3: the two fields with order 1 keep their input order (1
    // before 3), then order 2 (label 2), then order 3 (label 0).
    std::vector<TemplatePersonalizationField> fields(4);
    const qint64 orders[] = {3, 1, 2, 1};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].displayOrder = orders[i];
        fields[i].label = QString::number(i);
    }
    QStringList shown;
    for (const auto& field : TemplateDetailTexts::personalizationInOrder(fields))
        shown << field.label;
    EXPECT_EQ(shown, (QStringList{"1", "3", "2", "0"}));
}

TEST(TemplateLibraryPanelsTest, AnEmptyLibraryShowsZeroFiguresAndTheFirstBatchWithoutNumbers) {
    const LibraryMetricsPanel metrics = TemplateLibraryPanels::metrics({}, {}, {}, {});
    EXPECT_EQ(metrics.rows[0], (LabelledValue{"Master templates", "0"}));
    // With no templates the average cost shows "$0.00" and the average margin "0%".
    EXPECT_EQ(metrics.rows[5], (LabelledValue{"Avg material cost", "$0.00"}));
    EXPECT_EQ(metrics.rows[7], (LabelledValue{"Avg margin", "0%"}));
    for (const ProgressFigure& bar : metrics.bars)
        EXPECT_EQ(bar.value, 0);

    const GenerationDashboard dashboard = TemplateLibraryPanels::dashboard({}, {});
    // With no jobs the next batch is 1 and, with no numbers known, "Numbers" shows "-".
    EXPECT_EQ(dashboard.nextBatch, 1);
    EXPECT_EQ(
        dashboard.nextBatchRows,
        (std::vector<LabelledValue>{
            {"Next batch", "1"}, {"Numbers", "-"}, {"Completed before", "0"}, {"Remaining after", "0"}}));
    EXPECT_TRUE(dashboard.lastBatchRows.empty());
}

TEST(TemplateLibraryPanelsTest, TheBatchBarIsClampedAndTheLastBatchIsTheHighestNumber) {
    std::deque<TemplateGenerationJob> jobs;
    std::vector<TemplateGenerationJob*> jobList;
    // Batches 1 to 50 cover templates 1 to 500 in tens; the last two jobs reuse batch 3, and the
    // final one has a status that is not a known value.
    for (qint64 batch = 1; batch <= 52; ++batch) {
        TemplateGenerationJob& job = jobs.emplace_back();
        job.batchNumber = batch <= 50 ? batch : 3;
        job.startTemplateNumber = batch * 10 - 9;
        job.endTemplateNumber = batch * 10;
        job.statusRawValue = batch == 52 ? QStringLiteral("nonsense") : QStringLiteral("completed");
        jobList.push_back(&job);
    }
    const LibraryMetricsPanel metrics = TemplateLibraryPanels::metrics({}, {}, {}, jobList);
    // 52 completed-looking jobs still give a bar of 50 out of 50.
    EXPECT_EQ(metrics.bars[2], (ProgressFigure{"Batch progress", 50, 50}));
    const GenerationDashboard dashboard = TemplateLibraryPanels::dashboard({}, jobList);
    // Once batch 50 is done no next batch is offered, and its rows are left empty.
    EXPECT_FALSE(dashboard.nextBatch);
    EXPECT_TRUE(dashboard.nextBatchRows.empty());
    EXPECT_EQ(dashboard.lastBatchRows,
              (std::vector<LabelledValue>{{"Last batch", "50 completed"}, {"Batch templates", "491-500"}}));
}

TEST(TemplateLibraryPanelsTest, TheJsonCheckNamesTheRecordOrWhyItFailed) {
    // The twelfth seeded record, which the message names as FHWL-012.
    TemplateMasterRecord master = TemplateLibrarySeeder::generateMasterRecords().at(11);
    const CraftTemplate detailed = TemplateLibrarySeeder::detailedTemplate(master);
    EXPECT_EQ(TemplateLibraryPanels::jsonCheckMessage(
                  TemplateLibraryImportExportService::exportCompactJSON(detailed)),
              QStringLiteral("Valid compact JSON for FHWL-012: ") + detailed.title + u'.');
    // A valid record with a title of 100,000 characters, within what the check reads, is named by the
    // start of its title.
    CraftTemplate huge = detailed;
    huge.title = QStringLiteral("Sign ") + QString(100'000, u'x');
    // A title of 100,005 characters is cut to 80 ("Sign " plus 75 x's), followed by an ellipsis
    // and the closing period.
    EXPECT_EQ(
        TemplateLibraryPanels::jsonCheckMessage(TemplateLibraryImportExportService::exportCompactJSON(huge)),
        QStringLiteral("Valid compact JSON for FHWL-012: Sign ") + QString(75, u'x') + QStringLiteral("…."));
    // Both empty text and a record holding only a template_id fail with the same prefix.
    EXPECT_TRUE(TemplateLibraryPanels::jsonCheckMessage(QString()).startsWith(
        QStringLiteral("Import validation failed: ")));
    EXPECT_TRUE(TemplateLibraryPanels::jsonCheckMessage(QStringLiteral("{\"template_id\": 4}"))
                    .startsWith(QStringLiteral("Import validation failed: ")));
}

} // namespace
} // namespace tallowmere
