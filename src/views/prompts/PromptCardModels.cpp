/*
 * Gives the two prompt grids the card roles. Saved templates come from RecordListModel records and
 * are marked editable; starters come from a vector of seed pointers that is replaced in one reset.
 * Both models answer the same roles, so one delegate draws either kind: promptIsSavedRole tells
 * them apart, and promptDetailRole carries the instructions or the output requirements.
 */
#include "views/prompts/PromptCardModels.h"

#include "core/Enumeration.h"
#include "models/AIProjectModels.h"
#include "services/PromptTemplateSeed.h"
#include "views/ItemIdentity.h"

namespace tallowmere {

QVariant SavedPromptListModel::data(const QModelIndex& index, int role) const {
    const AIPromptTemplate* saved = recordAt(index.row());
    // A row with no record gives an empty QVariant for every role.
    if (!saved) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return saved->name;
    case promptCategoryRole:
        return rawValue(saved->category());
    case promptFavoriteRole:
        return saved->isFavorite;
    case promptPurposeRole:
        return saved->purpose;
    case promptDetailRole:
        return saved->baseInstructions;
    case promptArchivedRole:
        return saved->isArchived;
    case promptIsSavedRole:
        return true;
    default:
        // Any role not listed here goes to RecordListModel.
        return RecordListModel::data(index, role);
    }
}

Qt::ItemFlags SavedPromptListModel::flags(const QModelIndex& index) const {
    return RecordListModel::flags(index) | Qt::ItemIsEditable;
}

void StarterPromptListModel::setSeeds(std::vector<const PromptTemplateSeed*> seeds) {
    // The whole list is reset rather than rows inserted, so attached views read every row again.
    beginResetModel();
    m_seeds = std::move(seeds);
    endResetModel();
}

const PromptTemplateSeed* StarterPromptListModel::seedAt(int row) const {
    // A negative or past-the-end row gives null, and so does the row -1 of an invalid index. data
    // then answers every role of such a row with an empty QVariant.
    return row >= 0 && row < rowCount() ? m_seeds[std::size_t(row)] : nullptr;
}

int StarterPromptListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_seeds.size());
}

QVariant StarterPromptListModel::data(const QModelIndex& index, int role) const {
    const PromptTemplateSeed* seed = seedAt(index.row());
    if (!seed) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    // A starter answers identityRole with its name, where a saved card leaves identity to the base
    // model.
    case identityRole:
        return seed->name;
    case promptCategoryRole:
        return rawValue(seed->category);
    case promptFavoriteRole:
        return seed->isFavorite;
    case promptPurposeRole:
        return seed->purpose;
    case promptDetailRole:
        return seed->outputRequirements;
    case promptIsSavedRole:
        return false;
    // Starters have no archived state and no base model, so every other role is empty.
    default:
        return {};
    }
}

} // namespace tallowmere
