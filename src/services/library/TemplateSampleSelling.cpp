/*
 * Builds the fixed selling material for a sample template: packaging, marketplace listing text,
 * social posts, a mockup photo prompt, an editable design brief and digital file references. Most
 * text is constant. The parts that vary come from the TemplateMasterRecord (title, subcategory,
 * intended customer, primary material), the TemplateColorPalette and a list of file formats from
 * the caller. The functions share no state and can be called in any order, and the one shared
 * helper keeps the listing title and the Pinterest title identical. digitalFiles is the only
 * function that calls out for new data, asking newEntryId for an id per file.
 */
#include "services/library/TemplateSampleParts.h"

namespace tallowmere::sampletemplate {

namespace {

// Prepends "Personalized " without lowercasing or trimming, so the title "Welcome Sign" becomes
// "Personalized Welcome Sign", and an empty title leaves only the prefix with its trailing space.
QString personalizedTitle(const TemplateMasterRecord& master) {
    return QStringLiteral("Personalized ") + master.title;
}

} // namespace

// Takes no master record, so every template gets the same packaging plan; the size and weight
// figures are fixed estimates, not derived from the project's dimensions.
TemplatePackagingRecord packaging() {
    return TemplatePackagingRecord{
        .packagingMaterials = {QStringLiteral("clear sleeve"), QStringLiteral("care card"),
                               QStringLiteral("rigid mailer")},
        .productProtection = QStringLiteral("Protect corners and finished surfaces."),
        .presentationRecommendations =
            QStringLiteral("Add a branded thank-you card and proof approval note."),
        .shippingContainer = QStringLiteral("rigid mailer or box sized to project"),
        .fragileItemPrecautions = QStringLiteral("Pad rigid or breakable blanks."),
        .moistureProtection = QStringLiteral("Use a clear sleeve for paper or vinyl projects."),
        .careInstructionCard =
            QStringLiteral("Include dry cloth cleaning and no dishwasher/microwave claims unless verified."),
        .estimatedPackageWidth = 12,
        .estimatedPackageHeight = 12,
        .estimatedPackageDepth = 1,
        .estimatedPackageWeight = 12,
        .shippingDifficulty = ShippingDifficulty::moderate,
    };
}

// The two-argument arg fills %1 and %2 in a single pass, so placeholder-like text inside the
// subcategory is not substituted again. For example, subcategory "Wall Art" and intendedCustomer
// "Homeowners" give "A customizable wall art project made for homeowners." The full description
// lowercases the title the same way. The feature bullets, keywords and tags are fixed lists of
// five, ten and ten entries.
TemplateProductListingCopy listingCopy(const TemplateMasterRecord& master) {
    return TemplateProductListingCopy{
        .productListingTitle = personalizedTitle(master),
        .shortDescription = QStringLiteral("A customizable %1 project made for %2.")
                                .arg(master.subcategory.toLower(), master.intendedCustomer.toLower()),
        .fullDescription =
            QStringLiteral(
                "This original %1 is designed for personalization with names, dates, colors, or "
                "meaningful details. It is production-friendly for small craft businesses and includes "
                "proofing, quality checks, and commercially safe wording guidance.")
                .arg(master.title.toLower()),
        .featureBullets = {QStringLiteral("Personalized with approved customer wording"),
                           QStringLiteral("Sized in inches for easy production setup"),
                           QStringLiteral("Includes beginner and premium production options"),
                           QStringLiteral("Designed with clean, commercially safe wording"),
                           QStringLiteral("Works with practical small-shop materials")},
        .personalizationInstructions = QStringLiteral(
            "Enter the exact name, date, color choices, and any optional message before proof approval."),
        .careInstructions = QStringLiteral(
            "Handle gently, clean with a dry soft cloth, and avoid dishwasher, microwave, or outdoor "
            "claims unless your chosen materials explicitly support them."),
        .processingTimeWording =
            QStringLiteral("Typical processing time is based on proof approval and current shop queue."),
        .commercialUseDisclaimer = QStringLiteral(
            "Original commercial-safe template; do not add protected logos, characters, sports "
            "branding, song lyrics, movie quotes, or celebrity likenesses."),
        .searchKeywords = {QStringLiteral("personalized"), QStringLiteral("custom"), QStringLiteral("gift"),
                           QStringLiteral("handmade"), QStringLiteral("small business"),
                           QStringLiteral("craft"), QStringLiteral("vinyl"), QStringLiteral("laser"),
                           QStringLiteral("keepsake"), QStringLiteral("made to order")},
        .marketplaceTags = {QStringLiteral("personalized gift"), QStringLiteral("custom decor"),
                            QStringLiteral("small shop"), QStringLiteral("handmade item"),
                            QStringLiteral("craft business"), QStringLiteral("custom name"),
                            QStringLiteral("family gift"), QStringLiteral("event decor"),
                            QStringLiteral("ready to gift"), QStringLiteral("original design")},
    };
}

// The Instagram caption uses the lowercased subcategory, while the Facebook post uses the
// lowercased title. A master titled "Layered Plaque" in subcategory "Wall Art" therefore yields
// "custom wall art project" and "personalized layered plaque option". The Pinterest title reuses
// personalizedTitle, and the five hashtags are fixed.
TemplateSocialMediaContent socialCopy(const TemplateMasterRecord& master) {
    return TemplateSocialMediaContent{
        .instagramCaption =
            QStringLiteral("A fresh custom %1 project, proofed carefully and made with clean details.")
                .arg(master.subcategory.toLower()),
        .facebookPost =
            QStringLiteral("New personalized %1 option available for custom orders. Choose wording, "
                           "colors, and finish before production.")
                .arg(master.title.toLower()),
        .pinterestTitle = personalizedTitle(master),
        .pinterestDescription = QStringLiteral(
            "Custom craft project idea with practical materials, proofing, and small-shop pricing guidance."),
        .shortVideoHook =
            QStringLiteral("Watch this personalized piece come together from blank to finished gift."),
        .behindTheScenesCaption =
            QStringLiteral("Measuring, aligning, and checking every detail before packaging."),
        .hashtags = {QStringLiteral("#customgift"), QStringLiteral("#craftbusiness"),
                     QStringLiteral("#personalized"), QStringLiteral("#handmade"),
                     QStringLiteral("#smallshop")},
    };
}

// Only the craft type, materials and colours come from the inputs; the scene, lighting, angle,
// negative prompt and 4:3 ratio are fixed text. Colours are always joined as primary, secondary,
// accent, so "Sage", "Cream", "Gold" give "Sage, Cream, Gold". An empty name keeps its separators,
// as in "Sage, , Gold".
TemplateMockupImagePrompt mockupPrompt(const TemplateMasterRecord& master,
                                       const TemplateColorPalette& palette) {
    return TemplateMockupImagePrompt{
        .craftType = master.title,
        .materials = master.primaryMaterial,
        .colors =
            QStringList{palette.primaryColor.name, palette.secondaryColor.name, palette.accentColor.name}
                .join(QStringLiteral(", ")),
        .personalization = QStringLiteral("family name and optional date"),
        .setting = QStringLiteral("bright craft studio or styled home setting"),
        .lighting = QStringLiteral("soft natural light"),
        .cameraAngle = QStringLiteral("three-quarter front view"),
        .styling = QStringLiteral("simple props that match the occasion"),
        .background = QStringLiteral("neutral uncluttered background"),
        .scaleReference = QStringLiteral("include hands or standard tabletop object for scale"),
        .photographyInstructions = QStringLiteral("realistic product photo, sharp focus, no logos"),
        .negativePrompt = QStringLiteral("No copyrighted characters, protected logos, celebrity likenesses, "
                                         "watermarks, or branded artwork."),
        .aspectRatio = QStringLiteral("4:3"),
    };
}

// Only the formats argument varies, and it fills fileOutputRecommendations as given. Canvas size,
// spacing, layers and bleed are constant, so a different canvas needs this text changed. The bleed
// line covers two processes at once: none for cut vinyl, 0.125 inch for print.
TemplateEditableDesignPrompt editableDesignPrompt(const std::vector<TemplateDigitalFileType>& formats) {
    return TemplateEditableDesignPrompt{
        .canvasDimensions = QStringLiteral("10 x 10 inches"),
        .shapes = {QStringLiteral("outer rectangle border"), QStringLiteral("center text area"),
                   QStringLiteral("small corner accent")},
        .textHierarchy = QStringLiteral("Large family name, smaller date or occasion detail."),
        .layers = {QStringLiteral("background"), QStringLiteral("text"), QStringLiteral("accent")},
        .borders = QStringLiteral("simple border with generous weeding space"),
        .icons = {QStringLiteral("simple generic accent only")},
        .spacing = QStringLiteral("minimum 0.25 inch from edges"),
        .cutLines = QStringLiteral("clean closed paths"),
        .scoreLines = QStringLiteral("omit unless project requires folding"),
        .engravingAreas = QStringLiteral("only for laser-compatible materials"),
        .printSafeAreas = QStringLiteral("centered with bleed avoided"),
        .bleedArea = QStringLiteral("none for cut vinyl; 0.125 inch for print"),
        .transparentBackground = true,
        .fileOutputRecommendations = formats,
        .editableTextRequirements = QStringLiteral("Keep customer text editable until approval."),
        .groupedLayerRequirements = QStringLiteral("Group by material and color."),
    };
}

// Produces one reference per entry of formats, in the same order. An empty list gives an empty
// result, and a repeated format gives repeated entries, each with its own newEntryId call.
std::vector<TemplateDigitalFileReference> digitalFiles(const std::vector<TemplateDigitalFileType>& formats) {
    std::vector<TemplateDigitalFileReference> files;
    // Each reference starts with appliesToProject set to true and an empty attachmentReference, so
    // no file is attached at the point the list is returned.
    for (TemplateDigitalFileType format : formats)
        files.push_back(TemplateDigitalFileReference{
            .id = newEntryId(),
            .fileType = format,
            .appliesToProject = true,
            .attachmentReference = QString(),
            .generationNotes = QStringLiteral("Generated or exported from local Designer workflow."),
        });
    return files;
}

} // namespace tallowmere::sampletemplate
