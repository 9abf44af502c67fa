#pragma once

#include <QSet>
#include <QUuid>

#include <vector>

namespace tallowmere {

// The record an action on several selected rows acts on: the first selected one in `listed` (table
// order), else the first selected one in `all` (selected records the filters hide); none without one.
template <class R>
R* firstSelected(const std::vector<R*>& listed, const std::vector<R*>& all, const QSet<QUuid>& selectedIDs) {
    if (selectedIDs.isEmpty())
        return nullptr;
    for (const std::vector<R*>* rows : {&listed, &all}) {
        for (R* record : *rows) {
            if (selectedIDs.contains(record->id))
                return record;
        }
    }
    return nullptr;
}

} // namespace tallowmere
