/*
 * Builds one fully populated DetailedCraftTemplateContent, which the content tests write to JSON,
 * compare with a golden file and mutate. Its values reach awkward cases: escape characters and
 * non-ASCII text, empty strings, duplicate list entries, and steps listed out of step-number
 * order. It also carries decimals with many digits, a tiny negative, and enum cases whose written
 * text differs from their case names. The content test's mutation table finds its targets by exact
 * substrings of this fixture's compact JSON, so changing a value here can break those rows as well
 * as the golden file.
 */
#pragma once

#include "DecimalText.h"
#include "models/library/DetailedCraftTemplateContent.h"

namespace tallowmere::testing {

// A content document with every member filled, fixed ids and texts that each occur once, so a test
// can find any one value in the written JSON.
inline DetailedCraftTemplateContent fullContentFixture() {
    // Converts UTF-8 literals into a vector of QString, keeping their order and any duplicates.
    const auto texts = [](std::initializer_list<const char*> list) {
        std::vector<QString> result;
        for (const char* text : list)
            result.push_back(QString::fromUtf8(text));
        return result;
    };
    // Builds a colour from its name, hex code and RGB text, taken verbatim with no check that the
    // hex and RGB agree.
    const auto color = [](const char* name, const char* hex, const char* rgb) {
        return TemplateColorValue{QString::fromUtf8(name), QString::fromUtf8(hex), QString::fromUtf8(rgb)};
    };
    DetailedCraftTemplateContent content;
    // The overview holds a quote, a backslash, a newline, a tab and the control character U+0001,
    // so the writer's string escaping is exercised.
    content.overview = QStringLiteral("A modern welcome sign. It says \"Hello\" \\ on two\nlines.\t\u0001");
    // C++ requires designated initializers to follow the members' declaration order, so a member
    // added to or moved in the struct needs the same place here.
    content.finishedDesign = {
        .shape = QStringLiteral("rectangle"),
        .layout = QStringLiteral("centered name"),
        .textPlacement = QStringLiteral("middle third"),
        .decorativeElements = QStringLiteral("leaf border"),
        .numberOfLayers = 3,
        .recommendedColors = texts({"Sage", "Warm White"}),
        .recommendedStyle = QStringLiteral("Modern"),
        .visualProportions = QStringLiteral("60/40"),
        .frontAppearance = QStringLiteral("flat front"),
        .sideAppearance = QStringLiteral("clean edge"),
        .backAppearance = QStringLiteral("hanger on back"),
        .mockupNotes = QStringLiteral("show on a door"),
    };
    // The only personalization field has an empty default value and a pattern full of
    // regular-expression symbols, which must survive as plain string text.
    content.personalizationFields = {{
        .id = QStringLiteral("FIELD-1"),
        .label = QStringLiteral("Family name"),
        .fieldType = PersonalizationFieldType::familyName,
        .placeholder = QStringLiteral("The Carters"),
        .defaultValue = QString(),
        .required = true,
        .maximumLength = 32,
        .allowedValues = texts({"Est. 2020", "Est. 2021"}),
        .validationPattern = QStringLiteral("^[A-Za-z0-9 &'.-]{1,32}$"),
        .helpText = QStringLiteral("As it should read"),
        .displayOrder = 2,
    }};
    content.dimensions = {
        .finishedWidth = dec("12"),
        .finishedHeight = dec("9.5"),
        .finishedDepth = dec("0.25"),
        .recommendedMinimumWidth = dec("8"),
        .recommendedMinimumHeight = dec("6"),
        .recommendedMaximumWidth = dec("24"),
        .recommendedMaximumHeight = dec("18"),
        .alternateSizeNotes = QStringLiteral("scale evenly"),
    };
    // The empty affiliateProductUrl is written as an empty string; the NullUrl mutation row looks
    // for that exact text and replaces it with null.
    content.materials = {{
        .id = QStringLiteral("MATERIAL-1"),
        .materialName = QStringLiteral("Painted wood blank"),
        .quantity = dec("1.5"),
        .unit = QStringLiteral("piece"),
        .recommendedSize = QStringLiteral("12 x 9 in"),
        .recommendedThickness = QStringLiteral("1/4 in"),
        .suggestedFinish = QStringLiteral("matte"),
        .estimatedCost = dec("8.75"),
        .acceptableSubstitutes = texts({"MDF blank"}),
        .required = true,
        .supplierNotes = QStringLiteral("buy sanded"),
        .affiliateProductUrl = QString(),
        .inventorySku = QStringLiteral("LIB-001-MAT"),
    }};
    // laserCutter is written as "Laser Cutter", the text the EquipmentCaseName row looks for, so
    // the written form differs from the case name.
    content.tools = {{
        .id = QStringLiteral("TOOL-1"),
        .toolName = QStringLiteral("Cutting machine"),
        .toolCategory = CraftEquipmentCategory::laserCutter,
        .requiredOrOptional = QStringLiteral("Required"),
        .purpose = QStringLiteral("cuts the letters"),
        .recommendedModelType = QStringLiteral("desktop laser"),
        .safetyEquipmentRequired = {TemplateSafetyFlag::laserSafetyRequired,
                                    TemplateSafetyFlag::protectiveEyewearRequired},
        .alternativeTools = texts({"craft knife"}),
        .setupNotes = QStringLiteral("focus the lens"),
    }};
    // The WholeNumberWithFraction row targets layerNumber 2, and the CapitalisedAction row relies
    // on engrave being written in lower case. The depth is an explicit zero decimal.
    content.designComponents = {{
        .id = QStringLiteral("COMPONENT-1"),
        .componentName = QStringLiteral("Name text"),
        .shape = QStringLiteral("editable text"),
        .width = dec("9.5"),
        .height = dec("2"),
        .depth = dec("0"),
        .material = QStringLiteral("vinyl"),
        .layerNumber = 2,
        .recommendedColor = QStringLiteral("Charcoal"),
        .placement = QStringLiteral("center"),
        .alignment = QStringLiteral("centered"),
        .productionAction = ProductionAction::engrave,
        .cutLineType = QStringLiteral("kiss cut"),
        .scoreLineType = QString(),
        .engravingArea = QStringLiteral("letters"),
        .printArea = QString(),
        .assemblyNotes = QStringLiteral("weed first"),
    }};
    content.textGuidance = {
        .sampleWording = QStringLiteral("Welcome to the Carters"),
        .alternativeWordingOne = QStringLiteral("The Carters, Est. 2020"),
        .alternativeWordingTwo = QStringLiteral("Home of the Carters"),
        .primaryFontStyle = QStringLiteral("bold serif"),
        .secondaryFontStyle = QStringLiteral("light script"),
        .suggestedFontPairing = QStringLiteral("serif over script"),
        .readabilityGuidance = QStringLiteral("readable at six feet"),
        .minimumTextSize = dec("0.75"),
        .letterSpacingGuidance = QStringLiteral("loose tracking"),
        .personalizationLayoutRules = QStringLiteral("name on one line"),
        .longNameHandling = QStringLiteral("shrink to fit"),
        .dateReplacementRules = QStringLiteral("year only"),
        .commercialSafetyWarnings = texts({"No song lyrics", "No team logos"}),
    };
    // The accent hex is lower case while the others are upper case; hex text is stored as given
    // and compared with case. The MissingColorKey row removes the primary colour's rgb text.
    content.colorPalette = {
        .primaryColor = color("Sage", "#7D927D", "125,146,125"),
        .secondaryColor = color("Warm White", "#F4EFE6", "244,239,230"),
        .accentColor = color("Brass", "#b08d57", "176,141,87"),
        .backgroundColor = color("Cream", "#FFFDF5", "255,253,245"),
        .textColor = color("Charcoal", "#333333", "51,51,51"),
        .neutralAlternative = color("Greige", "#CFC8BC", "207,200,188"),
        .seasonalAlternative = color("Pumpkin", "#D9772B", "217,119,43"),
        .blackAndWhiteVersion = {color("Ink", "#000000", "0,0,0"), color("Paper", "#FFFFFF", "255,255,255")},
    };
    // The step numbered 2 is listed first, and the list keeps this order rather than sorting by
    // stepNumber. So productionSteps[0] is step 2, which the WholeNumberAsString row and the
    // step-swap equality case depend on.
    content.productionSteps = {
        {.id = QStringLiteral("STEP-2"),
         .stepNumber = 2,
         .title = QStringLiteral("Cut"),
         .instruction = QStringLiteral("Cut the letters"),
         .estimatedMinutes = 18,
         .toolsUsed = texts({"Cutting machine"}),
         .materialsUsed = texts({"vinyl"}),
         .safetyWarning = QStringLiteral("Mind the blade"),
         .qualityCheck = QStringLiteral("clean edges"),
         .imageReference = QString(),
         .videoReference = QString(),
         .optionalTip = QStringLiteral("slow down on curves")},
        {.id = QStringLiteral("STEP-1"),
         .stepNumber = 1,
         .title = QStringLiteral("Prepare"),
         .instruction = QStringLiteral("Sand the blank"),
         .estimatedMinutes = 5,
         .toolsUsed = {},
         .materialsUsed = texts({"Painted wood blank"}),
         .safetyWarning = QString(),
         .qualityCheck = QStringLiteral("smooth surface"),
         .imageReference = QStringLiteral("step1.png"),
         .videoReference = QStringLiteral("step1.mp4"),
         .optionalTip = QString()},
    };
    // Only the laser settings are filled, and the blade, press and printer settings stay empty
    // strings. They must still be written as keys, because reading requires every member.
    content.machineSettings = {{
        .id = QStringLiteral("SETTINGS-1"),
        .machineType = CraftEquipmentCategory::laserCutter,
        .materialType = QStringLiteral("birch"),
        .bladeType = QString(),
        .cutPressure = QString(),
        .cutSpeed = QString(),
        .passes = QString(),
        .materialSetting = QStringLiteral("basswood"),
        .engravingPower = QStringLiteral("start at 30%"),
        .engravingSpeed = QStringLiteral("start at 300 mm/s"),
        .laserPasses = QStringLiteral("one pass"),
        .sublimationTemperature = QString(),
        .pressingTime = QString(),
        .pressureLevel = QString(),
        .printerSettings = QString(),
        .testCutRequired = true,
        .scrapTestInstructions = QStringLiteral("engrave a scrap square"),
        .manufacturerDisclaimer = QStringLiteral("starting values only"),
    }};
    content.assembly = {
        .assemblyOrder = texts({"base", "letters"}),
        .layerOrder = texts({"wood", "vinyl"}),
        .alignmentMethod = QStringLiteral("hinge method"),
        .adhesivePlacement = QStringLiteral("none"),
        .spacingRequirements = QStringLiteral("half-inch margin"),
        .fasteningMethod = QStringLiteral("sawtooth hanger"),
        .dryingRequirements = QStringLiteral("dry overnight"),
        .curingRequirements = QStringLiteral("cure 24 hours"),
        .commonAssemblyMistakes = texts({"crooked letters"}),
        .misalignmentCorrection = QStringLiteral("lift with heat"),
    };
    // sharpBladeWarning appears twice and is kept twice, which puts outdoorUseNotVerified at index
    // 1, the position the SafetyFlagInWords row expects.
    content.safetyFlags = {TemplateSafetyFlag::sharpBladeWarning, TemplateSafetyFlag::outdoorUseNotVerified,
                           TemplateSafetyFlag::sharpBladeWarning};
    // The FlagAsNumber row finds isRequired true here and replaces it with 1.
    content.qualityChecklist = {{.id = QStringLiteral("CHECK-1"),
                                 .title = QStringLiteral("Spelling"),
                                 .details = QStringLiteral("matches the order"),
                                 .isRequired = true,
                                 .isCompleted = false}};
    content.troubleshooting = {{.id = QStringLiteral("TROUBLE-1"),
                                .problem = QStringLiteral("Vinyl lifts"),
                                .likelyCause = QStringLiteral("dusty surface"),
                                .correction = QStringLiteral("reapply"),
                                .prevention = QStringLiteral("wipe first")}};
    content.beginnerVersion = QStringLiteral("One layer only.");
    content.advancedVersion = QStringLiteral("Add a routed edge.");
    content.variations = {{.id = QStringLiteral("VARIATION-1"),
                           .variationTitle = QStringLiteral("Realtor closing gift"),
                           .targetCustomer = QStringLiteral("realtors"),
                           .occasion = QStringLiteral("closing"),
                           .alternateMaterial = QStringLiteral("acrylic"),
                           .alternateMethod = QStringLiteral("laser engraving"),
                           .changedComponents = texts({"size", "material"}),
                           .pricingImpact = QStringLiteral("adds $6"),
                           .productionImpact = QStringLiteral("adds ten minutes"),
                           .description = QStringLiteral("A closing gift.")}};
    // These figures are stored as given, not computed. The costs do add up: 12.5 + 3 + 17.5 (37.5
    // labour minutes at 28 an hour) + 2 + 1.35 + 2.5 + 4 = 42.85, and 45 − 42.85 = 2.15 profit.
    // The margin reuses the 38-digit value from the round-trip test, and the minimum price is a
    // tiny negative with many leading zeros.
    content.pricing = {
        .materialCost = dec("12.5"),
        .packagingCost = dec("3"),
        .laborMinutes = dec("37.5"),
        .hourlyLaborValue = dec("28"),
        .platformFees = dec("2"),
        .paymentProcessingFees = dec("1.35"),
        .shippingSupplyCost = dec("2.5"),
        .overheadAllocation = dec("4"),
        .totalProductionCost = dec("42.85"),
        .suggestedRetailPrice = dec("45"),
        .estimatedGrossProfit = dec("2.15"),
        .estimatedGrossMargin = dec("2.5555555555555555555555555555555555556"),
        .wholesalePrice = dec("62.1325"),
        .premiumPersonalizedPrice = dec("56.25"),
        .minimumSellingPrice = dec("-0.0000000000000000000001"),
    };
    // moderate is written in lower case, the text the CapitalisedDifficulty row changes.
    content.packaging = {
        .packagingMaterials = texts({"tissue", "corner guards"}),
        .productProtection = QStringLiteral("wrap the face"),
        .presentationRecommendations = QStringLiteral("ribbon"),
        .shippingContainer = QStringLiteral("rigid mailer"),
        .fragileItemPrecautions = QStringLiteral("mark fragile"),
        .moistureProtection = QStringLiteral("poly sleeve"),
        .careInstructionCard = QStringLiteral("wipe dry"),
        .estimatedPackageWidth = dec("14"),
        .estimatedPackageHeight = dec("11"),
        .estimatedPackageDepth = dec("2"),
        .estimatedPackageWeight = dec("1.8"),
        .shippingDifficulty = ShippingDifficulty::moderate,
    };
    // searchKeywords holds the same text twice, and lists keep duplicates through writing and
    // reading.
    content.productListing = {
        .productListingTitle = QStringLiteral("Personalized Welcome Sign"),
        .shortDescription = QStringLiteral("a welcome sign"),
        .fullDescription = QStringLiteral("A full description."),
        .featureBullets = texts({"Made to order", "Ready to hang"}),
        .personalizationInstructions = QStringLiteral("Enter the family name"),
        .careInstructions = QStringLiteral("Indoor use"),
        .processingTimeWording = QStringLiteral("Ships in 3 days"),
        .commercialUseDisclaimer = QStringLiteral("Original design"),
        .searchKeywords = texts({"welcome sign", "welcome sign"}),
        .marketplaceTags = texts({"seasonal decor", "door sign"}),
    };
    // The caption ends in the non-ASCII character U+2728, so the writer's handling of UTF-8 text
    // is covered.
    content.socialMedia = {
        .instagramCaption = QStringLiteral("New sign \u2728"),
        .facebookPost = QStringLiteral("Order yours"),
        .pinterestTitle = QStringLiteral("Welcome Sign Idea"),
        .pinterestDescription = QStringLiteral("Pin description"),
        .shortVideoHook = QStringLiteral("Watch it cut"),
        .behindTheScenesCaption = QStringLiteral("Weeding day"),
        .hashtags = texts({"#welcomesign", "#homedecor"}),
    };
    content.mockupPrompt = {
        .craftType = QStringLiteral("wood sign"),
        .materials = QStringLiteral("painted wood"),
        .colors = QStringLiteral("Sage, Warm White, Brass"),
        .personalization = QStringLiteral("family name"),
        .setting = QStringLiteral("front porch"),
        .lighting = QStringLiteral("morning light"),
        .cameraAngle = QStringLiteral("eye level"),
        .styling = QStringLiteral("potted fern"),
        .background = QStringLiteral("white door"),
        .scaleReference = QStringLiteral("door handle"),
        .photographyInstructions = QStringLiteral("natural photo"),
        .negativePrompt = QStringLiteral("No logos."),
        .aspectRatio = QStringLiteral("1:1"),
    };
    // The FlagAsString row targets transparentBackground false. The FileTypeInOtherCase row
    // targets svg, written as "SVG" at the head of fileOutputRecommendations.
    content.editableDesignPrompt = {
        .canvasDimensions = QStringLiteral("12 x 9 inches"),
        .shapes = texts({"rectangle"}),
        .textHierarchy = QStringLiteral("name largest"),
        .layers = texts({"base", "text"}),
        .borders = QStringLiteral("thin line"),
        .icons = texts({"leaf"}),
        .spacing = QStringLiteral("quarter-inch margin"),
        .cutLines = QStringLiteral("closed paths"),
        .scoreLines = QStringLiteral("not used"),
        .engravingAreas = QStringLiteral("letters only"),
        .printSafeAreas = QStringLiteral("inside margin"),
        .bleedArea = QStringLiteral("eighth inch"),
        .transparentBackground = false,
        .fileOutputRecommendations = {TemplateDigitalFileType::svg, TemplateDigitalFileType::printReady},
        .editableTextRequirements = QStringLiteral("live text"),
        .groupedLayerRequirements = QStringLiteral("group by color"),
    };
    // cutReady is written as "Cut-Ready Format", which the UnknownFileType row edits, and FILE-1
    // is the id the MissingEntryId row removes.
    content.digitalFiles = {{.id = QStringLiteral("FILE-1"),
                             .fileType = TemplateDigitalFileType::cutReady,
                             .appliesToProject = true,
                             .attachmentReference = QString(),
                             .generationNotes = QStringLiteral("export from the editor")}};
    // The fixed ids replace the fresh UUIDs that default-built entries receive, so two calls give
    // equal documents, which the round-trip and unknown-key tests compare.
    return content;
}

} // namespace tallowmere::testing
