#pragma once

#include "models/library/CraftTemplate.h"
#include "models/library/TemplateLibraryRecords.h"

#include <QString>

#include <optional>
#include <vector>

namespace tallowmere {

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

    // Lower-case words joined by single spaces (see libraryWords).
    static QString normalize(const QString& text);

    // The normalised text query words are found in: the master's title, category, subcategory,
    // description, machine or method, primary material and customer, then, from the detailed
    // template's content when there is one, its search keywords, marketplace tags, variation titles
    // and material names.
    static QString searchableText(const TemplateMasterRecord& master, const CraftTemplate* detailed);
};

} // namespace tallowmere
