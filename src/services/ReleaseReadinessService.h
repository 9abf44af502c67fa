#pragma once

#include "models/ProductionChecklistItem.h"

#include <vector>

namespace tallowmere {

// The fixed reminder of what to confirm before a build is handed out. Nothing marks an item done and
// nothing stores the list.
struct ReleaseReadinessService {
    // The nine items in their order, each with a new id; all but the last are required, none complete.
    static std::vector<ProductionChecklistItem> checklist();
};

} // namespace tallowmere
