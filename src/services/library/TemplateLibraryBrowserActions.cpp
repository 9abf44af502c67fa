/*
 * Backs the template browser's commands on a ModelContext. These are seeding, toggling a
 * favourite, marking a master viewed, creating a master's detailed template, a duplicate review of
 * neighbouring masters, repricing a template and saving its design prompt as an AI project idea.
 * Each command works through context.fetch, insert or modify. Most return a status line for the
 * user; repricing also returns whether it succeeded.
 */
#include "services/library/TemplateLibraryBrowserActions.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "core/UserFacingError.h"
#include "models/AIProjectModels.h"
#include "models/library/CraftTemplate.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "models/library/TemplateLibraryRecords.h"
#include "services/library/MasterTemplateLookup.h"
#include "services/library/TemplateDuplicateDetector.h"
#include "services/library/TemplateLibraryOrderings.h"
#include "services/library/TemplateLibrarySeeder.h"
#include "services/library/TemplatePricingService.h"
#include "store/ModelContext.h"

#include <QSet>
#include <QStringList>

namespace tallowmere {

namespace {

// This message is returned when repricing throws a DecimalError.
const QString invalidCostMessage = QStringLiteral("Enter a valid material cost.");
// Caps how many new flags one review run inserts, not how many flags exist in total.
constexpr int flagsPerReview = 25;

// An empty vector gives an empty string.
QString joined(const std::vector<QString>& texts, const QString& separator) {
    return QStringList(texts.begin(), texts.end()).join(separator);
}

} // namespace

// The seeder gets the current records of all three kinds. The message is the same whether or not
// anything was seeded.
QString TemplateLibraryBrowserActions::seedLibrary(ModelContext& context) {
    TemplateLibrarySeeder::seedIfNeeded(context, context.fetch<TemplateCategoryRecord>(),
                                        context.fetch<TemplateMasterRecord>(),
                                        context.fetch<CraftTemplate>());
    return QStringLiteral("Template library seed records are ready.");
}

void TemplateLibraryBrowserActions::toggleFavorite(ModelContext& context, TemplateMasterRecord& master,
                                                   const Clock& clock) {
    // Toggling also moves updatedAt forward, unlike markViewed.
    context.modify(&master, [&](TemplateMasterRecord& changed) {
        changed.isFavorite = !changed.isFavorite;
        changed.updatedAt = clock();
    });
}

void TemplateLibraryBrowserActions::markViewed(ModelContext& context, TemplateMasterRecord& master,
                                               const Clock& clock) {
    // Only lastViewedAt changes; updatedAt is left alone.
    context.modify(&master, [&](TemplateMasterRecord& changed) { changed.lastViewedAt = clock(); });
}

QString TemplateLibraryBrowserActions::createDetailedTemplate(ModelContext& context,
                                                              const TemplateMasterRecord& master) {
    const std::vector<CraftTemplate*> templates = context.fetch<CraftTemplate>();
    bool idTaken = false;
    // Checks whether any stored template already uses the master's own templateId.
    for (const CraftTemplate* existing : templates)
        idTaken = idTaken || existing->templateId == master.templateId;
    // Either an id clash or an existing master template for this master blocks a second detailed
    // template.
    if (idTaken || MasterTemplateLookup::shownTemplate(master, templates))
        return QStringLiteral("Detailed template already exists for %1.").arg(master.templateId);
    context.insert(TemplateLibrarySeeder::detailedTemplate(master));
    return QStringLiteral("Created detailed template for %1.").arg(master.templateId);
}

QString TemplateLibraryBrowserActions::runDuplicateReview(ModelContext& context, const Clock& clock) {
    const std::vector<TemplateMasterRecord*> masters =
        TemplateLibraryOrderings::inMasterOrder(context.fetch<TemplateMasterRecord>());
    // Existing flags are keyed by their ordered pair, so the same two ids in reverse order would
    // count as a new pair.
    QSet<std::pair<QString, QString>> flagged;
    for (const DuplicateReviewFlag* flag : context.fetch<DuplicateReviewFlag>())
        flagged.insert({flag->templateId, flag->comparedTemplateId});

    int added = 0;
    const auto unit = context.batch();
    // Only neighbours in master order are compared: with masters A, B and C the pairs are A-B and
    // B-C, never A-C. Writing i + 1 < size keeps an empty list from underflowing the unsigned
    // size.
    for (std::size_t i = 0; i + 1 < masters.size() && added < flagsPerReview; ++i) {
        std::optional<DuplicateReviewFlag> flag =
            TemplateDuplicateDetector::compare(*masters[i], *masters[i + 1], clock);
        // Skips pairs below the threshold, pairs with the same templateId and pairs already
        // flagged.
        if (!flag || flagged.contains({flag->templateId, flag->comparedTemplateId}))
            continue;
        // The pair goes into the set as well, so a repeat of it later in the same run is not
        // inserted twice.
        flagged.insert({flag->templateId, flag->comparedTemplateId});
        context.insert(std::move(*flag));
        ++added;
    }
    if (added == 0)
        return QStringLiteral("Duplicate review found no new high-risk adjacent concepts.");
    return QStringLiteral("Added %1 duplicate-review flags.").arg(plainNumberText(added));
}

TemplateLibraryBrowserActions::PricingOutcome
TemplateLibraryBrowserActions::recalculatePricing(ModelContext& context, CraftTemplate& craftTemplate,
                                                  const Decimal& materialCost, const Clock& clock) {
    // One timestamp serves both the content change and updatedAt.
    const QDateTime now = clock();
    try {
        context.modify(&craftTemplate, [&](CraftTemplate& changed) {
            TemplatePricingRecord repriced;
            // repriced is captured out of the content change so the template's summary fields can
            // copy the same values.
            changed.changeContent(
                [&](DetailedCraftTemplateContent& content) {
                    const TemplatePricingRecord& old = content.pricing;
                    // Only the material cost is new; every other input comes from the old pricing.
                    repriced = TemplatePricingService::calculate(
                        materialCost, old.packagingCost, old.laborMinutes, old.hourlyLaborValue,
                        old.platformFees, old.paymentProcessingFees, old.shippingSupplyCost,
                        old.overheadAllocation, old.suggestedRetailPrice);
                    content.pricing = repriced;
                },
                now);
            // Taking the cost and profit from repriced keeps the template's summary in step with
            // its content.
            changed.estimatedMaterialCost = repriced.materialCost;
            changed.estimatedGrossProfit = repriced.estimatedGrossProfit;
            changed.updatedAt = now;
        });
    } catch (const UserFacingError& unreadable) {
        return {false, unreadable.message()};
    } catch (const DecimalError&) {
        return {false, invalidCostMessage};
    }
    return {true, QStringLiteral("Pricing recalculated.")};
}

QString TemplateLibraryBrowserActions::sendDesignPromptToIdeas(ModelContext& context,
                                                               const CraftTemplate& craftTemplate,
                                                               const Clock& clock) {
    // The content is read once and used for every field of the idea.
    const DetailedCraftTemplateContent content = craftTemplate.content();
    QStringList materials;
    for (const TemplateMaterialItem& material : content.materials)
        materials << material.materialName;
    const QDateTime now = clock();
    // The idea gets the title with the prefix "Design Prompt - ", the overview, the canvas size,
    // the material names joined by commas, the primary colour name and the style. It is saved with
    // status idea, two tags, and the same time for created and updated.
    context.insert(AIProjectIdea(
        QUuid::createUuid(), QStringLiteral("Design Prompt - ") + craftTemplate.title, content.overview, {},
        craftTemplate.title, {}, content.editableDesignPrompt.canvasDimensions,
        materials.join(QStringLiteral(", ")), content.colorPalette.primaryColor.name,
        content.finishedDesign.recommendedStyle, {}, {}, AIProjectStatus::idea, {}, std::nullopt,
        designPromptText(craftTemplate.title, content), {}, {}, {},
        {QStringLiteral("template-library"), QStringLiteral("design-prompt")}, std::nullopt, now, now));
    return QStringLiteral("Saved editable design prompt to Ideas.");
}

// Builds one line per prompt field after a heading and a blank line, all joined by newlines. For
// the title "Mug" it begins "Generate an editable craft design for Mug.", then an empty line, then
// "Canvas: ".
QString TemplateLibraryBrowserActions::designPromptText(const QString& title,
                                                        const DetailedCraftTemplateContent& content) {
    const TemplateEditableDesignPrompt& prompt = content.editableDesignPrompt;
    QStringList fileTypes;
    // rawValue gives each file type's raw text, and the texts are listed in the prompt's order.
    for (TemplateDigitalFileType type : prompt.fileOutputRecommendations)
        fileTypes << rawValue(type);
    const QString comma = QStringLiteral(", ");
    return QStringList{QStringLiteral("Generate an editable craft design for ") + title + u'.',
                       QString(),
                       QStringLiteral("Canvas: ") + prompt.canvasDimensions,
                       QStringLiteral("Shapes: ") + joined(prompt.shapes, comma),
                       QStringLiteral("Text hierarchy: ") + prompt.textHierarchy,
                       QStringLiteral("Layers: ") + joined(prompt.layers, comma),
                       QStringLiteral("Cut lines: ") + prompt.cutLines,
                       QStringLiteral("Score lines: ") + prompt.scoreLines,
                       QStringLiteral("Engraving areas: ") + prompt.engravingAreas,
                       QStringLiteral("Print safe areas: ") + prompt.printSafeAreas,
                       QStringLiteral("File output: ") + fileTypes.join(comma),
                       QStringLiteral("Editable text: ") + prompt.editableTextRequirements,
                       QStringLiteral("Grouped layers: ") + prompt.groupedLayerRequirements}
        .join(u'\n');
}

} // namespace tallowmere
