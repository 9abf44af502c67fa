#pragma once

#include "core/Calendar.h"
#include "models/library/CraftTemplate.h"

#include <QString>

namespace tallowmere {

// Makes the owner's own copies of detailed templates.
struct TemplateCustomizationService {
    // A new draft owned by the user, not inserted: the source's fields and content under a new id,
    // templateId "<source templateId>-USER-<whole seconds since 1970>", title "<title> <suffix>",
    // version one higher, not a favourite, not validated, created and updated now. The gross profit
    // is the price minus the material cost again. Two copies made in the same second get the same
    // templateId; TemplateLibraryActions::customize makes the stored one unique.
    static CraftTemplate makeUserCopy(const CraftTemplate& source, const QString& titleSuffix,
                                      const Clock& clock);
};

} // namespace tallowmere
