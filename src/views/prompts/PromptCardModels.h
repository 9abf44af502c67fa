#pragma once

#include "views/RecordListModel.h"

#include <QAbstractListModel>

#include <vector>

namespace tallowmere {

class AIPromptTemplate;
struct PromptTemplateSeed;

// The roles a prompt card reads; display is the name.
enum PromptCardRole {
    promptCategoryRole = Qt::UserRole + 1,
    promptFavoriteRole,
    promptPurposeRole,
    // The saved card's instructions, the starter card's output requirements.
    promptDetailRole,
    promptArchivedRole,
    promptIsSavedRole,
};

// The cards of the saved templates, one per template in the order given.
class SavedPromptListModel : public RecordListModel<AIPromptTemplate> {
    Q_OBJECT
public:
    using RecordListModel::RecordListModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A saved card opens for typing.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

// The cards of the starters, one per starter in the order given.
class StarterPromptListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setSeeds(std::vector<const PromptTemplateSeed*> seeds);
    const PromptTemplateSeed* seedAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<const PromptTemplateSeed*> m_seeds;
};

} // namespace tallowmere
