#pragma once

#include "core/Calendar.h"
#include "platform/Desktop.h"
#include "store/ModelContext.h"
#include "views/ScreenNavigation.h"

namespace tallowmere {

// What every window shares: the store's main context (read with fetch; changed only through the
// services' actions), the desktop services and the clock every stamped moment comes from. They
// outlive every window.
struct SharedServices {
    SharedServices(ModelContext& context, Desktop& desktopServices, Clock now)
        : modelContext(context), desktop(desktopServices), clock(std::move(now)) {}

    ModelContext& modelContext;
    Desktop& desktop;
    Clock clock;
};

// What every screen and its sheets are handed when the root view creates them: the shared services
// and the navigation of its own window, through which it asks for another screen. Screens keep
// references.
struct ScreenEnvironment {
    ScreenEnvironment(ModelContext& context, Desktop& desktopServices, ScreenNavigation& windowNavigation,
                      Clock now)
        : modelContext(context), desktop(desktopServices), navigation(windowNavigation),
          clock(std::move(now)) {}

    ModelContext& modelContext;
    Desktop& desktop;
    ScreenNavigation& navigation;
    Clock clock;
};

} // namespace tallowmere
