#pragma once

#include "models/library/CraftTemplate.h"
#include "models/library/TemplateLibraryRecords.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tallowmere {

// What the library screen picks masters by: the normalised words of its search text and its four
// filters (a machine or material that is empty lets every master through).
struct TemplateLibraryFilter {
    QStringList terms;
    std::optional<CraftTemplateCategory> category;
    QString machine;
    QString material;
    bool favoritesOnly = false;

    // Whether the master passes every filter and holds every term. `searchableWords` gives its
    // normalised searchable text; it is asked for only when there are terms and the filters pass.
    template <class Words> bool keeps(const TemplateMasterRecord& master, Words&& searchableWords) const {
        return passesFilters(master) && (terms.isEmpty() || containsEveryTerm(searchableWords()));
    }

private:
    bool passesFilters(const TemplateMasterRecord& master) const;
    bool containsEveryTerm(const QString& words) const;
};

// Picks the masters the library screen lists. Reads only; keeps nothing between calls.
struct TemplateLibrarySearchService {
    // The masters, in the given order, that pass every filter: the category (none: any), favourites
    // only, the machine or method and the primary material (each a case-insensitive containment; none
    // or empty: any) and the words of `query`, each of which must occur somewhere in the master's
    // searchable text. A query without letters or digits filters nothing.
    static std::vector<TemplateMasterRecord*>
    search(const std::vector<TemplateMasterRecord*>& masters,
           const std::vector<CraftTemplate*>& detailedTemplates, const QString& query,
           std::optional<CraftTemplateCategory> category, const std::optional<QString>& machine,
           const std::optional<QString>& material, bool favoritesOnly);

    // The filter of a search: the query's words and the filters as search() takes them.
    static TemplateLibraryFilter filter(const QString& query, std::optional<CraftTemplateCategory> category,
                                        const std::optional<QString>& machine,
                                        const std::optional<QString>& material, bool favoritesOnly);

    // Lower-case words joined by single spaces (see libraryWords).
    static QString normalize(const QString& text);

    // The normalised text query words are found in: the master's title, category, subcategory,
    // description, machine or method, primary material and customer, then, from the detailed
    // template's content when there is one, its search keywords, marketplace tags, variation titles
    // and material names.
    static QString searchableText(const TemplateMasterRecord& master, const CraftTemplate* detailed);
};

} // namespace tallowmere
