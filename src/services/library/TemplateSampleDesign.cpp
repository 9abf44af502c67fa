/*
 * Builds the design-side pieces of the sample detailed template from a master record, its machine
 * category and its color palette. Free-text machine descriptions are mapped to an equipment
 * category by keyword, and that category then picks the production action, safety flags and tool
 * entry. The master's category picks one of three palettes. The palette's color names and hex
 * values then flow into the finished-design description, the personalization fields and the design
 * components. Everything else is fixed text or fixed numbers, built as new values on each call.
 */
#include "services/library/TemplateSampleParts.h"

namespace tallowmere::sampletemplate {

namespace {

// Wraps three UTF-8 literals into one color value; the rgb text is stored as given and is not
// compared with the hex text.
TemplateColorValue color(const char* name, const char* hex, const char* rgb) {
    return TemplateColorValue{
        .name = QString::fromUtf8(name), .hex = QString::fromUtf8(hex), .rgb = QString::fromUtf8(rgb)};
}

// The order is primary, secondary, accent. Both the finished design's recommended colors and the
// color field's allowed values take this list.
std::vector<QString> colorNames(const TemplateColorPalette& palette) {
    return {palette.primaryColor.name, palette.secondaryColor.name, palette.accentColor.name};
}

} // namespace

// Maps free text to a machine using the first table entry whose keyword appears in the lower-cased
// text, so the table order settles overlaps.
CraftEquipmentCategory equipment(const QString& machineOrMethod) {
    struct Rule {
        const char* contains;
        CraftEquipmentCategory machine;
    };
    // Example: "Sublimation heat press" contains both "sublimation" and "heat", and the earlier
    // sublimation row wins. "Print then cut" matches "print" and gives the standard printer, and
    // "Vinyl labels" reaches the "label" row and gives the vinyl cutter.
    static const Rule rules[] = {
        {"laser", CraftEquipmentCategory::laserCutter},
        {"sublimation", CraftEquipmentCategory::sublimationPrinter},
        {"heat", CraftEquipmentCategory::heatPress},
        {"embroidery", CraftEquipmentCategory::embroideryMachine},
        {"sewing", CraftEquipmentCategory::sewingMachine},
        {"print", CraftEquipmentCategory::standardPrinter},
        {"wood", CraftEquipmentCategory::woodworkingTools},
        {"label", CraftEquipmentCategory::vinylCutter},
    };
    const QString text = machineOrMethod.toLower();
    for (const Rule& rule : rules)
        if (text.contains(QLatin1String(rule.contains)))
            return rule.machine;
    // Text with no keyword, such as a plain vinyl cutting method or an empty string, falls back to
    // cricut.
    return CraftEquipmentCategory::cricut;
}

// Heat press, vinyl cutter, cricut and every other machine not listed fall through the default to
// cut.
ProductionAction action(CraftEquipmentCategory machine) {
    switch (machine) {
    case CraftEquipmentCategory::laserCutter:
        return ProductionAction::engrave;
    case CraftEquipmentCategory::sublimationPrinter:
    case CraftEquipmentCategory::standardPrinter:
        return ProductionAction::print;
    case CraftEquipmentCategory::sewingMachine:
        return ProductionAction::sew;
    case CraftEquipmentCategory::embroideryMachine:
        return ProductionAction::embroider;
    case CraftEquipmentCategory::woodworkingTools:
        return ProductionAction::paint;
    default:
        return ProductionAction::cut;
    }
}

// Flags for the main tool entry; documentSafetyFlags appends more to this same list. Machines not
// listed, such as cricut and vinyl cutter, get only the sharp blade warning.
std::vector<TemplateSafetyFlag> safetyFlags(CraftEquipmentCategory machine) {
    using F = TemplateSafetyFlag;
    switch (machine) {
    case CraftEquipmentCategory::laserCutter:
        return {F::laserSafetyRequired, F::ventilationRequired, F::protectiveEyewearRequired};
    case CraftEquipmentCategory::sublimationPrinter:
    case CraftEquipmentCategory::heatPress:
        return {F::heatProtectionRequired, F::ventilationRequired};
    case CraftEquipmentCategory::sewingMachine:
    case CraftEquipmentCategory::embroideryMachine:
        return {F::sharpBladeWarning, F::electricalEquipment};
    default:
        return {F::sharpBladeWarning};
    }
}

// Spreads skill levels over template numbers by remainder. Number 1 gives confident beginner, 2
// intermediate, 3 advanced, and 4 and 500 beginner. A negative number leaves a negative remainder
// in C++ and lands on advanced.
CraftSkillLevel skillLevel(qint64 templateNumber) {
    switch (templateNumber % 4) {
    case 0:
        return CraftSkillLevel::beginner;
    case 1:
        return CraftSkillLevel::confidentBeginner;
    case 2:
        return CraftSkillLevel::intermediate;
    default:
        return CraftSkillLevel::advanced;
    }
}

// Three palettes cover all categories: home decor with organization labels, holidays with parties,
// and one shared default for the rest.
TemplateColorPalette palette(CraftTemplateCategory category) {
    // Each returned palette receives this same two-color black and white version, rebuilt on every
    // call.
    const std::vector<TemplateColorValue> blackAndWhite = {color("Black", "#000000", "0,0,0"),
                                                           color("White", "#FFFFFF", "255,255,255")};
    switch (category) {
    case CraftTemplateCategory::homeDecor:
    case CraftTemplateCategory::organizationLabels:
        return TemplateColorPalette{.primaryColor = color("Sage", "#7D927D", "125,146,125"),
                                    .secondaryColor = color("Warm White", "#F7F4EF", "247,244,239"),
                                    .accentColor = color("Charcoal", "#303236", "48,50,54"),
                                    .backgroundColor = color("Soft Gray", "#EEF0EE", "238,240,238"),
                                    .textColor = color("Charcoal", "#111111", "17,17,17"),
                                    .neutralAlternative = color("Taupe", "#A89F91", "168,159,145"),
                                    .seasonalAlternative = color("Evergreen", "#275342", "39,83,66"),
                                    .blackAndWhiteVersion = blackAndWhite};
    case CraftTemplateCategory::holidaysSeasonal:
    case CraftTemplateCategory::partiesCelebrations:
        return TemplateColorPalette{.primaryColor = color("Cranberry", "#9B2F3F", "155,47,63"),
                                    .secondaryColor = color("Cream", "#FFF3D8", "255,243,216"),
                                    .accentColor = color("Pine", "#1F5A46", "31,90,70"),
                                    .backgroundColor = color("White", "#FFFFFF", "255,255,255"),
                                    .textColor = color("Ink", "#171717", "23,23,23"),
                                    .neutralAlternative = color("Silver", "#C4C7C8", "196,199,200"),
                                    .seasonalAlternative = color("Gold", "#C89B3C", "200,155,60"),
                                    .blackAndWhiteVersion = blackAndWhite};
    default:
        return TemplateColorPalette{.primaryColor = color("Navy", "#1D365C", "29,54,92"),
                                    .secondaryColor = color("Blush", "#E8B8B0", "232,184,176"),
                                    .accentColor = color("Gold", "#C9A24A", "201,162,74"),
                                    .backgroundColor = color("White", "#FFFFFF", "255,255,255"),
                                    .textColor = color("Deep Navy", "#10213D", "16,33,61"),
                                    .neutralAlternative = color("Slate", "#6B7280", "107,114,128"),
                                    .seasonalAlternative = color("Rose", "#B75A68", "183,90,104"),
                                    .blackAndWhiteVersion = blackAndWhite};
    }
}

// Five fixed lines, which textGuidance stores as the commercial safety warnings.
std::vector<QString> commercialWarnings() {
    return {QStringLiteral("Do not use copyrighted quotes."), QStringLiteral("Do not use song lyrics."),
            QStringLiteral("Do not use movie quotes."), QStringLiteral("Do not use brand slogans."),
            QStringLiteral("Do not use sports logos, trademarked characters, or celebrity likenesses.")};
}

// The fixed text begins with a space so it reads as the next sentence after the description; a
// description that already ends in a space would show two spaces.
QString overview(const TemplateMasterRecord& master) {
    return master.oneSentenceDescription +
           QStringLiteral(
               " The finished item is designed for a customer who wants personal details without a "
               "long design consultation. It can be customized with names, dates, colors, and "
               "material choices while keeping production realistic for a small shop.");
}

// Only recommendedColors depends on the input; every other field is the same for all templates.
FinishedDesignDescription finishedDesign(const TemplateColorPalette& palette) {
    return FinishedDesignDescription{
        .shape = QStringLiteral("Balanced rectangular layout with one main personalization area."),
        .layout = QStringLiteral(
            "Primary wording centered, supporting detail below, decorative accent anchored near one corner."),
        .textPlacement = QStringLiteral("Main text centered across the widest safe area."),
        .decorativeElements =
            QStringLiteral("Simple border, small icon accent, and one optional seasonal detail."),
        .numberOfLayers = 3,
        .recommendedColors = colorNames(palette),
        .recommendedStyle = QStringLiteral("Commercially safe modern craft style."),
        .visualProportions = QStringLiteral("70 percent text, 20 percent accent, 10 percent breathing room."),
        .frontAppearance = QStringLiteral("Clean finished front with readable personalization."),
        .sideAppearance = QStringLiteral("Low-profile side view with no bulky layered edges."),
        .backAppearance = QStringLiteral("Plain finished back suitable for label or care card."),
        .mockupNotes = QStringLiteral("Show the item in use with neutral props and no branded objects."),
    };
}

// Three fields in display order 1, 2, 3. The name pattern allows 1 to 32 of the listed characters,
// matching its maximum length, and the date field is optional with no pattern. The color field
// defaults to the primary and secondary names joined by a comma, for example "Sage, Warm White"
// for home decor, and limits choices to the three palette names.
std::vector<TemplatePersonalizationField> personalizationFields(const TemplateColorPalette& palette) {
    return {
        TemplatePersonalizationField{
            .id = QStringLiteral("name"),
            .label = QStringLiteral("Name or Family Name"),
            .fieldType = PersonalizationFieldType::familyName,
            .placeholder = QStringLiteral("The Pell Family"),
            .defaultValue = QStringLiteral("The Pell Family"),
            .required = true,
            .maximumLength = 32,
            .allowedValues = {},
            .validationPattern = QStringLiteral("^[A-Za-z0-9 &'.-]{1,32}$"),
            .helpText = QStringLiteral("Keep spelling exactly as the customer approves it."),
            .displayOrder = 1,
        },
        TemplatePersonalizationField{
            .id = QStringLiteral("date"),
            .label = QStringLiteral("Date or Year"),
            .fieldType = PersonalizationFieldType::date,
            .placeholder = QStringLiteral("July 2026"),
            .defaultValue = QStringLiteral("July 2026"),
            .required = false,
            .maximumLength = 20,
            .allowedValues = {},
            .validationPattern = QString(),
            .helpText = QStringLiteral("Use only when it supports the occasion."),
            .displayOrder = 2,
        },
        TemplatePersonalizationField{
            .id = QStringLiteral("colors"),
            .label = QStringLiteral("Color Palette"),
            .fieldType = PersonalizationFieldType::colors,
            .placeholder = QStringLiteral("sage, white, gold"),
            .defaultValue = palette.primaryColor.name + QStringLiteral(", ") + palette.secondaryColor.name,
            .required = true,
            .maximumLength = 48,
            .allowedValues = colorNames(palette),
            .validationPattern = QString(),
            .helpText = QStringLiteral("Choose colors that contrast enough for readability."),
            .displayOrder = 3,
        },
    };
}

// Every template gets the same 10 by 10 finished size with a depth of 0.25 parsed from text. The
// recommended width runs from 6 to 18 and the height from 6 to 24.
TemplateDimensions dimensions() {
    return TemplateDimensions{
        .finishedWidth = 10,
        .finishedHeight = 10,
        .finishedDepth = *Decimal::fromString("0.25"),
        .recommendedMinimumWidth = 6,
        .recommendedMinimumHeight = 6,
        .recommendedMaximumWidth = 18,
        .recommendedMaximumHeight = 24,
        .alternateSizeNotes =
            QStringLiteral("Scale artwork proportionally and recheck text size before cutting."),
    };
}

// Returns the master's primary material at the given cost plus a fixed tape or adhesive line at
// 2.25. Both SKUs embed the master's display number, so the two items of one template differ only
// by the MAT or TAPE suffix.
std::vector<TemplateMaterialItem> materials(const TemplateMasterRecord& master, const Decimal& materialCost) {
    const QString number = master.displayNumber();
    return {
        TemplateMaterialItem{
            .id = newEntryId(),
            .materialName = master.primaryMaterial,
            .quantity = 1,
            .unit = QStringLiteral("piece"),
            .recommendedSize = QStringLiteral("12 x 12 inches"),
            .recommendedThickness = QStringLiteral("project dependent"),
            .suggestedFinish = QStringLiteral("matte or satin"),
            .estimatedCost = materialCost,
            .acceptableSubstitutes = {QStringLiteral("premium vinyl"), QStringLiteral("painted wood"),
                                      QStringLiteral("cardstock")},
            .required = true,
            .supplierNotes = QStringLiteral("Choose a supplier with consistent color lots."),
            .affiliateProductUrl = QString(),
            .inventorySku = QStringLiteral("LIB-%1-MAT").arg(number),
        },
        TemplateMaterialItem{
            .id = newEntryId(),
            .materialName = QStringLiteral("transfer tape or assembly adhesive"),
            .quantity = 1,
            .unit = QStringLiteral("sheet"),
            .recommendedSize = QStringLiteral("project sized"),
            .recommendedThickness = QStringLiteral("standard"),
            .suggestedFinish = QStringLiteral("clear"),
            .estimatedCost = *Decimal::fromString("2.25"),
            .acceptableSubstitutes = {QStringLiteral("masking transfer tape")},
            .required = true,
            .supplierNotes = QStringLiteral("Use low tack for delicate paper or cardstock."),
            .affiliateProductUrl = QString(),
            .inventorySku = QStringLiteral("LIB-%1-TAPE").arg(number),
        },
    };
}

// The required main tool takes its name from the master's method text, and its category and safety
// flags from the machine. The second item, measuring tools, carries no safety flags.
std::vector<TemplateToolItem> tools(const TemplateMasterRecord& master, CraftEquipmentCategory machine) {
    return {
        TemplateToolItem{
            .id = newEntryId(),
            .toolName = master.recommendedMachineOrMethod,
            .toolCategory = machine,
            .requiredOrOptional = QStringLiteral("required"),
            .purpose = QStringLiteral("Produce the main cut, print, press, engrave, or assembly operation."),
            .recommendedModelType = QStringLiteral("Shop-owned compatible machine"),
            .safetyEquipmentRequired = safetyFlags(machine),
            .alternativeTools = {QStringLiteral("hand tools for small accents")},
            .setupNotes = QStringLiteral("Confirm material settings with a scrap test."),
        },
        TemplateToolItem{
            .id = newEntryId(),
            .toolName = QStringLiteral("measuring tools"),
            .toolCategory = CraftEquipmentCategory::measuringTools,
            .requiredOrOptional = QStringLiteral("required"),
            .purpose = QStringLiteral("Confirm finished size and alignment."),
            .recommendedModelType = QStringLiteral("ruler and grid mat"),
            .safetyEquipmentRequired = {},
            .alternativeTools = {QStringLiteral("quilting ruler")},
            .setupNotes = QStringLiteral("Measure before and after production."),
        },
    };
}

// Component ids are fixed strings rather than values from newEntryId, so every template gets the
// same two component ids.
std::vector<TemplateDesignComponent> designComponents(const TemplateMasterRecord& master,
                                                      CraftEquipmentCategory machine,
                                                      const TemplateColorPalette& palette) {
    // Computed once so both components carry the same production action.
    const ProductionAction productionAction = action(machine);
    // The main text uses the palette's text color hex and sits on layer 1. The border uses the
    // primary hex on layer 2, and its 9.5 square fits inside the 10 by 10 finished size from
    // dimensions.
    return {
        TemplateDesignComponent{
            .id = QStringLiteral("component-main"),
            .componentName = QStringLiteral("Main personalization"),
            .shape = QStringLiteral("editable text"),
            .width = 8,
            .height = 2,
            .depth = 0,
            .material = master.primaryMaterial,
            .layerNumber = 1,
            .recommendedColor = palette.textColor.hex,
            .placement = QStringLiteral("center"),
            .alignment = QStringLiteral("middle"),
            .productionAction = productionAction,
            .cutLineType = QStringLiteral("cut"),
            .scoreLineType = QString(),
            .engravingArea = QString(),
            .printArea = QStringLiteral("safe center"),
            .assemblyNotes = QStringLiteral("Keep text editable until proof approval."),
        },
        TemplateDesignComponent{
            .id = QStringLiteral("component-border"),
            .componentName = QStringLiteral("Simple border"),
            .shape = QStringLiteral("rectangle"),
            .width = *Decimal::fromString("9.5"),
            .height = *Decimal::fromString("9.5"),
            .depth = 0,
            .material = master.primaryMaterial,
            .layerNumber = 2,
            .recommendedColor = palette.primaryColor.hex,
            .placement = QStringLiteral("outer edge"),
            .alignment = QStringLiteral("center"),
            .productionAction = productionAction,
            .cutLineType = QStringLiteral("cut"),
            .scoreLineType = QString(),
            .engravingArea = QString(),
            .printArea = QString(),
            .assemblyNotes = QStringLiteral("Attach or align after main text."),
        },
    };
}

TemplateTextFontGuidance textGuidance() {
    return TemplateTextFontGuidance{
        .sampleWording = QStringLiteral("The Pell Family"),
        .alternativeWordingOne = QStringLiteral("Welcome Home"),
        .alternativeWordingTwo = QStringLiteral("Made Just For You"),
        .primaryFontStyle = QStringLiteral("clean serif or rounded sans"),
        .secondaryFontStyle = QStringLiteral("simple sans serif"),
        .suggestedFontPairing = QStringLiteral("Readable serif headline with neutral sans detail text"),
        .readabilityGuidance = QStringLiteral("Avoid overly thin scripts for small sizes."),
        .minimumTextSize = *Decimal::fromString("0.35"),
        .letterSpacingGuidance =
            QStringLiteral("Use normal or slightly loose letter spacing; avoid negative tracking."),
        .personalizationLayoutRules =
            QStringLiteral("Long names move to two lines and reduce accent size first."),
        .longNameHandling =
            QStringLiteral("Break at natural spaces and keep at least 0.25 inch clear margins."),
        .dateReplacementRules = QStringLiteral("Keep dates on a separate line when used."),
        .commercialSafetyWarnings = commercialWarnings(),
    };
}

} // namespace tallowmere::sampletemplate
