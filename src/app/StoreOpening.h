#pragma once

#include "store/ModelContainer.h"

#include <QString>

#include <functional>
#include <memory>

namespace tallowmere {

// Opens the store in `folder` for every record type of the schema. When it cannot be opened (in use
// by another Tallowmere, damaged, not a store, read-only, …) the owner is told which file and why, the
// file is left as it is, and nothing is returned. Where the opening had made a new, empty store (there
// was none), the owner is told so.
std::unique_ptr<ModelContainer> openStoreOrExplain(const QString& folder);
// The same, its records read in the background (`load`). When reading them fails, the owner is told
// in the same way, then `afterLoadFailure` runs. When the store cannot be opened, `alsoToTell` (what the
// start-up had to say besides) is said with it, as no window opens to say it over.
std::unique_ptr<ModelContainer> openStoreOrExplain(const QString& folder, BackgroundLoad load,
                                                   std::function<void()> afterLoadFailure,
                                                   const QString& alsoToTell = {});

// Tells the owner that the store cannot be used, which file and why, what the opening changed (nothing,
// or a new, empty store made where there was none), and that Tallowmere quits; `alsoToTell` follows below.
void explainStoreFailure(const StoreError& error, const QString& alsoToTell = {});

} // namespace tallowmere
