/*
 * Records for how a detailed template is made: materials, tools, design components, production
 * steps, per-machine settings and assembly guidance. Each is a plain aggregate whose jsonFields
 * returns a tuple naming every member under a key spelled like the member, in declaration order.
 * The material, tool, step and machine-settings entries draw their id from newEntryId. Tools and
 * machine settings use CraftEquipmentCategory, a tool's safety list uses TemplateSafetyFlag, and a
 * component's production method uses ProductionAction.
 */
#pragma once

#include "core/JsonFields.h"
#include "models/library/TemplateContentEnums.h"

#include <cstdint>
#include <vector>

// Content of a detailed template: what it is made with and of, and how it is made. Built with
// designated initialisers in member order; an entry's `id` left out is a fresh one.

namespace tallowmere {

// Designated initialisers must name members in declaration order, so moving a member in any record
// here breaks every initialiser that names members on both sides of it.
struct TemplateMaterialItem {
    // Runs for each new entry whose initialiser does not set id, including designated-initialiser
    // construction. A copied entry keeps the id it was copied from, so copies share an id.
    QString id = newEntryId();
    QString materialName;
    Decimal quantity;
    QString unit;
    QString recommendedSize;
    QString recommendedThickness;
    QString suggestedFinish;
    Decimal estimatedCost;
    // Free-text alternatives in the order given, empty by default.
    std::vector<QString> acceptableSubstitutes;
    // A bool that starts false, unlike TemplateToolItem::requiredOrOptional, which is free text.
    bool required = false;
    QString supplierNotes;
    QString affiliateProductUrl;
    QString inventorySku;

    // Built once on the first call and returned by const reference. The thirteen keys match the
    // thirteen members in order.
    static const auto& jsonFields() {
        using T = TemplateMaterialItem;
        static const auto fields = std::tuple(
            jsonField("id", &T::id), jsonField("materialName", &T::materialName),
            jsonField("quantity", &T::quantity), jsonField("unit", &T::unit),
            jsonField("recommendedSize", &T::recommendedSize),
            jsonField("recommendedThickness", &T::recommendedThickness),
            jsonField("suggestedFinish", &T::suggestedFinish), jsonField("estimatedCost", &T::estimatedCost),
            jsonField("acceptableSubstitutes", &T::acceptableSubstitutes),
            jsonField("required", &T::required), jsonField("supplierNotes", &T::supplierNotes),
            jsonField("affiliateProductUrl", &T::affiliateProductUrl),
            jsonField("inventorySku", &T::inventorySku));
        return fields;
    }
};

struct TemplateToolItem {
    QString id = newEntryId();
    QString toolName;
    // Without an explicit category, a tool is filed under cricut, the first CraftEquipmentCategory
    // case.
    CraftEquipmentCategory toolCategory = CraftEquipmentCategory::cricut;
    // Free text rather than a bool or enumeration, so nothing here limits it to two values.
    QString requiredOrOptional;
    QString purpose;
    QString recommendedModelType;
    // A vector of flags, so the same flag may appear more than once; nothing here keeps them
    // unique.
    std::vector<TemplateSafetyFlag> safetyEquipmentRequired;
    std::vector<QString> alternativeTools;
    QString setupNotes;

    static const auto& jsonFields() {
        using T = TemplateToolItem;
        static const auto fields = std::tuple(
            jsonField("id", &T::id), jsonField("toolName", &T::toolName),
            jsonField("toolCategory", &T::toolCategory),
            jsonField("requiredOrOptional", &T::requiredOrOptional), jsonField("purpose", &T::purpose),
            jsonField("recommendedModelType", &T::recommendedModelType),
            jsonField("safetyEquipmentRequired", &T::safetyEquipmentRequired),
            jsonField("alternativeTools", &T::alternativeTools), jsonField("setupNotes", &T::setupNotes));
        return fields;
    }
};

// One piece or layer of the design; sizes in inches.
struct TemplateDesignComponent {
    QString id;
    QString componentName;
    QString shape;
    Decimal width;
    Decimal height;
    Decimal depth;
    QString material;
    // A whole number starting at 0; nothing here checks its range or keeps layers unique among
    // components.
    std::int64_t layerNumber = 0;
    QString recommendedColor;
    QString placement;
    QString alignment;
    // Defaults to cut, the first ProductionAction case.
    ProductionAction productionAction = ProductionAction::cut;
    QString cutLineType;
    QString scoreLineType;
    QString engravingArea;
    QString printArea;
    QString assemblyNotes;

