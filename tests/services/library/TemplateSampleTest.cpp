/*
 * Builds detailed templates with TemplateLibrarySeeder::detailedTemplate and the sampletemplate
 * helpers, then checks them against golden files and fixed tables. Golden comparison goes through
 * comparableTemplate, which leaves out ids and times; a separate test shows that those parts
 * differ between builds. Other tests pin how a machine text picks an equipment category and how
 * that category sets the production action, safety flags and machine settings. They also pin how
 * the template number sets skill, commercial potential, costs and price.
 */
#include "GoldenFiles.h"
#include "services/library/LibrarySampleGolden.h"
#include "services/library/TemplateLibrarySeeder.h"
#include "services/library/TemplateSampleParts.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <set>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

TEST(TemplateSampleTest, EverySampleMatchesItsGoldenRecordAndContent) {
    // The ten golden cases are named by master id, and the same name selects both the master and
    // its golden folder.
    const QStringList cases = goldenCases(librarySamples);
    ASSERT_EQ(cases.size(), 10);
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        const CraftTemplate sample = TemplateLibrarySeeder::detailedTemplate(goldenMaster(name));
        expectGolden(comparableTemplate(sample), librarySampleFolder(name) + "/template.json");
        // Each build stamps a validation time and a non-null id, which the golden comparison does
        // not check.
        EXPECT_TRUE(sample.lastValidatedAt.has_value());
        EXPECT_FALSE(sample.id.isNull());
    }
}

TEST(TemplateSampleTest, TwoBuildsDifferOnlyInIdsAndTimes) {
    const TemplateMasterRecord master = goldenMaster(QStringLiteral("FHWL-001"));
    const CraftTemplate first = TemplateLibrarySeeder::detailedTemplate(master);
    const CraftTemplate second = TemplateLibrarySeeder::detailedTemplate(master);
    // Two builds from one master get different ids and different content, yet they compare equal
    // once ids and times are removed.
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(comparableTemplate(first), comparableTemplate(second));
    EXPECT_NE(first.content(), second.content());

    // Every generated entry id is new and distinct.
    std::set<QString> ids;
    // Entries from both builds go into one set, so any id repeated within or across builds would
    // shrink it.
    for (const CraftTemplate* sample : {&first, &second}) {
        const DetailedCraftTemplateContent content = sample->content();
        for (const auto& material : content.materials)
            ids.insert(material.id);
        for (const auto& tool : content.tools)
            ids.insert(tool.id);
        for (const auto& step : content.productionSteps)
            ids.insert(step.id);
        for (const auto& settings : content.machineSettings)
            ids.insert(settings.id);
        for (const auto& item : content.qualityChecklist)
            ids.insert(item.id);
        for (const auto& record : content.troubleshooting)
            ids.insert(record.id);
        for (const auto& variation : content.variations)
            ids.insert(variation.id);
        for (const auto& file : content.digitalFiles)
            ids.insert(file.id);
    }
    // The expected 72 is twice 36 entries: 2 materials, 2 tools, 7 steps, 1 settings entry, 10
    // checklist items, 5 troubleshooting records, 5 variations and 4 files.
    EXPECT_EQ(ids.size(), 2u * (2 + 2 + 7 + 1 + 10 + 5 + 5 + 4));
}

TEST(TemplateSampleTest, MachineTextsAreClassifiedByTheirFirstMatchingWord) {
    using E = CraftEquipmentCategory;
    // Matching ignores letter case, and "sublimation with laser finish" resolves to the laser
    // cutter. Glass etching and an empty text both resolve to Cricut.
    const std::pair<const char*, E> cases[] = {
        {"laser engraving", E::laserCutter},
        {"LASER ENGRAVING", E::laserCutter},
        {"heat-transfer vinyl", E::heatPress},
        {"print-then-cut", E::standardPrinter},
        {"woodworking stencil", E::woodworkingTools},
        {"label making", E::vinylCutter},
        {"glass etching", E::cricut},
        {"sublimation with laser finish", E::laserCutter},
        {"embroidery", E::embroideryMachine},
        {"sewing", E::sewingMachine},
        {"", E::cricut},
    };
    for (const auto& [text, machine] : cases)
        EXPECT_EQ(sampletemplate::equipment(QString::fromUtf8(text)), machine) << text;
}

