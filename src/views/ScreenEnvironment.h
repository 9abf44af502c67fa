#pragma once

#include "platform/Desktop.h"
#include "store/ModelContext.h"
#include "views/ScreenNavigation.h"

namespace tallowmere {

// What every window shares: the store's main context (read with fetch, change with
// insert/modify/remove) and the desktop services. They outlive every window.
struct SharedServices {
    ModelContext& modelContext;
    Desktop& desktop;
};

// What every screen is handed when the root view creates it: the shared services and the
// navigation of its own window, through which it asks for another screen. Screens keep references.
struct ScreenEnvironment {
    ModelContext& modelContext;
    Desktop& desktop;
    ScreenNavigation& navigation;
};

} // namespace tallowmere
