/*
 * Records for selling a finished item: product variations, a pricing record, packaging, listing
 * copy, social copy, and two prompts, one for a mock-up photograph and one for the editable design
 * file. Only TemplateProductVariation is a list entry with an id from newEntryId; the others are
 * single records. Each returns from jsonFields a tuple naming every member under its own name in
 * declaration order. Packaging uses ShippingDifficulty, and the design prompt uses
 * TemplateDigitalFileType.
 */
#pragma once

#include "core/JsonFields.h"
#include "models/library/TemplateContentEnums.h"

#include <vector>

// Content of a detailed template: variations, pricing, packaging, listing and social copy, and the
// two prompts. Built with designated initialisers in member order; members left out take the
// defaults written here.

namespace tallowmere {

struct TemplateProductVariation {
    // A fresh id per new variation unless one is given; a copy keeps the id of its source.
    QString id = newEntryId();
    QString variationTitle;
    QString targetCustomer;
    QString occasion;
    QString alternateMaterial;
    QString alternateMethod;
    // Plain texts; nothing here ties them to TemplateDesignComponent entries.
    std::vector<QString> changedComponents;
    // pricingImpact and productionImpact are descriptions, not amounts; nothing here feeds them
    // into TemplatePricingRecord.
    QString pricingImpact;
    QString productionImpact;
    QString description;

    static const auto& jsonFields() {
        using T = TemplateProductVariation;
        static const auto fields = std::tuple(
            jsonField("id", &T::id), jsonField("variationTitle", &T::variationTitle),
            jsonField("targetCustomer", &T::targetCustomer), jsonField("occasion", &T::occasion),
            jsonField("alternateMaterial", &T::alternateMaterial),
            jsonField("alternateMethod", &T::alternateMethod),
            jsonField("changedComponents", &T::changedComponents),
            jsonField("pricingImpact", &T::pricingImpact),
            jsonField("productionImpact", &T::productionImpact), jsonField("description", &T::description));
        return fields;
    }
};

// Cost inputs and the prices worked out from them; holds whatever it is given. The margin is a
// percentage on a 0 to 100 scale.
struct TemplatePricingRecord {
    Decimal materialCost;
    Decimal packagingCost;
    // A Decimal, so part minutes can be held, unlike the whole-number estimatedMinutes of a
    // production step.
    Decimal laborMinutes;
    // The only Decimal here with a written default; the others start as default-constructed
    // Decimals.
    Decimal hourlyLaborValue = 25;
    Decimal platformFees;
    Decimal paymentProcessingFees;
    Decimal shippingSupplyCost;
    Decimal overheadAllocation;
    // totalProductionCost through minimumSellingPrice are stored results. Nothing in this record
    // computes them from the inputs above, so changing an input here does not update them.
    Decimal totalProductionCost;
    Decimal suggestedRetailPrice;
    Decimal estimatedGrossProfit;
    // On the 0 to 100 scale, a 40 percent margin is stored as 40, not 0.4.
    Decimal estimatedGrossMargin;
    Decimal wholesalePrice;
    Decimal premiumPersonalizedPrice;
    Decimal minimumSellingPrice;

