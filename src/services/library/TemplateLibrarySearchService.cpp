/*
 * Filters masters for the library screen. search builds one TemplateLibraryFilter, then asks keeps
 * for each master. keeps checks the field filters first and only then matches query terms against
 * the searchable text. That text needs the master's detailed template, so the map from master id
 * to template is built the first time a master reaches term matching and reused for the rest.
 */
#include "services/library/TemplateLibrarySearchService.h"

#include "core/TextCompare.h"
#include "services/library/LibraryWords.h"

#include <QHash>
#include <QStringList>

namespace tallowmere {

namespace {

// The first detailed template of each master, by masterTemplateId, in the order given.
QHash<QString, const CraftTemplate*> firstTemplateOfEachMaster(const std::vector<CraftTemplate*>& templates) {
    // When several templates share a master id, the earliest in the list wins and later ones are
    // never searched.
    QHash<QString, const CraftTemplate*> first;
    first.reserve(qsizetype(templates.size()));
    for (const CraftTemplate* detailed : templates)
        if (!first.contains(detailed->masterTemplateId))
            first.insert(detailed->masterTemplateId, detailed);
    return first;
}

} // namespace

bool TemplateLibraryFilter::passesFilters(const TemplateMasterRecord& master) const {
    if (category && master.category() != *category)
        return false;
    if (favoritesOnly && !master.isFavorite)
        return false;
    // Machine and material match as case-insensitive substrings of the master's raw field, unlike
    // the query terms, which match normalised words.
    if (!machine.isEmpty() && !localizedCaseInsensitiveContains(master.recommendedMachineOrMethod, machine))
        return false;
    return material.isEmpty() || localizedCaseInsensitiveContains(master.primaryMaterial, material);
}

bool TemplateLibraryFilter::containsEveryTerm(const QString& words) const {
    // A substring test on the normalised text, so a term can match inside a longer word, as "cut"
    // does in "cutting board". An empty term list passes.
    for (const QString& term : terms)
        if (!words.contains(term))
            return false;
    return true;
}

TemplateLibraryFilter TemplateLibrarySearchService::filter(const QString& query,
                                                           std::optional<CraftTemplateCategory> category,
                                                           const std::optional<QString>& machine,
                                                           const std::optional<QString>& material,
                                                           bool favoritesOnly) {
    // The query is normalised before it is split on spaces, and empty pieces are dropped. An
    // absent machine or material becomes an empty string, which filters nothing.
    return {normalize(query).split(u' ', Qt::SkipEmptyParts), category, machine.value_or(QString()),
            material.value_or(QString()), favoritesOnly};
}

std::vector<TemplateMasterRecord*> TemplateLibrarySearchService::search(
    const std::vector<TemplateMasterRecord*>& masters, const std::vector<CraftTemplate*>& detailedTemplates,
    const QString& query, std::optional<CraftTemplateCategory> category,
    const std::optional<QString>& machine, const std::optional<QString>& material, bool favoritesOnly) {
    const TemplateLibraryFilter picks = filter(query, category, machine, material, favoritesOnly);
    // Left empty until needed, so a search with no terms, or one where every master fails the
    // filters, never decodes any content.
    std::optional<QHash<QString, const CraftTemplate*>> templatesByMaster;
    std::vector<TemplateMasterRecord*> found;
    for (TemplateMasterRecord* master : masters) {
        const bool kept = picks.keeps(*master, [&] {
            if (!templatesByMaster)
                templatesByMaster = firstTemplateOfEachMaster(detailedTemplates);
            // A master with no detailed template gets a null pointer, and its text then comes from
            // its own fields alone.
            return searchableText(*master, templatesByMaster->value(master->templateId));
        });
        if (kept)
            found.push_back(master);
    }
    return found;
}

QString TemplateLibrarySearchService::normalize(const QString& text) {
    return libraryWords(text);
}

QString TemplateLibrarySearchService::searchableText(const TemplateMasterRecord& master,
                                                     const CraftTemplate* detailed) {
    QStringList parts = {master.title,
                         rawValue(master.category()),
                         master.subcategory,
                         master.oneSentenceDescription,
                         master.recommendedMachineOrMethod,
                         master.primaryMaterial,
                         master.intendedCustomer};
    if (detailed) {
        // The content is decoded once, and its lists are appended after the master's fields.
        const DetailedCraftTemplateContent content = detailed->content();
        for (const QString& keyword : content.productListing.searchKeywords)
            parts += keyword;
        for (const QString& tag : content.productListing.marketplaceTags)
            parts += tag;
        for (const TemplateProductVariation& variation : content.variations)
            parts += variation.variationTitle;
        for (const TemplateMaterialItem& item : content.materials)
            parts += item.materialName;
    }
    // The parts are joined with spaces and then normalised together, so words from adjacent fields
    // do not run into each other.
    return normalize(parts.join(u' '));
}

} // namespace tallowmere