TEST(TemplateSampleTest, MachineDecidesActionSafetyAndSettings) {
    using E = CraftEquipmentCategory;
    using F = TemplateSafetyFlag;
    // flags is the exact ordered list, duplicates included, and stepFourWarning is the safety text
    // on the fourth production step. filled marks which of the eight settings texts are non-empty.
    struct Case {
        E machine;
        ProductionAction action;
        std::vector<F> flags;
        QString stepFourWarning;
        // bladeType, engravingPower, engravingSpeed, laserPasses, sublimationTemperature, pressingTime,
        // pressureLevel, printerSettings filled?
        std::array<bool, 8> filled;
    };
    // Only the laser cutter puts a warning on step four and fills power, speed and passes.
    // Sublimation fills temperature, time, pressure and printer settings, and Cricut fills the
    // blade type. Woodworking and embroidery fill none of them.
    const Case cases[] = {
        {E::laserCutter,
         ProductionAction::engrave,
         {F::laserSafetyRequired, F::ventilationRequired, F::protectiveEyewearRequired, F::sharpBladeWarning,
          F::outdoorUseNotVerified, F::dishwasherSafetyNotVerified, F::microwaveSafetyNotVerified},
         QStringLiteral("Use ventilation and laser-safe workflow."),
         {false, true, true, true, false, false, false, false}},
        {E::woodworkingTools,
         ProductionAction::paint,
         {F::sharpBladeWarning, F::sharpBladeWarning, F::outdoorUseNotVerified,
          F::dishwasherSafetyNotVerified, F::microwaveSafetyNotVerified},
         QString(),
         {false, false, false, false, false, false, false, false}},
        {E::embroideryMachine,
         ProductionAction::embroider,
         {F::sharpBladeWarning, F::electricalEquipment, F::sharpBladeWarning, F::outdoorUseNotVerified,
          F::dishwasherSafetyNotVerified, F::microwaveSafetyNotVerified},
         QString(),
         {false, false, false, false, false, false, false, false}},
        {E::sublimationPrinter,
         ProductionAction::print,
         {F::heatProtectionRequired, F::ventilationRequired, F::sharpBladeWarning, F::outdoorUseNotVerified,
          F::dishwasherSafetyNotVerified, F::microwaveSafetyNotVerified},
         QString(),
         {false, false, false, false, true, true, true, true}},
        {E::cricut,
         ProductionAction::cut,
         {F::sharpBladeWarning, F::sharpBladeWarning, F::outdoorUseNotVerified,
          F::dishwasherSafetyNotVerified, F::microwaveSafetyNotVerified},
         QString(),
         {true, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.machine).toStdString());
        EXPECT_EQ(sampletemplate::action(c.machine), c.action);
        EXPECT_EQ(sampletemplate::documentSafetyFlags(c.machine), c.flags);
        EXPECT_EQ(sampletemplate::productionSteps(c.machine, QStringLiteral("oak"))[3].safetyWarning,
                  c.stepFourWarning);
        const TemplateMachineSettings s = sampletemplate::machineSettings(c.machine, QStringLiteral("oak"));
        const std::array<QString, 8> texts = {s.bladeType,     s.engravingPower,         s.engravingSpeed,
                                              s.laserPasses,   s.sublimationTemperature, s.pressingTime,
                                              s.pressureLevel, s.printerSettings};
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(!texts[i].isEmpty(), c.filled[i]) << "setting " << i;
        // Every machine in these cases requires a test cut.
        EXPECT_TRUE(s.testCutRequired);
    }
}

TEST(TemplateSampleTest, FiguresFollowTheTemplateNumber) {
    struct Case {
        qint64 number;
        CraftSkillLevel skill;
        const char* potential;
        const char* material;
        qint64 minutes;
        const char* retail;
        const char* totalProductionCost;
    };
    // Numbers 500 and 0 both give a beginner level at 35 minutes, but with different potential and
    // prices, while 3 gives an advanced level at 65 minutes. At 35 minutes each total is the
    // material cost plus 29.18333…, so 18 + 29.18333… = 47.18333…, and at 65 minutes 14 +
    // 43.18333… gives 57.18333….
    const Case cases[] = {
        {500, CraftSkillLevel::beginner, "medium", "18", 35, "66", "47.183333333333333333333333333333333333"},
        {0, CraftSkillLevel::beginner, "high", "8", 35, "38", "37.183333333333333333333333333333333333"},
        {3, CraftSkillLevel::advanced, "high", "14", 65, "59", "57.183333333333333333333333333333333332"},
    };
    // One master is reused across the cases with only its number changed. It is given no machine
    // text or material, so the defaults checked below apply.
    TemplateMasterRecord master;
    master.templateId = QStringLiteral("FHWL-500");
    master.categoryRawValue = QStringLiteral("Home Decor"); // without its accent: reads as Specialty Crafts
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        master.templateNumber = c.number;
        const CraftTemplate t = TemplateLibrarySeeder::detailedTemplate(master);
        EXPECT_EQ(t.skillLevel(), c.skill);
        EXPECT_EQ(t.commercialPotentialRawValue, QString::fromLatin1(c.potential));
        EXPECT_EQ(t.estimatedMaterialCost, dec(c.material));
        EXPECT_EQ(t.estimatedCompletionMinutes, c.minutes);
        EXPECT_EQ(t.suggestedRetailPrice, dec(c.retail));
        const DetailedCraftTemplateContent content = t.content();
        EXPECT_EQ(content.pricing.totalProductionCost.toString(), QString::fromLatin1(c.totalProductionCost));
        // The unaccented text is stored as Specialty Crafts, the category it is counted under.
        EXPECT_EQ(t.categoryRawValue, QStringLiteral("Specialty Crafts"));
        EXPECT_EQ(t.primaryOccasion, QStringLiteral("premium gifting"));
        EXPECT_EQ(content.colorPalette.primaryColor.name, QStringLiteral("Navy"));
        // An empty machine text is a Cricut; an empty material is used as it stands.
        EXPECT_EQ(content.tools.front().toolCategory, CraftEquipmentCategory::cricut);
        // The empty material leaves just the trailing space, both in "scrap " and in the listing
        // title.
        EXPECT_EQ(content.productionSteps[2].materialsUsed, std::vector<QString>{QStringLiteral("scrap ")});
        EXPECT_EQ(content.productListing.productListingTitle, QStringLiteral("Personalized "));
    }
}

} // namespace