    static const auto& jsonFields() {
        using T = TemplatePricingRecord;
        // Fifteen keys for fifteen members, in order: the cost inputs first, then the stored
        // results.
        static const auto fields = std::tuple(
            jsonField("materialCost", &T::materialCost), jsonField("packagingCost", &T::packagingCost),
            jsonField("laborMinutes", &T::laborMinutes), jsonField("hourlyLaborValue", &T::hourlyLaborValue),
            jsonField("platformFees", &T::platformFees),
            jsonField("paymentProcessingFees", &T::paymentProcessingFees),
            jsonField("shippingSupplyCost", &T::shippingSupplyCost),
            jsonField("overheadAllocation", &T::overheadAllocation),
            jsonField("totalProductionCost", &T::totalProductionCost),
            jsonField("suggestedRetailPrice", &T::suggestedRetailPrice),
            jsonField("estimatedGrossProfit", &T::estimatedGrossProfit),
            jsonField("estimatedGrossMargin", &T::estimatedGrossMargin),
            jsonField("wholesalePrice", &T::wholesalePrice),
            jsonField("premiumPersonalizedPrice", &T::premiumPersonalizedPrice),
            jsonField("minimumSellingPrice", &T::minimumSellingPrice));
        return fields;
    }
};

struct TemplatePackagingRecord {
    std::vector<QString> packagingMaterials;
    QString productProtection;
    QString presentationRecommendations;
    QString shippingContainer;
    QString fragileItemPrecautions;
    QString moistureProtection;
    QString careInstructionCard;
    // The four estimatedPackage values are Decimals with no unit fixed here.
    Decimal estimatedPackageWidth;
    Decimal estimatedPackageHeight;
    Decimal estimatedPackageDepth;
    Decimal estimatedPackageWeight;
    // Starts at easy, the first of the three ShippingDifficulty levels.
    ShippingDifficulty shippingDifficulty = ShippingDifficulty::easy;

    static const auto& jsonFields() {
        using T = TemplatePackagingRecord;
        static const auto fields =
            std::tuple(jsonField("packagingMaterials", &T::packagingMaterials),
                       jsonField("productProtection", &T::productProtection),
                       jsonField("presentationRecommendations", &T::presentationRecommendations),
                       jsonField("shippingContainer", &T::shippingContainer),
                       jsonField("fragileItemPrecautions", &T::fragileItemPrecautions),
                       jsonField("moistureProtection", &T::moistureProtection),
                       jsonField("careInstructionCard", &T::careInstructionCard),
                       jsonField("estimatedPackageWidth", &T::estimatedPackageWidth),
                       jsonField("estimatedPackageHeight", &T::estimatedPackageHeight),
                       jsonField("estimatedPackageDepth", &T::estimatedPackageDepth),
                       jsonField("estimatedPackageWeight", &T::estimatedPackageWeight),
                       jsonField("shippingDifficulty", &T::shippingDifficulty));
        return fields;
    }
};

struct TemplateProductListingCopy {
    QString productListingTitle;
    QString shortDescription;
    QString fullDescription;
    std::vector<QString> featureBullets;
    QString personalizationInstructions;
    QString careInstructions;
    QString processingTimeWording;
    QString commercialUseDisclaimer;
    // searchKeywords and marketplaceTags are separate lists kept in the order given; nothing here
    // removes duplicates between or within them.
    std::vector<QString> searchKeywords;
    std::vector<QString> marketplaceTags;

    static const auto& jsonFields() {
        using T = TemplateProductListingCopy;
        static const auto fields =
            std::tuple(jsonField("productListingTitle", &T::productListingTitle),
                       jsonField("shortDescription", &T::shortDescription),
                       jsonField("fullDescription", &T::fullDescription),
                       jsonField("featureBullets", &T::featureBullets),
                       jsonField("personalizationInstructions", &T::personalizationInstructions),
                       jsonField("careInstructions", &T::careInstructions),
                       jsonField("processingTimeWording", &T::processingTimeWording),
                       jsonField("commercialUseDisclaimer", &T::commercialUseDisclaimer),
                       jsonField("searchKeywords", &T::searchKeywords),
                       jsonField("marketplaceTags", &T::marketplaceTags));
        return fields;
    }
};

// Hashtags are complete, with their leading "#", and kept exactly as given.
struct TemplateSocialMediaContent {
    QString instagramCaption;
    QString facebookPost;
    QString pinterestTitle;
    QString pinterestDescription;
    QString shortVideoHook;
    QString behindTheScenesCaption;
    std::vector<QString> hashtags;

