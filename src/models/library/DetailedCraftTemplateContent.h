#pragma once

#include "core/JsonFields.h"
#include "models/library/TemplateContentDesign.h"
#include "models/library/TemplateContentLook.h"
#include "models/library/TemplateContentMaking.h"
#include "models/library/TemplateContentQuality.h"
#include "models/library/TemplateContentSelling.h"

#include <vector>

namespace tallowmere {

// Everything the owner needs to make, check, price, pack and sell one detailed template. Stored as
// JSON inside its template record: `encodeJson(content)` writes it, and
// `decodeJson<DetailedCraftTemplateContent>(bytes)` reads it whole or throws JsonDecodingError.
struct DetailedCraftTemplateContent {
    QString overview;
    FinishedDesignDescription finishedDesign;
    std::vector<TemplatePersonalizationField> personalizationFields;
    TemplateDimensions dimensions;
    std::vector<TemplateMaterialItem> materials;
    std::vector<TemplateToolItem> tools;
    std::vector<TemplateDesignComponent> designComponents;
    TemplateTextFontGuidance textGuidance;
    TemplateColorPalette colorPalette;
    std::vector<TemplateProductionStep> productionSteps;
    std::vector<TemplateMachineSettings> machineSettings;
    TemplateAssemblyInstructions assembly;
    std::vector<TemplateSafetyFlag> safetyFlags;
    std::vector<TemplateQualityChecklistItem> qualityChecklist;
    std::vector<TemplateTroubleshootingRecord> troubleshooting;
    QString beginnerVersion;
    QString advancedVersion;
    std::vector<TemplateProductVariation> variations;
    TemplatePricingRecord pricing;
    TemplatePackagingRecord packaging;
    TemplateProductListingCopy productListing;
    TemplateSocialMediaContent socialMedia;
    TemplateMockupImagePrompt mockupPrompt;
    TemplateEditableDesignPrompt editableDesignPrompt;
    std::vector<TemplateDigitalFileReference> digitalFiles;

    // Empty texts and lists, and every nested value at its default (the palette's white background
    // and near-black text, the mock-up prompt's negative prompt and 4:3, a transparent background).
    // What a template's content reads as when its stored JSON does not read.
    static const DetailedCraftTemplateContent& empty();

    static const auto& jsonFields() {
        using T = DetailedCraftTemplateContent;
        static const auto fields = std::tuple(
            jsonField("overview", &T::overview), jsonField("finishedDesign", &T::finishedDesign),
            jsonField("personalizationFields", &T::personalizationFields),
            jsonField("dimensions", &T::dimensions), jsonField("materials", &T::materials),
            jsonField("tools", &T::tools), jsonField("designComponents", &T::designComponents),
            jsonField("textGuidance", &T::textGuidance), jsonField("colorPalette", &T::colorPalette),
            jsonField("productionSteps", &T::productionSteps),
            jsonField("machineSettings", &T::machineSettings), jsonField("assembly", &T::assembly),
            jsonField("safetyFlags", &T::safetyFlags), jsonField("qualityChecklist", &T::qualityChecklist),
            jsonField("troubleshooting", &T::troubleshooting),
            jsonField("beginnerVersion", &T::beginnerVersion),
            jsonField("advancedVersion", &T::advancedVersion), jsonField("variations", &T::variations),
            jsonField("pricing", &T::pricing), jsonField("packaging", &T::packaging),
            jsonField("productListing", &T::productListing), jsonField("socialMedia", &T::socialMedia),
            jsonField("mockupPrompt", &T::mockupPrompt),
            jsonField("editableDesignPrompt", &T::editableDesignPrompt),
            jsonField("digitalFiles", &T::digitalFiles));
        return fields;
    }
};

} // namespace tallowmere
