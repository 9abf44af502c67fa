#pragma once

#include "views/AppSection.h"
#include "views/ScreenEnvironment.h"

class QWidget;

namespace tallowmere {

class AIProjectBuilderModel;
class DesignerScreenModel;

// The section screen table: creates the screen of a section, fresh and in its initial state, except
// the designer and the AI project builder, which show `designerWork` and `builderWork`, the window's
// work in progress that outlives their screens. This is the only place where section screens are
// created.
QWidget* makeSectionScreen(AppSection section, ScreenEnvironment& environment,
                           DesignerScreenModel& designerWork, AIProjectBuilderModel& builderWork);

// Whether the section's screen reads the store (it waits until the records are loaded).
bool readsRecords(AppSection section);

} // namespace tallowmere
