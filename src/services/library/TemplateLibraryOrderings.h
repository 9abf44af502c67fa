#pragma once

#include "models/library/TemplateContentMaking.h"
#include "models/library/TemplateLibraryRecords.h"

#include <vector>

namespace tallowmere {

// The orders in which the library's services list things. Every sort is stable and works on a copy.
struct TemplateLibraryOrderings {
    // By templateNumber, ascending.
    static std::vector<TemplateMasterRecord*> inMasterOrder(std::vector<TemplateMasterRecord*> masters);
    // By stepNumber, ascending.
    static std::vector<TemplateProductionStep> inStepOrder(std::vector<TemplateProductionStep> steps);
    static std::vector<qint64> inNumberOrder(std::vector<qint64> numbers);
};

} // namespace tallowmere
