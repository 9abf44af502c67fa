/*
 * Defines the five built-in prompt templates and the one layout that turns either a starter or a
 * saved template into text to copy. The starters are built once, on first use, into a
 * function-local static, so every caller sees the same vector in the same order. promptText and
 * promptTemplateText both pass their fields to promptLayout in the same order, so a starter and
 * the template saved from it print alike. The one difference is that a saved template's input
 * lists come through its read-back accessors.
 */
#include "services/PromptTemplateSeed.h"

namespace tallowmere {

namespace {

// Puts each heading on its own line with its content below, and a blank line between sections.
// Input lists are joined with ", ", so required inputs {"product", "materials"} print as "product,
// materials". An empty list leaves its heading with nothing under it.
QString promptLayout(const QString& name, const QString& purpose, const QStringList& requiredInputs,
                     const QStringList& optionalInputs, const QString& instructions,
                     const QString& outputRequirements) {
    const QString comma = QStringLiteral(", ");
    return name + QStringLiteral("\n\nPurpose:\n") + purpose + QStringLiteral("\n\nRequired inputs:\n") +
           requiredInputs.join(comma) + QStringLiteral("\n\nOptional inputs:\n") +
           optionalInputs.join(comma) + QStringLiteral("\n\nInstructions:\n") + instructions +
           QStringLiteral("\n\nOutput requirements:\n") + outputRequirements;
}

// Builds the wall sign starter's instructions from separate paragraphs, one per block. Blocks that
// start with a section label keep a line break after the label, so the label sits on its own line.
QString wallSignInstructions() {
    const QStringList blocks = {
        QStringLiteral(
            "Create a multi-layer Cricut wall sign template based on the Ardenne of Millbrook logo "
            "shown in the reference design."),
        QStringLiteral("Finished size: 96 inches wide x 34 inches tall."),
        QStringLiteral(
            "Overall design: a bold industrial dealership-style wall logo with three separate build "
            "sections stacked vertically and centered on the same vertical centerline."),
        QStringLiteral("Section A - ARDENNE OF:\nAll capital letters, white material, simple bold sans-serif "
                       "block lettering, approximately 34 inches wide x 4.5 inches tall, centered above "
                       "MILLBROOK, its own separate Cricut cut layer."),
        QStringLiteral("Section B - MILLBROOK:\nAll capital letters, tall bold industrial sports-style block "
                       "letters, red material, approximately 66 inches wide x 16 inches tall, centered "
                       "horizontally, main visual section, with an optional black outline or shadow backing "
                       "layer."),
        QStringLiteral(
            "Section C - Bridge Graphic:\nWhite material, approximately 90 inches wide x 12 inches "
            "tall, simplified Millbrook bridge graphic under MILLBROOK, long horizontal bridge deck, "
            "curved arch above the deck, vertical supports inside the arch, angled support legs at "
            "far left and far right, simple clean cut lines."),
        QStringLiteral(
            "Use a 1-inch grid layout so the finished logo can be scaled and assembled by hand. Break "
            "the project into separate cut files because the finished logo is larger than the "
            "Cricut cutting mat. Create tileable panels that can be cut on Cricut Maker 4 mats. "
            "Include registration marks or alignment squares for wall alignment."),
        QStringLiteral(
            "Label each layer clearly: White Layer - ARDENNE OF; Red Layer - MILLBROOK; Black Shadow "
            "Layer - optional; White Layer - Bridge."),
        QStringLiteral("Design for permanent vinyl wall application or stencil vinyl for painting onto wood, "
                       "MDF, or acrylic panels."),
        QStringLiteral("The finished design should look bold, clean, industrial, dealership-quality, and "
                       "suitable for a Ardenne showroom or customer lounge wall."),
        QStringLiteral("Do not add cars, extra graphics, backgrounds, lighting effects, textures, or photos. "
                       "Only create the clean cut-template version of the logo."),
    };
    // Joining with a blank line matches the spacing promptLayout puts between sections.
    return blocks.join(QStringLiteral("\n\n"));
}

// Each braced entry fills the seed's fields in declaration order: name, category, purpose,
// instructions, output requirements, required inputs, optional inputs, mode and favourite flag.
// Reordering the struct's members changes which value lands in which field.
std::vector<PromptTemplateSeed> makeStarters() {
    using Category = AIPromptTemplateCategory;
    using Mode = AIPromptMode;
    // Only the first two starters are favourites. The pricing helper reuses the project-plan mode.
    return {
        {QStringLiteral("Cricut SVG Project Plan"),
         Category::cricutSVG,
         QStringLiteral("Create a structured project plan for a Cricut-ready custom product."),
         QStringLiteral("Preserve exact customer wording, recommend dimensions, materials, colors, fonts, "
                        "layout, layers, and Cricut-safe production steps."),
         QStringLiteral(
             "Return a structured plan with SVG guardrails, pricing notes, proof wording, and three "
             "concept options."),
         {"product type", "exact wording", "dimensions", "materials"},
         {"colors", "occasion", "budget", "deadline"},
         Mode::cricutProjectPlan,
         true},
        {QStringLiteral("Cricut 4.0 Ardenne of Millbrook Wall Sign"),
         Category::cricutSVG,
         QStringLiteral(
             "Create a large layered Cricut wall sign prompt for the Ardenne of Millbrook showroom "
             "logo test."),
         wallSignInstructions(),
         QStringLiteral(
             "Return a clean SVG-style Cricut build plan with separate labeled layers, tileable "
             "cut-panel instructions, registration marks, 1-inch grid guidance, material notes, and "
             "no raster effects or extra graphics."),
         {"reference logo/design", "authorization to reproduce the logo", "Cricut mat size",
          "material choice"},
         {"preferred font match", "panel substrate", "vinyl brand", "installation wall color"},
         Mode::masterDesignPrompt,
         true},
        {QStringLiteral("Customer Proof Message"),
         Category::customerProof,
         QStringLiteral("Draft approval wording that asks a customer to check the important details before "
                        "production."),
         QStringLiteral(
             "Use friendly, concise language. Ask the customer to verify spelling, date, dimensions, "
             "color, layout, and quantity."),
         QStringLiteral("Return proof message, approval line, and revision note."),
         {"customer-facing description", "exact wording", "dimensions"},
         {"due date", "colors", "special instructions"},
         Mode::customerProof,
         false},
        {QStringLiteral("Product Listing Copy"),
         Category::productListing,
         QStringLiteral("Create listing copy for a finished personalized craft product."),
         QStringLiteral("Describe the item clearly without overpromising production capabilities. Include "
                        "personalization, use cases, and care notes."),
         QStringLiteral("Return title, short description, bullet features, personalization instructions, and "
                        "SEO keywords."),
         {"product", "materials", "personalization options"},
         {"occasion", "audience", "care notes"},
         Mode::productListing,
         false},
        {QStringLiteral("Pricing and Upsell Helper"),
         Category::pricing,
         QStringLiteral("Turn project details into pricing notes and upsell ideas."),
         QStringLiteral(
             "Use labor, material, packaging, overhead, and margin assumptions when available. Keep "
             "estimates explainable."),
         QStringLiteral(
             "Return price range, cost drivers, margin risks, rush-fee suggestion, and premium upgrade "
             "ideas."),
         {"product", "materials", "labor time", "target margin"},
         {"deadline", "quantity", "customer budget"},
         Mode::cricutProjectPlan,
         false},
    };
}

} // namespace

// Passes the seed's fields in the order the layout's headings expect.
QString PromptTemplateSeed::promptText() const {
    return promptLayout(name, purpose, requiredInputs, optionalInputs, baseInstructions, outputRequirements);
}

// The static is initialised once, with thread-safe initialisation guaranteed by the language. The
// returned reference stays valid for the rest of the program.
const std::vector<PromptTemplateSeed>& PromptTemplateSeed::starters() {
    static const std::vector<PromptTemplateSeed> seeds = makeStarters();
    return seeds;
}

// Reads the input lists through the template's accessors, so the text shows them as they read back
// rather than as raw stored text.
QString promptTemplateText(const AIPromptTemplate& promptTemplate) {
    return promptLayout(promptTemplate.name, promptTemplate.purpose, promptTemplate.requiredInputs(),
                        promptTemplate.optionalInputs(), promptTemplate.baseInstructions,
                        promptTemplate.outputRequirements);
}

} // namespace tallowmere
