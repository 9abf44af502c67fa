#pragma once

#include "views/AppSection.h"
#include "views/ScreenEnvironment.h"

class QWidget;

namespace tallowmere {

// The section screen table: creates the screen of a section, fresh and in its initial state.
// This is the only place where section screens are created.
QWidget* makeSectionScreen(AppSection section, ScreenEnvironment& environment);

} // namespace tallowmere
