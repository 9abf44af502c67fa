#pragma once

#include "services/PromptTemplateSeed.h"
#include "viewmodels/SearchableList.h"

#include <QString>

#include <vector>

namespace tallowmere {

class AIPromptTemplate;

// What the prompt library lists: the saved templates that are not archived, by name, and the starters,
// both picked by one search typed as is (letter case ignored). Saved templates are searched in their
// name, category and purpose; starters also in their instructions and output requirements.
class PromptLibraryScreenModel {
public:
    PromptLibraryScreenModel();

    void setTemplates(std::vector<AIPromptTemplate*> templates) { m_saved.setRecords(std::move(templates)); }
    void setSearchText(const QString& searchText);

    const std::vector<AIPromptTemplate*>& visibleTemplates() const { return m_saved.listed(); }
    const std::vector<const PromptTemplateSeed*>& visibleStarters() const { return m_starters; }

private:
    SearchableList<AIPromptTemplate> m_saved;
    std::vector<const PromptTemplateSeed*> m_starters;
};

} // namespace tallowmere
