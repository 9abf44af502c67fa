#pragma once

#include "platform/Desktop.h"
#include "store/ModelContext.h"

namespace tallowmere {

// What every screen is handed when the root view creates it: the store's shared main context
// (read with fetch, change with insert/modify/remove, refresh on `changed`) and the desktop
// services. Screens keep references; the environment outlives every window.
struct ScreenEnvironment {
    ModelContext& modelContext;
    Desktop& desktop;
};

} // namespace tallowmere
