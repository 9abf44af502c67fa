#include "services/library/TemplateLibrarySearchService.h"

#include "core/TextCompare.h"
#include "services/library/LibraryWords.h"

#include <QHash>
#include <QStringList>

namespace tallowmere {

namespace {

bool filterIsOn(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// The first detailed template of each master, by masterTemplateId, in the order given.
QHash<QString, const CraftTemplate*> firstTemplateOfEachMaster(const std::vector<CraftTemplate*>& templates) {
    QHash<QString, const CraftTemplate*> first;
    first.reserve(qsizetype(templates.size()));
    for (const CraftTemplate* detailed : templates)
        if (!first.contains(detailed->masterTemplateId))
            first.insert(detailed->masterTemplateId, detailed);
    return first;
}

bool containsEveryTerm(const QString& text, const QStringList& terms) {
    for (const QString& term : terms)
        if (!text.contains(term))
            return false;
    return true;
}

} // namespace

std::vector<TemplateMasterRecord*> TemplateLibrarySearchService::search(
    const std::vector<TemplateMasterRecord*>& masters, const std::vector<CraftTemplate*>& detailedTemplates,
    const QString& query, std::optional<CraftTemplateCategory> category,
    const std::optional<QString>& machine, const std::optional<QString>& material, bool favoritesOnly) {
    const QString normalizedQuery = normalize(query);
    const QStringList terms = normalizedQuery.split(u' ', Qt::SkipEmptyParts);
    const bool machineFilter = filterIsOn(machine);
    const bool materialFilter = filterIsOn(material);
    std::optional<QHash<QString, const CraftTemplate*>> templatesByMaster;

    std::vector<TemplateMasterRecord*> found;
    for (TemplateMasterRecord* master : masters) {
        if (category && master->category() != *category)
            continue;
        if (favoritesOnly && !master->isFavorite)
            continue;
        if (machineFilter && !localizedCaseInsensitiveContains(master->recommendedMachineOrMethod, *machine))
            continue;
        if (materialFilter && !localizedCaseInsensitiveContains(master->primaryMaterial, *material))
            continue;
        if (!terms.isEmpty()) {
            if (!templatesByMaster)
                templatesByMaster = firstTemplateOfEachMaster(detailedTemplates);
            const CraftTemplate* detailed = templatesByMaster->value(master->templateId);
            if (!containsEveryTerm(searchableText(*master, detailed), terms))
                continue;
        }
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
    return normalize(parts.join(u' '));
}

} // namespace tallowmere
