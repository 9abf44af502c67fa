/*
 * Keeps the template library screen's list of masters. setRecords stores the detailed templates,
 * rebuilds the lookup of each master's shown template and prepares each master's searchable words
 * once, then hands the masters to m_list. Each filter setter stores its value and calls refilter,
 * which builds one filter from all five current values and installs it as the list's predicate.
 * setSortOption instead installs a sort closure that reads m_shownTemplates at call time. Search
 * words are keyed by master pointer, so they only match the same pointers that were passed to
 * setRecords.
 */
#include "viewmodels/library/TemplateLibraryState.h"

#include "core/LocalizedSort.h"
#include "core/TextCompare.h"
#include "services/library/MasterTemplateLookup.h"
#include "services/library/TemplateLibrarySearchService.h"

#include <QStringList>

#include <limits>

namespace tallowmere {

namespace {

// Ranks high 3, medium 2, low 1, so that std::greater puts high first; a master without a detailed
// template ranks 0, behind low.
int potentialRank(const CraftTemplate* detailed) {
    if (!detailed)
        return 0;
    switch (detailed->commercialPotential()) {
    case CommercialSellingPotential::high:
        return 3;
    case CommercialSellingPotential::medium:
        return 2;
    case CommercialSellingPotential::low:
        return 1;
    }
    // A value outside the three named cases also ranks 0.
    return 0;
}

// Every case sorts stably, so masters with equal keys keep their incoming order, which is
// template-number order when setRecords is given masters in that order.
void sortMasters(std::vector<TemplateMasterRecord*>& masters, TemplateLibrarySortOption sortOption,
                 const QHash<QString, CraftTemplate*>& shown) {
    // QHash::value yields a null pointer for a master with no shown template, which each key below
    // replaces with a value that sorts it last or ranks it lowest.
    const auto detailed = [&shown](const TemplateMasterRecord& master) {
        return shown.value(master.templateId);
    };
    switch (sortOption) {
    case TemplateLibrarySortOption::templateNumber:
        stableSortByKey(
            masters, [](const TemplateMasterRecord& m) { return m.templateNumber; }, std::less<>());
        break;
    case TemplateLibrarySortOption::alphabetical:
        stableSortByLocalizedText(masters, [](const TemplateMasterRecord& m) { return m.title; });
        break;
    case TemplateLibrarySortOption::newest:
        // Newest first: updatedAt descending.
        stableSortByKey(
            masters, [](const TemplateMasterRecord& m) { return m.updatedAt; }, std::greater<>());
        break;
    case TemplateLibrarySortOption::lowestMaterialCost:
        stableSortByKey(
            masters,
            [&](const TemplateMasterRecord& m) {
                const CraftTemplate* found = detailed(m);
                // A master without a detailed template counts as costing 999999999, so costs 12,
                // none and 5 sort as 5, 12, none.
                return found ? found->estimatedMaterialCost : Decimal(999999999);
            },
            std::less<>());
        break;
    case TemplateLibrarySortOption::highestProfit:
        stableSortByKey(
            masters,
            [&](const TemplateMasterRecord& m) {
                const CraftTemplate* found = detailed(m);
                // A missing template counts as zero profit, so it ties with masters whose profit
                // is exactly 0 and sorts behind any positive profit.
                return found ? found->estimatedGrossProfit : Decimal(0);
            },
            std::greater<>());
        break;
    case TemplateLibrarySortOption::shortestCompletion:
        stableSortByKey(
            masters,
            [&](const TemplateMasterRecord& m) {
                const CraftTemplate* found = detailed(m);
                // The largest qint64 puts masters without a detailed template after every timed
                // one.
                return found ? found->estimatedCompletionMinutes : std::numeric_limits<qint64>::max();
            },
            std::less<>());
        break;
    case TemplateLibrarySortOption::commercialPotential:
        stableSortByKey(
            masters, [&](const TemplateMasterRecord& m) { return potentialRank(detailed(m)); },
            std::greater<>());
        break;
    }
}

// The words a query is searched by: those of the first template of each master, whatever its flags.
QHash<QString, const CraftTemplate*> firstTemplateOfEachMaster(const std::vector<CraftTemplate*>& templates) {
    // Keeps the first template seen for each masterTemplateId; later templates of the same master
    // are ignored.
    QHash<QString, const CraftTemplate*> first;
    for (const CraftTemplate* detailed : templates)
        if (!first.contains(detailed->masterTemplateId))
            first.insert(detailed->masterTemplateId, detailed);
    return first;
}

} // namespace

// The list's own text function yields no words; searching goes through the filter installed by
// refilter, which reads m_searchable instead.
TemplateLibraryState::TemplateLibraryState()
    : m_list([](const TemplateMasterRecord&) { return QStringList(); }) {
    refilter();
}

// m_shownTemplates and m_searchable are rebuilt before the masters reach m_list, so the installed
// sort and filter read the new records' data when the list applies them.
void TemplateLibraryState::setRecords(std::vector<TemplateMasterRecord*> masters,
                                      std::vector<CraftTemplate*> detailedTemplates) {
    m_templates = std::move(detailedTemplates);
    m_shownTemplates = MasterTemplateLookup::shownTemplates(m_templates);
    const QHash<QString, const CraftTemplate*> firstTemplates = firstTemplateOfEachMaster(m_templates);
    m_searchable.clear();
    m_searchable.reserve(qsizetype(masters.size()));
    for (const TemplateMasterRecord* master : masters)
        m_searchable.insert(master, TemplateLibrarySearchService::searchableText(
                                        *master, firstTemplates.value(master->templateId)));
    // Moving the vector keeps the same master pointers, so the keys in m_searchable still match
    // what the list filters.
    m_list.setRecords(std::move(masters));
}

void TemplateLibraryState::setSearchText(const QString& searchText) {
    m_searchText = searchText;
    refilter();
}

void TemplateLibraryState::setCategory(const QString& categoryText) {
    m_category = categoryText;
    refilter();
}

void TemplateLibraryState::setMachine(const QString& machine) {
    m_machine = machine;
    refilter();
}

void TemplateLibraryState::setMaterial(const QString& material) {
    m_material = material;
    refilter();
}

void TemplateLibraryState::setFavoritesOnly(bool favoritesOnly) {
    m_favoritesOnly = favoritesOnly;
    refilter();
}

void TemplateLibraryState::setSortOption(TemplateLibrarySortOption sortOption) {
    m_sortOption = sortOption;
    // The closure holds the option by value and reads m_shownTemplates through this at each call,
    // so a later setRecords sorts by the new templates. Sorting does not call refilter.
    m_list.setSort([this, sortOption](std::vector<TemplateMasterRecord*>& masters) {
        sortMasters(masters, sortOption, m_shownTemplates);
    });
}

CraftTemplate* TemplateLibraryState::detailedTemplate(const TemplateMasterRecord& master) const {
    return m_shownTemplates.value(master.templateId);
}

// Counts every stored template marked isMasterTemplate, whether or not it is the shown one of its
// master.
int TemplateLibraryState::detailedCount() const {
    int count = 0;
    for (const CraftTemplate* detailed : m_templates)
        count += detailed->isMasterTemplate ? 1 : 0;
    return count;
}

std::vector<DuplicateReviewFlag*>
TemplateLibraryState::flagsOf(const TemplateMasterRecord& master,
                              const std::vector<DuplicateReviewFlag*>& flags) {
    // A flag that names the master on both sides is added once.
    std::vector<DuplicateReviewFlag*> concerning;
    for (DuplicateReviewFlag* flag : flags)
        if (flag->templateId == master.templateId || flag->comparedTemplateId == master.templateId)
            concerning.push_back(flag);
    return concerning;
}

// The picks of TemplateLibrarySearchService::search, on words prepared once per master.
void TemplateLibraryState::refilter() {
    // Rebuilt from all current values on every setter call; the category text is parsed into a
    // category first.
    const TemplateLibraryFilter picks =
        TemplateLibrarySearchService::filter(m_searchText, parseRawValue<CraftTemplateCategory>(m_category),
                                             m_machine, m_material, m_favoritesOnly);
    m_list.setFilter([this, picks](const TemplateMasterRecord& master) {
        // The master's prepared words are supplied as a callable, looked up by address; a master
        // not given to setRecords yields an empty text.
        return picks.keeps(master, [&] { return m_searchable.value(&master); });
    });
}

} // namespace tallowmere
