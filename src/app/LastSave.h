#pragma once

class QWidget;

namespace tallowmere {

class ModelContext;

// Saves what is still unsaved as the last window closes. When that save fails the owner is told why
// and chooses: Try Again (the default), Keep Window Open, or Quit Without Saving. True when the
// window may close.
bool saveBeforeLastWindowCloses(ModelContext& context, QWidget* window);

// While the owner is being asked what to do about a failed last save, answers "Quit Without Saving" for
// them and says true; says false when nothing is being asked.
bool quitWithoutSavingIfAsked();

} // namespace tallowmere
