/*
 * Holds a snapshot of the state's filtered masters and the id of the master the detail pane shows,
 * and hands them to views by row. reload replaces the whole snapshot with a model reset.
 * updateShown repaints at most two rows, so changing the shown master leaves both views' scroll
 * and selection as they are.
 */
#include "views/library/TemplateMasterListModel.h"

#include "viewmodels/library/TemplateLibraryState.h"
#include "views/shared/ShownText.h"

namespace tallowmere {

TemplateMasterListModel::TemplateMasterListModel(const TemplateLibraryState& state, QObject* parent)
    : QAbstractListModel(parent), m_state(state) {}

void TemplateMasterListModel::reload() {
    beginResetModel();
    m_masters = m_state.filteredMasters();
    // The shown id is taken together with the rows, so the reset matches the state's current
    // selection.
    const TemplateMasterRecord* shown = m_state.selectedMaster();
    m_shownID = shown ? shown->id : QUuid();
    endResetModel();
}

void TemplateMasterListModel::updateShown() {
    const TemplateMasterRecord* shown = m_state.selectedMaster();
    const QUuid shownID = shown ? shown->id : QUuid();
    if (shownID == m_shownID)
        return;
    // The old row is found before m_shownID changes. Either row may be -1, for a filtered-out
    // master or for none shown, and is then skipped.
    const int before = rowOf(m_shownID);
    m_shownID = shownID;
    for (const int row : {before, rowOf(shownID)})
        if (row >= 0)
            emit dataChanged(index(row), index(row), {shownRole});
}

int TemplateMasterListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_masters.size());
}

QVariant TemplateMasterListModel::data(const QModelIndex& index, int role) const {
    // Rejects indexes of another model or past the end before masterAt, whose vector at() would
    // throw.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TemplateMasterRecord& master = *masterAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return master.displayNumber() + u' ' + shownText(master.title);
    case Qt::ToolTipRole:
        return shownText(master.title);
    case shownRole:
        return master.id == m_shownID;
    case identityRole:
        return master.id;
    default:
        return {};
    }
}

CraftTemplate* TemplateMasterListModel::detailAt(int row) const {
    return m_state.detailedTemplate(*masterAt(row));
}

int TemplateMasterListModel::rowOf(const QUuid& masterID) const {
    // A linear search of the filtered snapshot. A master outside the current filter gives -1.
    for (std::size_t row = 0; row < m_masters.size(); ++row)
        if (m_masters[row]->id == masterID)
            return int(row);
    return -1;
}

} // namespace tallowmere