    // The seven keys match the seven members; hashtags is the one list.
    static const auto& jsonFields() {
        using T = TemplateSocialMediaContent;
        static const auto fields = std::tuple(jsonField("instagramCaption", &T::instagramCaption),
                                              jsonField("facebookPost", &T::facebookPost),
                                              jsonField("pinterestTitle", &T::pinterestTitle),
                                              jsonField("pinterestDescription", &T::pinterestDescription),
                                              jsonField("shortVideoHook", &T::shortVideoHook),
                                              jsonField("behindTheScenesCaption", &T::behindTheScenesCaption),
                                              jsonField("hashtags", &T::hashtags));
        return fields;
    }
};

// A prompt for a product mock-up photograph, one text per aspect of the picture.
struct TemplateMockupImagePrompt {
    QString craftType;
    QString materials;
    QString colors;
    QString personalization;
    QString setting;
    QString lighting;
    QString cameraAngle;
    QString styling;
    QString background;
    QString scaleReference;
    QString photographyInstructions;
    // Unlike the other prompt texts, this one starts filled in, so a prompt built without it
    // carries this wording. It is removed only by setting it to empty.
    QString negativePrompt = QStringLiteral(
        "No copyrighted characters, protected logos, celebrity likenesses, or recognizable branded artwork.");
    // A "width:height" text, not parsed or checked here.
    QString aspectRatio = QStringLiteral("4:3");

    static const auto& jsonFields() {
        using T = TemplateMockupImagePrompt;
        static const auto fields = std::tuple(
            jsonField("craftType", &T::craftType), jsonField("materials", &T::materials),
            jsonField("colors", &T::colors), jsonField("personalization", &T::personalization),
            jsonField("setting", &T::setting), jsonField("lighting", &T::lighting),
            jsonField("cameraAngle", &T::cameraAngle), jsonField("styling", &T::styling),
            jsonField("background", &T::background), jsonField("scaleReference", &T::scaleReference),
            jsonField("photographyInstructions", &T::photographyInstructions),
            jsonField("negativePrompt", &T::negativePrompt), jsonField("aspectRatio", &T::aspectRatio));
        return fields;
    }
};

// A brief for making the editable design file.
struct TemplateEditableDesignPrompt {
    // Text rather than numbers, so no unit or size limit is enforced here.
    QString canvasDimensions;
    std::vector<QString> shapes;
    QString textHierarchy;
    std::vector<QString> layers;
    QString borders;
    std::vector<QString> icons;
    QString spacing;
    QString cutLines;
    QString scoreLines;
    QString engravingAreas;
    QString printSafeAreas;
    QString bleedArea;
    // Defaults to true; every other bool in these template records defaults to false.
    bool transparentBackground = true;
    // A list of TemplateDigitalFileType values that starts empty; nothing here prevents the same
    // type from appearing twice.
    std::vector<TemplateDigitalFileType> fileOutputRecommendations;
    QString editableTextRequirements;
    QString groupedLayerRequirements;

    static const auto& jsonFields() {
        using T = TemplateEditableDesignPrompt;
        // Sixteen keys for sixteen members in declaration order, including both enum-valued and
        // list-valued members.
        static const auto fields = std::tuple(
            jsonField("canvasDimensions", &T::canvasDimensions), jsonField("shapes", &T::shapes),
            jsonField("textHierarchy", &T::textHierarchy), jsonField("layers", &T::layers),
            jsonField("borders", &T::borders), jsonField("icons", &T::icons),
            jsonField("spacing", &T::spacing), jsonField("cutLines", &T::cutLines),
            jsonField("scoreLines", &T::scoreLines), jsonField("engravingAreas", &T::engravingAreas),
            jsonField("printSafeAreas", &T::printSafeAreas), jsonField("bleedArea", &T::bleedArea),
            jsonField("transparentBackground", &T::transparentBackground),
            jsonField("fileOutputRecommendations", &T::fileOutputRecommendations),
            jsonField("editableTextRequirements", &T::editableTextRequirements),
            jsonField("groupedLayerRequirements", &T::groupedLayerRequirements));
        return fields;
    }
};

} // namespace tallowmere
