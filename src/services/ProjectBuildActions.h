#pragma once

#include "core/Calendar.h"
#include "models/DesignTemplate.h"
#include "services/PastePromptBuildResult.h"
#include "services/SaveOutcome.h"

namespace tallowmere {

class ModelContext;

// The records the AI project builder makes from a local build.
struct ProjectBuildActions {
    // A favourite design template of the build: its title, category Business Window Signs, tags
    // "paste-build", "cricut" and "svg", its finished size in inches and its design elements, created
    // now; the store's next autosave saves it. Refused, with nothing stored, when the elements would
    // not read back from the stored data as they are.
    static SaveOutcome<DesignTemplate>
    saveAsTemplate(ModelContext& context, const PastePromptBuildResult& build, const Clock& clock);
};

} // namespace tallowmere
