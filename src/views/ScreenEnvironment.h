#pragma once

#include "platform/Desktop.h"

namespace tallowmere {

// What every screen is handed when the root view creates it: the desktop services. Screens
// keep a reference; the environment outlives every window.
struct ScreenEnvironment {
    Desktop& desktop;
};

} // namespace tallowmere
