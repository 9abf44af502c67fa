/*
 * Backs the prompt library with two lists picked by one search text. Saved templates go through a
 * SearchableList that hides archived ones, sorts them by name and matches name, category and
 * purpose. Starters are rebuilt on each search from the seed list, kept in seed order, and also
 * match instructions and output requirements.
 */
#include "viewmodels/prompts/PromptLibraryScreenModel.h"

#include "core/Enumeration.h"
#include "core/LocalizedSort.h"
#include "core/TextCompare.h"
#include "models/AIProjectModels.h"

#include <algorithm>

namespace tallowmere {

PromptLibraryScreenModel::PromptLibraryScreenModel()
    : m_saved([](const AIPromptTemplate& saved) {
          return QStringList{saved.name, rawValue(saved.category()), saved.purpose};
      }) {
    m_saved.setSort([](std::vector<AIPromptTemplate*>& templates) {
        stableSortByLocalizedText(templates, [](const AIPromptTemplate& saved) { return saved.name; });
    });
    m_saved.setFilter([](const AIPromptTemplate& saved) { return !saved.isArchived; });
    // Only setSearchText fills m_starters, so this call gives the starter list its first contents.
    setSearchText(QString());
}

void PromptLibraryScreenModel::setSearchText(const QString& searchText) {
    m_saved.setSearchText(searchText);
    m_starters.clear();
    for (const PromptTemplateSeed& seed : PromptTemplateSeed::starters()) {
        const QString texts[] = {seed.name, rawValue(seed.category), seed.purpose, seed.baseInstructions,
                                 seed.outputRequirements};
        if (std::any_of(std::begin(texts), std::end(texts), [&](const QString& text) {
                return localizedCaseInsensitiveContains(text, searchText);
            })) {
            m_starters.push_back(&seed);
        }
    }
}

} // namespace tallowmere
