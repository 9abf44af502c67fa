/*
 * Builds the production and quality pieces of the sample detailed template. Steps and machine
 * settings depend on the machine category and the material passed in. Settings that do not apply
 * to the machine are left as empty strings through onlyFor. The safety list reuses safetyFlags
 * from the design side and adds general flags. Assembly notes, the checklist, the troubleshooting
 * table, the version notes and the variations are fixed content turned into records, and each list
 * entry takes its id from newEntryId.
 */
#include "services/library/TemplateSampleParts.h"

namespace tallowmere::sampletemplate {

namespace {

// An empty string marks a setting or warning that does not apply to this machine.
QString onlyFor(bool applies, const char* text) {
    return applies ? QString::fromUtf8(text) : QString();
}

} // namespace

// Seven steps numbered 1 to 7 in table order, with estimates of 5, 5, 8, 18, 8, 10 and 6 minutes,
// 60 in total.
std::vector<TemplateProductionStep> productionSteps(CraftEquipmentCategory machine, const QString& material) {
    // The machine's raw value becomes the tool name on the scrap-test and production steps.
    const QString machineName = rawValue(machine);
    // Titles and texts are C strings converted when each step is built. Tool, materials and
    // warning are QStrings because they can depend on this call's inputs.
    struct Step {
        const char* title;
        const char* instruction;
        qint64 minutes;
        QString tool;
        std::vector<QString> materials;
        QString safetyWarning;
        const char* qualityCheck;
        const char* tip;
    };
    // The table is not static because its entries take this call's material and machine. The scrap
    // step lists the material prefixed with "scrap ", the final inspection lists no material, and
    // only a laser cutter gets a safety warning on the production step.
    const Step steps[] = {
        {"Prepare workspace",
         "Clear the work surface, gather materials, and confirm the approved personalization.",
         5,
         QStringLiteral("measuring tools"),
         {material},
         QStringLiteral("Keep sharp tools capped until needed."),
         "All customer spelling is visible on the work order.",
         "Print or display the proof beside the workspace."},
        {"Measure and size",
         "Set the canvas to the listed finished dimensions and verify safe margins.",
         5,
         QStringLiteral("ruler"),
         {material},
         QString(),
         "Artwork fits within the finished size.",
         "Use center marks for easier alignment."},
        {"Run scrap test",
         "Test the machine settings on scrap material before producing the final piece.",
         8,
         machineName,
         {QStringLiteral("scrap ") + material},
         QStringLiteral("Machine settings are starting recommendations only."),
         "Test piece cuts, prints, presses, or engraves cleanly.",
         "Save successful settings in the order notes."},
        {"Produce design",
         "Cut, print, engrave, press, or assemble the approved design using the tested settings.",
         18,
         machineName,
         {material},
         onlyFor(machine == CraftEquipmentCategory::laserCutter, "Use ventilation and laser-safe workflow."),
         "Edges are clean and colors match the proof.",
         "Pause before irreversible steps and compare to proof."},
        {"Weed, trim, or clean",
         "Remove extra material, trim edges, or clean residue before final assembly.",
         8,
         QStringLiteral("hand tools"),
         {material},
         QStringLiteral("Use care with sharp tools."),
         "No stray marks, bubbles, wrinkles, or loose fibers remain.",
         "Good lighting catches small flaws early."},
        {"Assemble and align",
         "Align layers from the center outward and apply adhesive, heat, or pressure as appropriate.",
         10,
         QStringLiteral("measuring tools"),
         {material},
         QStringLiteral("Avoid heat or adhesive contact with skin."),
         "Text is straight and spacing is even.",
         "Use hinge tape for vinyl layers."},
        {"Final quality inspection",
         "Check personalization, dimensions, color, attachment, packaging readiness, and safety notes.",
         6,
         QStringLiteral("checklist"),
         {},
         QString(),
         "All quality checklist items pass before packaging.",
         "Photograph the finished item for records."},
    };
    std::vector<TemplateProductionStep> result;
    // Pre-incremented below, so numbering starts at 1.
    qint64 number = 0;
    for (const Step& step : steps) {
        // Each step lists exactly one tool, and image and video references stay empty.
        result.push_back(TemplateProductionStep{
            .id = newEntryId(),
            .stepNumber = ++number,
            .title = QString::fromUtf8(step.title),
            .instruction = QString::fromUtf8(step.instruction),
            .estimatedMinutes = step.minutes,
            .toolsUsed = {step.tool},
            .materialsUsed = step.materials,
            .safetyWarning = step.safetyWarning,
            .qualityCheck = QString::fromUtf8(step.qualityCheck),
            .imageReference = QString(),
            .videoReference = QString(),
            .optionalTip = QString::fromUtf8(step.tip),
        });
    }
    return result;
}

// Sublimation counts as both pressing and printing. A sublimation printer therefore gets
// temperature, pressing time, pressure and printer settings, a heat press only pressing time and
// pressure, and a standard printer only printer settings. A laser cutter gets the three laser
// fields, a cricut only the blade type, and any other machine just the shared cut and material
// text.
TemplateMachineSettings machineSettings(CraftEquipmentCategory machine, const QString& material) {
    using E = CraftEquipmentCategory;
    const bool laser = machine == E::laserCutter;
    const bool sublimation = machine == E::sublimationPrinter;
    const bool pressing = machine == E::heatPress || sublimation;
    const bool printing = machine == E::standardPrinter || sublimation;
    // A scrap test is marked required for every machine, and the disclaimer repeats the scrap-test
    // instruction.
    return TemplateMachineSettings{
        .id = newEntryId(),
        .machineType = machine,
        .materialType = material,
        .bladeType = onlyFor(machine == E::cricut, "fine-point or material-appropriate blade"),
        .cutPressure = QStringLiteral("start with manufacturer material setting"),
        .cutSpeed = QStringLiteral("normal to slow for detailed work"),
        .passes = QStringLiteral("1 test pass, add passes only after scrap test"),
        .materialSetting = QStringLiteral("starting recommendation; verify on scrap"),
        .engravingPower = onlyFor(laser, "manufacturer starting range"),
        .engravingSpeed = onlyFor(laser, "manufacturer starting range"),
        .laserPasses = onlyFor(laser, "one pass, test first"),
        .sublimationTemperature = onlyFor(sublimation, "manufacturer blank guidance"),
        .pressingTime = onlyFor(pressing, "manufacturer blank guidance"),
        .pressureLevel = onlyFor(pressing, "medium starting pressure"),
        .printerSettings = onlyFor(printing, "best quality, correct paper profile"),
        .testCutRequired = true,
        .scrapTestInstructions =
            QStringLiteral("Always test on scrap material before producing the final project."),
        .manufacturerDisclaimer =
            QStringLiteral("Machine settings are starting recommendations only. Always test "
                           "on scrap material before producing the final project."),
    };
}

// Fixed assembly guidance for every template; its 0.25 inch edge spacing matches the margin in the
// long-name rule of the text guidance.
TemplateAssemblyInstructions assembly() {
    return TemplateAssemblyInstructions{
        .assemblyOrder = {QStringLiteral("Prepare blank"), QStringLiteral("Apply or produce main design"),
                          QStringLiteral("Align accent layer"), QStringLiteral("Inspect"),
                          QStringLiteral("Package")},
        .layerOrder = {QStringLiteral("background"), QStringLiteral("main personalization"),
                       QStringLiteral("accent")},
        .alignmentMethod = QStringLiteral("Use center marks and a grid ruler."),
        .adhesivePlacement = QStringLiteral("Apply only behind solid areas."),
        .spacingRequirements = QStringLiteral("Keep at least 0.25 inch from finished edges."),
        .fasteningMethod = QStringLiteral("Project appropriate adhesive or heat application."),
        .dryingRequirements = QStringLiteral("Allow adhesive or paint to cure before packaging."),
        .curingRequirements = QStringLiteral("Follow material manufacturer guidance."),
        .commonAssemblyMistakes = {QStringLiteral("Rushing alignment"),
                                   QStringLiteral("Using too much adhesive"),
                                   QStringLiteral("Skipping scrap test")},
        .misalignmentCorrection = QStringLiteral(
            "Stop before full pressure is applied, lift carefully, and realign from center marks."),
    };
}

// The four added flags mark outdoor, dishwasher and microwave safety as not verified, along with a
// sharp blade warning. Flags are appended without removing duplicates, so a sewing machine or
// cricut list carries the sharp blade warning twice. A laser cutter gives three machine flags plus
// four, seven in all.
std::vector<TemplateSafetyFlag> documentSafetyFlags(CraftEquipmentCategory machine) {
    std::vector<TemplateSafetyFlag> flags = safetyFlags(machine);
    flags.insert(flags.end(),
                 {TemplateSafetyFlag::sharpBladeWarning, TemplateSafetyFlag::outdoorUseNotVerified,
                  TemplateSafetyFlag::dishwasherSafetyNotVerified,
                  TemplateSafetyFlag::microwaveSafetyNotVerified});
    return flags;
}

// Ten checks, all required except "No visible glue"; each item starts uncompleted.
std::vector<TemplateQualityChecklistItem> qualityChecklist() {
    struct Check {
        const char* title;
        const char* details;
        bool required;
    };
    // The table is static because every entry is a literal.
    static const Check checks[] = {
        {"Correct spelling", "Personalized wording matches the approved proof.", true},
        {"Correct personalization", "Names, dates, colors, and options match the order.", true},
        {"Accurate dimensions", "Finished item is within the approved size.", true},
        {"Straight alignment", "Main text and accents are visibly aligned.", true},
        {"Secure attachment", "Vinyl, adhesive, stitches, or assembled parts are secure.", true},
        {"Clean edges", "No ragged edges or excess material remain.", true},
        {"Correct colors", "Colors match the proof or approved substitutions.", true},
        {"No visible glue", "Adhesive is hidden or cleaned.", false},
        {"No wrinkles or bubbles", "Applied layers are smooth.", true},
        {"Packaging readiness", "Care card and protective packaging are ready.", true},
    };
    std::vector<TemplateQualityChecklistItem> items;
    for (const Check& check : checks)
        items.push_back(TemplateQualityChecklistItem{.id = newEntryId(),
                                                     .title = QString::fromUtf8(check.title),
                                                     .details = QString::fromUtf8(check.details),
                                                     .isRequired = check.required,
                                                     .isCompleted = false});
    return items;
}

std::vector<TemplateTroubleshootingRecord> troubleshooting() {
    // Each row holds the problem, likely cause, correction and prevention, in the column order
    // read below.
    static const char* const rows[][4] = {
        {"Vinyl does not lift cleanly.", "Cut pressure or blade depth is incorrect.",
         "Adjust setting and recut the affected layer.", "Run a scrap test before final cutting."},
        {"Text looks too small to weed.", "Font is thin or design was scaled down.",
         "Increase font size or simplify the font.", "Check minimum text size before proofing."},
        {"Layers are misaligned.", "No center marks or hinge method used.",
         "Lift before full pressure and realign.", "Use center marks and apply from one edge."},
        {"Colors do not match proof.", "Material substitution was not reviewed.",
         "Confirm replacement color with customer if visible.",
         "Keep approved color names with the work order."},
        {"Adhesive or finish marks show.", "Too much adhesive or handling before cure.",
         "Clean if material allows or remake the layer.", "Use thin adhesive and allow curing time."},
    };
    std::vector<TemplateTroubleshootingRecord> records;
    // One record per row, five in all.
    for (const auto& row : rows)
        records.push_back(TemplateTroubleshootingRecord{.id = newEntryId(),
                                                        .problem = QString::fromUtf8(row[0]),
                                                        .likelyCause = QString::fromUtf8(row[1]),
                                                        .correction = QString::fromUtf8(row[2]),
                                                        .prevention = QString::fromUtf8(row[3])});
    return records;
}

// Fixed advice text describing how to simplify the build.
QString beginnerVersion() {
    return QStringLiteral(
        "Simplify by using one material, one color, larger text, and fewer accent details.");
}

QString advancedVersion() {
    return QStringLiteral(
        "Upgrade with premium material, layered depth, gift packaging, batch production notes, "
        "and optional matching mini products.");
}

// Five fixed variations, from a mini gift to a beginner kit, each naming the components it
// changes.
std::vector<TemplateProductVariation> variations() {
    struct Variation {
        const char* title;
        const char* customer;
        const char* occasion;
        const char* material;
        const char* method;
        std::vector<QString> changed;
        const char* pricing;
        const char* production;
        const char* description;
    };
    const Variation rows[] = {
        {"Mini gift version",
         "gift buyers",
         "thank you",
         "smaller blank",
         "same method with fewer layers",
         {QStringLiteral("size"), QStringLiteral("packaging")},
         "Lower retail price with faster production.",
         "Shorter cut or assembly time.",
         "A smaller giftable version for lower-budget orders."},
        {"Premium layered version",
         "premium customers",
         "milestone gift",
         "acrylic or wood upgrade",
         "layered assembly",
         {QStringLiteral("material"), QStringLiteral("accent layer"), QStringLiteral("packaging")},
         "Higher retail price and margin.",
         "Adds assembly and proof time.",
         "A more polished version with richer materials."},
        {"Event set",
         "event planners",
         "party or wedding",
         "batch-friendly blanks",
         "batch cutting",
         {QStringLiteral("quantity"), QStringLiteral("layout")},
         "Wholesale-style quantity pricing.",
         "More efficient batch production.",
         "A coordinated set for multiple tables, gifts, or guests."},
        {"Business branded version",
         "small businesses",
         "market display",
         "brand-color material",
         "print-then-cut or vinyl",
         {QStringLiteral("business name"), QStringLiteral("brand colors"), QStringLiteral("QR option")},
         "Add design setup fee.",
         "Requires brand proof approval.",
         "A shop-ready version for business buyers."},
        {"Beginner kit version",
         "DIY crafters",
         "craft night",
         "precut kit pieces",
         "guided assembly",
         {QStringLiteral("instructions"), QStringLiteral("tool list"), QStringLiteral("packaging")},
         "Can be sold as a kit.",
         "More packaging time, less finished assembly.",
         "A kit format that keeps production flexible."},
    };
    std::vector<TemplateProductVariation> result;
    // Fields copy one to one from the row; only the id is generated.
    for (const Variation& row : rows)
        result.push_back(TemplateProductVariation{.id = newEntryId(),
                                                  .variationTitle = QString::fromUtf8(row.title),
                                                  .targetCustomer = QString::fromUtf8(row.customer),
                                                  .occasion = QString::fromUtf8(row.occasion),
                                                  .alternateMaterial = QString::fromUtf8(row.material),
                                                  .alternateMethod = QString::fromUtf8(row.method),
                                                  .changedComponents = row.changed,
                                                  .pricingImpact = QString::fromUtf8(row.pricing),
                                                  .productionImpact = QString::fromUtf8(row.production),
                                                  .description = QString::fromUtf8(row.description)});
    return result;
}

} // namespace tallowmere::sampletemplate
