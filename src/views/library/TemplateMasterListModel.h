#pragma once

#include "views/ItemIdentity.h"

#include <QAbstractListModel>
#include <QUuid>

#include <vector>

namespace tallowmere {

class CraftTemplate;
class TemplateLibraryState;
class TemplateMasterRecord;

// The masters the library screen lists, in the state's order, for the grid of cards and the list of
// rows alike. Each row hands its delegate the master and its detailed template.
class TemplateMasterListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // True for the card of the master the detail pane shows.
    static constexpr int shownRole = Qt::UserRole + 1;

    explicit TemplateMasterListModel(const TemplateLibraryState& state, QObject* parent = nullptr);

    // Takes the state's filtered masters anew.
    void reload();
    // Marks the card of the master the detail pane now shows.
    void updateShown();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    TemplateMasterRecord* masterAt(int row) const { return m_masters.at(std::size_t(row)); }
    CraftTemplate* detailAt(int row) const;
    int rowOf(const QUuid& masterID) const;

private:
    const TemplateLibraryState& m_state;
    std::vector<TemplateMasterRecord*> m_masters;
    QUuid m_shownID;
};

} // namespace tallowmere