    static const auto& jsonFields() {
        using T = TemplateDesignComponent;
        static const auto fields = std::tuple(
            jsonField("id", &T::id), jsonField("componentName", &T::componentName),
            jsonField("shape", &T::shape), jsonField("width", &T::width), jsonField("height", &T::height),
            jsonField("depth", &T::depth), jsonField("material", &T::material),
            jsonField("layerNumber", &T::layerNumber), jsonField("recommendedColor", &T::recommendedColor),
            jsonField("placement", &T::placement), jsonField("alignment", &T::alignment),
            jsonField("productionAction", &T::productionAction), jsonField("cutLineType", &T::cutLineType),
            jsonField("scoreLineType", &T::scoreLineType), jsonField("engravingArea", &T::engravingArea),
            jsonField("printArea", &T::printArea), jsonField("assemblyNotes", &T::assemblyNotes));
        return fields;
    }
};

// One making step; shown and exported in ascending `stepNumber` order.
struct TemplateProductionStep {
    QString id = newEntryId();
    // Defaults to 0, so steps built without a number all tie at 0. Nothing here keeps numbers
    // unique, positive or gap-free.
    std::int64_t stepNumber = 0;
    QString title;
    QString instruction;
    // Whole minutes, starting at 0; compare TemplatePricingRecord::laborMinutes, which is a
    // Decimal.
    std::int64_t estimatedMinutes = 0;
    // toolsUsed and materialsUsed are plain texts; nothing here ties them to TemplateToolItem or
    // TemplateMaterialItem ids.
    std::vector<QString> toolsUsed;
    std::vector<QString> materialsUsed;
    QString safetyWarning;
    QString qualityCheck;
    QString imageReference;
    QString videoReference;
    QString optionalTip;

    static const auto& jsonFields() {
        using T = TemplateProductionStep;
        static const auto fields = std::tuple(
            jsonField("id", &T::id), jsonField("stepNumber", &T::stepNumber), jsonField("title", &T::title),
            jsonField("instruction", &T::instruction), jsonField("estimatedMinutes", &T::estimatedMinutes),
            jsonField("toolsUsed", &T::toolsUsed), jsonField("materialsUsed", &T::materialsUsed),
            jsonField("safetyWarning", &T::safetyWarning), jsonField("qualityCheck", &T::qualityCheck),
            jsonField("imageReference", &T::imageReference), jsonField("videoReference", &T::videoReference),
            jsonField("optionalTip", &T::optionalTip));
        return fields;
    }
};

// Starting settings for one machine; every setting is advice text, empty where it does not apply.
struct TemplateMachineSettings {
    QString id = newEntryId();
    CraftEquipmentCategory machineType = CraftEquipmentCategory::cricut;
    QString materialType;
    QString bladeType;
    QString cutPressure;
    QString cutSpeed;
    // Text rather than a count, like laserPasses, so a value such as a range can be written as it
    // should read.
    QString passes;
    QString materialSetting;
    QString engravingPower;
    QString engravingSpeed;
    QString laserPasses;
    QString sublimationTemperature;
    QString pressingTime;
    QString pressureLevel;
    QString printerSettings;
    // The only non-text setting besides machineType; it starts false.
    bool testCutRequired = false;
    QString scrapTestInstructions;
    QString manufacturerDisclaimer;

    static const auto& jsonFields() {
        using T = TemplateMachineSettings;
        static const auto fields = std::tuple(
            jsonField("id", &T::id), jsonField("machineType", &T::machineType),
            jsonField("materialType", &T::materialType), jsonField("bladeType", &T::bladeType),
            jsonField("cutPressure", &T::cutPressure), jsonField("cutSpeed", &T::cutSpeed),
            jsonField("passes", &T::passes), jsonField("materialSetting", &T::materialSetting),
            jsonField("engravingPower", &T::engravingPower), jsonField("engravingSpeed", &T::engravingSpeed),
            jsonField("laserPasses", &T::laserPasses),
            jsonField("sublimationTemperature", &T::sublimationTemperature),
            jsonField("pressingTime", &T::pressingTime), jsonField("pressureLevel", &T::pressureLevel),
            jsonField("printerSettings", &T::printerSettings),
            jsonField("testCutRequired", &T::testCutRequired),
            jsonField("scrapTestInstructions", &T::scrapTestInstructions),
            jsonField("manufacturerDisclaimer", &T::manufacturerDisclaimer));
        return fields;
    }
};

struct TemplateAssemblyInstructions {
    // Ordered texts, kept in the order given; layerOrder is a separate list and is not checked
    // against component layerNumber values.
    std::vector<QString> assemblyOrder;
    std::vector<QString> layerOrder;
    QString alignmentMethod;
    QString adhesivePlacement;
    QString spacingRequirements;
    QString fasteningMethod;
    QString dryingRequirements;
    QString curingRequirements;
    std::vector<QString> commonAssemblyMistakes;
    QString misalignmentCorrection;

    static const auto& jsonFields() {
        using T = TemplateAssemblyInstructions;
        static const auto fields =
            std::tuple(jsonField("assemblyOrder", &T::assemblyOrder), jsonField("layerOrder", &T::layerOrder),
                       jsonField("alignmentMethod", &T::alignmentMethod),
                       jsonField("adhesivePlacement", &T::adhesivePlacement),
                       jsonField("spacingRequirements", &T::spacingRequirements),
                       jsonField("fasteningMethod", &T::fasteningMethod),
                       jsonField("dryingRequirements", &T::dryingRequirements),
                       jsonField("curingRequirements", &T::curingRequirements),
                       jsonField("commonAssemblyMistakes", &T::commonAssemblyMistakes),
                       jsonField("misalignmentCorrection", &T::misalignmentCorrection));
        return fields;
    }
};

} // namespace tallowmere
