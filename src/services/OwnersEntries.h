#pragma once

#include "store/ModelContext.h"

namespace tallowmere {

// What in a store the owner entered, as against what the application wrote there by itself.
struct OwnersEntries {
    // True when the store holds a record the owner entered or changed. The template library that the
    // application seeds by itself does not count while each of its records is as seeded, apart from
    // its ids and the moments it carries (made, changed, last viewed).
    static bool anyIn(const ModelContext& context);
};

} // namespace tallowmere
