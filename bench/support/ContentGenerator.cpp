/*
 * Builds a fully populated DetailedCraftTemplateContent whose texts and a few prices depend on an
 * integer seed. Three local helpers do the work: one makes numbered sentence-long texts, one makes
 * lists of numbered short words, and one makes Decimal amounts from whole units and cents.
 * generateContent fills every section in turn from these helpers. The sections are positional
 * brace lists, so each value's place decides which member it sets. Apart from the ids returned by
 * newEntryId, the same seed always gives the same document.
 */
#include "support/ContentGenerator.h"

namespace tallowmere::bench {

namespace {

// The index fills %2 and the seed fills %3, so sentence("Shape", 4, 0) gives "Shape 0 for template
// 4: keep the layout…". Texts from the same subject differ only by index, which is why callers
// pass different indices for repeated subjects.
QString sentence(const char* subject, int seed, int index) {
    return QStringLiteral("%1 %2 for template %3: keep the layout balanced, the text readable and the "
                          "finish clean before packing.")
        .arg(QLatin1String(subject))
        .arg(index)
        .arg(seed);
}

// Returns count entries of the form subject seed-index. For example, words("Color", 7, 3) gives
// "Color 7-0", "Color 7-1" and "Color 7-2", and a count of zero or less gives an empty list.
std::vector<QString> words(const char* subject, int seed, int count) {
    std::vector<QString> list;
    for (int i = 0; i < count; ++i)
        list.push_back(QStringLiteral("%1 %2-%3").arg(QLatin1String(subject)).arg(seed).arg(i));
    return list;
}

// The first argument is whole units, not the generator seed. The value is built as an exact count
// of hundredths and then divided, so money(9, 50) becomes 950 / 100 = 9.50 and money(0, 25)
// becomes 0.25.
Decimal money(int seed, int cents) {
    return Decimal(seed * 100 + cents) / Decimal(100);
}

} // namespace

DetailedCraftTemplateContent generateContent(int seed) {
    DetailedCraftTemplateContent content;
    // The two overview sentences differ only by index and are joined with a single space.
    content.overview = sentence("Overview", seed, 0) + u' ' + sentence("Overview", seed, 1);
    // The values are positional, so the plain 3, the three colour words and "Modern" each land on
    // a fixed member. Reordering this list changes which member gets which value.
    content.finishedDesign = {sentence("Shape", seed, 0),
                              sentence("Layout", seed, 0),
                              sentence("Text", seed, 0),
                              sentence("Decor", seed, 0),
                              3,
                              words("Color", seed, 3),
                              QStringLiteral("Modern"),
                              sentence("Proportion", seed, 0),
                              sentence("Front", seed, 0),
                              sentence("Side", seed, 0),
                              sentence("Back", seed, 0),
                              sentence("Mockup", seed, 0)};
    // Three fields, each with its own id. Their last member, i + 1, numbers them 1 to 3, and all
    // three use the same type and pattern string.
    for (int i = 0; i < 3; ++i)
        content.personalizationFields.push_back(
            {newEntryId(), QStringLiteral("Field %1").arg(i), PersonalizationFieldType::firstName,
             QStringLiteral("Example"), QString(), true, 32, words("Allowed", seed, 2),
             QStringLiteral("^[A-Za-z0-9 &'.-]{1,32}$"), sentence("Help", seed, i), i + 1});
    // All dimension figures are fixed amounts, so the seed reaches only the closing text.
    content.dimensions = {money(12, 0), money(9, 50), money(0, 25), money(8, 0),
                          money(6, 0),  money(24, 0), money(18, 0), sentence("Sizes", seed, 0)};
    // seed % 9 * 2 + 8 stays between 8 and 24 in even steps for a non-negative seed. For example,
    // seed 5 gives 5 * 2 + 8 = 18.00. The same figure is also the first pricing amount.
    for (int i = 0; i < 2; ++i)
        content.materials.push_back(
            {newEntryId(), QStringLiteral("Material %1").arg(i), money(1, 50), QStringLiteral("sheet"),
             QStringLiteral("12 x 12 in"), QStringLiteral("1/8 in"), QStringLiteral("matte"),
             money(seed % 9 * 2 + 8, 0), words("Substitute", seed, 2), true, sentence("Supplier", seed, i),
             QString(), QStringLiteral("LIB-%1-MAT").arg(seed)});
    // Both tools carry the same two safety flags, which also appear in the document-wide
    // safetyFlags list below.
    for (int i = 0; i < 2; ++i)
        content.tools.push_back(
            {newEntryId(),
             QStringLiteral("Tool %1").arg(i),
             CraftEquipmentCategory::cricut,
             QStringLiteral("Required"),
             sentence("Purpose", seed, i),
             QStringLiteral("desktop cutter"),
             {TemplateSafetyFlag::sharpBladeWarning, TemplateSafetyFlag::electricalEquipment},
             words("Alternative", seed, 2),
             sentence("Setup", seed, i)});
    // The money(0, 0) amount is zero, and the numbering member i + 1 runs 1 and 2.
    for (int i = 0; i < 2; ++i)
        content.designComponents.push_back(
            {newEntryId(), QStringLiteral("Component %1").arg(i), QStringLiteral("rectangle"), money(9, 50),
             money(2, 0), money(0, 0), QStringLiteral("vinyl"), i + 1, QStringLiteral("Sage"),
             sentence("Placement", seed, i), QStringLiteral("centered"), ProductionAction::cut,
             QStringLiteral("through cut"), QString(), QString(), QString(), sentence("Assembly", seed, i)});
    content.textGuidance = {sentence("Wording", seed, 0),     sentence("Wording", seed, 1),
                            sentence("Wording", seed, 2),     QStringLiteral("bold serif"),
                            QStringLiteral("script"),         sentence("Pairing", seed, 0),
                            sentence("Readability", seed, 0), money(0, 75),
                            sentence("Spacing", seed, 0),     sentence("Layout rules", seed, 0),
                            sentence("Long names", seed, 0),  sentence("Dates", seed, 0),
                            words("Warning", seed, 5)};
    // One colour value is copied into all seven single palette slots and into the two-element list
    // at the end.
    const TemplateColorValue sage{QStringLiteral("Sage"), QStringLiteral("#7D927D"),
                                  QStringLiteral("125,146,125")};
    content.colorPalette = {sage, sage, sage, sage, sage, sage, sage, {sage, sage}};
    // Seven steps are numbered 1 to 7 in both their number and their title. Their fifth member, 5
    // + i, rises from 5 to 11.
    for (int i = 0; i < 7; ++i)
        content.productionSteps.push_back(
            {newEntryId(), i + 1, QStringLiteral("Step %1").arg(i + 1), sentence("Instruction", seed, i),
             5 + i, words("Tool", seed, 2), words("Material", seed, 2), sentence("Safety", seed, i),
             sentence("Check", seed, i), QString(), QString(), sentence("Tip", seed, i)});
    content.machineSettings.push_back({newEntryId(), CraftEquipmentCategory::cricut, QStringLiteral("vinyl"),
                                       QStringLiteral("fine-point blade"), QStringLiteral("default"),
                                       QStringLiteral("default"), QStringLiteral("1"),
                                       QStringLiteral("Premium Vinyl"), QString(), QString(), QString(),
                                       QString(), QString(), QString(), QString(), true,
                                       sentence("Scrap test", seed, 0), sentence("Disclaimer", seed, 0)});
    content.assembly = {words("Stage", seed, 4),        words("Layer", seed, 3),
                        sentence("Alignment", seed, 0), sentence("Adhesive", seed, 0),
                        sentence("Spacing", seed, 1),   sentence("Fastening", seed, 0),
                        sentence("Drying", seed, 0),    sentence("Curing", seed, 0),
                        words("Mistake", seed, 3),      sentence("Correction", seed, 0)};
    content.safetyFlags = {TemplateSafetyFlag::sharpBladeWarning, TemplateSafetyFlag::electricalEquipment,
                           TemplateSafetyFlag::outdoorUseNotVerified, TemplateSafetyFlag::chokingHazard};
    // Ten checks are made, and the expression i < 9 sets the fourth member to true for checks 0 to
    // 8 and to false for check 9 only.
    for (int i = 0; i < 10; ++i)
        content.qualityChecklist.push_back(
            {newEntryId(), QStringLiteral("Check %1").arg(i), sentence("Passing", seed, i), i < 9, false});
    for (int i = 0; i < 5; ++i)
        content.troubleshooting.push_back({newEntryId(), sentence("Problem", seed, i),
                                           sentence("Cause", seed, i), sentence("Correction", seed, i),
                                           sentence("Prevention", seed, i)});
    content.beginnerVersion = sentence("Beginner", seed, 0);
    content.advancedVersion = sentence("Advanced", seed, 0);
    for (int i = 0; i < 5; ++i)
        content.variations.push_back({newEntryId(), QStringLiteral("Variation %1").arg(i),
                                      QStringLiteral("realtors"), QStringLiteral("closing"),
                                      QStringLiteral("acrylic"), QStringLiteral("laser engraving"),
                                      words("Changed", seed, 2), sentence("Pricing", seed, i),
                                      sentence("Production", seed, i), sentence("Variation", seed, i)});
    // Only the first and third amounts depend on the seed. For seed 7, they are 7 * 2 + 8 = 22.00
    // and 35 + 2 * 10 = 55.00. The third ranges from 35 to 75 for a non-negative seed. Decimal(23)
    // / Decimal(9) is the one amount not built through money, so its digits depend on how Decimal
    // divides.
    content.pricing = {money(seed % 9 * 2 + 8, 0),
                       money(3, 0),
                       money(35 + seed % 5 * 10, 0),
                       money(28, 0),
                       money(2, 0),
                       money(1, 35),
                       money(2, 50),
                       money(4, 0),
                       money(42, 85),
                       money(45, 0),
                       money(2, 15),
                       Decimal(23) / Decimal(9),
                       money(62, 13),
                       money(56, 25),
                       money(53, 56)};
    content.packaging = {words("Packing", seed, 3),
                         sentence("Protection", seed, 0),
                         sentence("Presentation", seed, 0),
                         sentence("Mailer", seed, 0),
                         sentence("Fragile", seed, 0),
                         sentence("Moisture", seed, 0),
                         sentence("Care", seed, 0),
                         money(14, 0),
                         money(11, 0),
                         money(2, 0),
                         money(1, 80),
                         ShippingDifficulty::moderate};
    content.productListing = {sentence("Title", seed, 0),
                              sentence("Short", seed, 0),
                              sentence("Full", seed, 0) + u' ' + sentence("Full", seed, 1),
                              words("Bullet", seed, 5),
                              sentence("Personalize", seed, 0),
                              sentence("Care", seed, 1),
                              sentence("Processing", seed, 0),
                              sentence("Disclaimer", seed, 1),
                              words("keyword", seed, 10),
                              words("tag", seed, 10)};
    content.socialMedia = {sentence("Instagram", seed, 0), sentence("Facebook", seed, 0),
                           sentence("Pin", seed, 0),       sentence("Pin text", seed, 0),
                           sentence("Hook", seed, 0),      sentence("Scenes", seed, 0),
                           words("#tag", seed, 5)};
    content.mockupPrompt = {
        sentence("Craft", seed, 0),   sentence("Materials", seed, 0), QStringLiteral("Sage"),
        sentence("Details", seed, 0), sentence("Setting", seed, 0),   sentence("Light", seed, 0),
        sentence("Angle", seed, 0),   sentence("Styling", seed, 0),   sentence("Backdrop", seed, 0),
        sentence("Scale", seed, 0),   sentence("Photo", seed, 0),     sentence("Negative", seed, 0),
        QStringLiteral("4:3")};
    content.editableDesignPrompt = {sentence("Canvas", seed, 0),
                                    words("Shape", seed, 3),
                                    sentence("Hierarchy", seed, 0),
                                    words("Layer", seed, 3),
                                    sentence("Borders", seed, 0),
                                    words("Icon", seed, 3),
                                    sentence("Spacing", seed, 2),
                                    sentence("Cut lines", seed, 0),
                                    sentence("Score lines", seed, 0),
                                    sentence("Engraving", seed, 0),
                                    sentence("Print area", seed, 0),
                                    sentence("Bleed", seed, 0),
                                    true,
                                    {TemplateDigitalFileType::svg, TemplateDigitalFileType::png,
                                     TemplateDigitalFileType::pdf, TemplateDigitalFileType::cutReady},
                                    sentence("Editable", seed, 0),
                                    sentence("Grouping", seed, 0)};
    // One file record is added per listed type, in list order. Passing the enum's integer value as
    // the sentence index gives each export text a different number.
    for (TemplateDigitalFileType type : {TemplateDigitalFileType::svg, TemplateDigitalFileType::png,
                                         TemplateDigitalFileType::pdf, TemplateDigitalFileType::cutReady})
        content.digitalFiles.push_back(
            {newEntryId(), type, true, QString(), sentence("Export", seed, int(type))});
    return content;
}

} // namespace tallowmere::bench
