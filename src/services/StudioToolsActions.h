#pragma once

#include "core/Calendar.h"
#include "services/StarterData.h"

#include <QString>

namespace tallowmere {

class ModelContext;

// The two maintenance actions of the studio tools: each inserts what is missing and saves at once.
// A failed save keeps the inserted records for the next save, the store's banner gives the reason,
// and the status line says the save failed instead of the success text.
struct StudioToolsActions {
    struct Outcome {
        bool saved = false;
        QString message; // the status line
    };

    // Starter data (StarterData::insertIfMissing), then a save: "Starter data is ready.", also when the
    // example was there already.
    static Outcome insertStarterData(ModelContext& context, const Clock& clock,
                                     const Calendar& calendar = Calendar::current());

    // Seeds each group of the template library that is empty, then saves: "Template library seed is
    // ready.", also when nothing was missing.
    static Outcome seedTemplateLibrary(ModelContext& context);
};

} // namespace tallowmere
