#pragma once

#include "store/ModelContainer.h"

#include <QString>

#include <memory>

namespace tallowmere {

// Opens the store in `folder` for every record type of the schema. When it cannot be opened
// (in use by another Tallowmere, damaged, not a store, read-only, …) the owner is told which
// file and why, the file is left as it is, and nothing is returned.
std::unique_ptr<ModelContainer> openStoreOrExplain(const QString& folder);

} // namespace tallowmere
