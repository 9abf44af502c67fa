/*
 * Sets up the Ideas screen's searchable list. Each idea is searched by title, description, product
 * context and space-joined tags. The list is sorted newest-modified first, and archived ideas are
 * filtered out.
 */
#include "viewmodels/ideas/IdeasScreenModel.h"

#include "core/LocalizedSort.h"
#include "models/AIProjectModels.h"

namespace tallowmere {

IdeasScreenModel::IdeasScreenModel()
    : m_list([](const AIProjectIdea& idea) {
          return QStringList{idea.title, idea.originalDescription, idea.productContext,
                             idea.tags().join(u' ')};
      }) {
    m_list.setSort([](std::vector<AIProjectIdea*>& ideas) {
        // The sort is stable, so ideas with equal modification times keep their given order.
        stableSortByKey(
            ideas, [](const AIProjectIdea& idea) { return idea.dateModified; },
            [](const QDateTime& a, const QDateTime& b) { return a > b; });
    });
    m_list.setFilter([](const AIProjectIdea& idea) { return idea.status() != AIProjectStatus::archived; });
}

} // namespace tallowmere
