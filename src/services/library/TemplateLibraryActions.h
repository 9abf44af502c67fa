#pragma once

#include "core/Calendar.h"

#include <QString>

namespace tallowmere {

class CraftTemplate;
class ModelContext;
class TemplateGenerationJob;

// The template library's changes of records. Each inserts into the context without saving (the
// autosave writes it) and returns the status line that says what happened or why nothing did.
struct TemplateLibraryActions {
    // Records the next untracked batch of the library's masters as a completed job: "Batch <n>
    // recorded: templates <start>-<end>.", or "No generation batch is available." when every batch
    // from 1 to 50 is tracked or the next one has no masters.
    struct BatchRecorded {
        TemplateGenerationJob* job = nullptr; // none when nothing was recorded
        QString message;
    };
    static BatchRecorded generateNextBatch(ModelContext& context, const Clock& clock);

    // Stores the owner's own draft copy of the template with the title suffix "Customized": "Created
    // user-owned copy <templateId>.". A copy made in the same second as an earlier one gets "-2",
    // "-3", … after its templateId. Content that does not read is refused ("Template content could not
    // be read; nothing was changed.") and nothing is stored.
    struct CopyMade {
        CraftTemplate* copy = nullptr; // none when nothing was stored
        QString message;
    };
    static CopyMade customize(ModelContext& context, const CraftTemplate& source, const Clock& clock);
};

} // namespace tallowmere
