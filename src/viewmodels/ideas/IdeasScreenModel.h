#pragma once

#include "viewmodels/SearchableList.h"

#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace tallowmere {

class AIProjectIdea;

// What the Ideas screen lists and which idea its detail pane shows: the ideas that are not archived,
// most recently modified first, searched (as typed, letter case ignored) in their title, description,
// product and tags. The pane shows the selected idea, also once it is archived, else the first listed.
class IdeasScreenModel {
public:
    IdeasScreenModel();

    void setIdeas(std::vector<AIProjectIdea*> ideas) { m_list.setRecords(std::move(ideas)); }
    void setSearchText(const QString& searchText) { m_list.setSearchText(searchText); }
    void select(std::optional<QUuid> ideaID) { m_list.selectOnly(ideaID); }

    // Every idea, archived ones too.
    const std::vector<AIProjectIdea*>& ideas() const { return m_list.records(); }
    const std::vector<AIProjectIdea*>& listed() const { return m_list.listed(); }
    std::optional<QUuid> selectedID() const { return m_list.selectedID(); }
    AIProjectIdea* shownIdea() const { return m_list.shown(); }

private:
    SearchableList<AIProjectIdea> m_list;
};

} // namespace tallowmere
