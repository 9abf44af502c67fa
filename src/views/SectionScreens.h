#pragma once

#include "views/AppSection.h"
#include "views/ScreenEnvironment.h"

class QWidget;

namespace tallowmere {

class DesignerScreenModel;

// The section screen table: creates the screen of a section, fresh and in its initial state, except
// the designer, which shows `designerWork`, the window's working design that outlives its screens.
// This is the only place where section screens are created.
QWidget* makeSectionScreen(AppSection section, ScreenEnvironment& environment,
                           DesignerScreenModel& designerWork);

// Whether the section's screen reads the store (it waits until the records are loaded).
bool readsRecords(AppSection section);

} // namespace tallowmere
