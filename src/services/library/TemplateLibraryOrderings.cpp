/*
 * Sorts copies of lists into the orders the library's services print and search in. Each function
 * runs std::stable_sort on its by-value argument. Equal keys therefore keep their incoming order,
 * and the caller's vector is left untouched.
 */
#include "services/library/TemplateLibraryOrderings.h"

#include <algorithm>

namespace tallowmere {

std::vector<TemplateMasterRecord*>
TemplateLibraryOrderings::inMasterOrder(std::vector<TemplateMasterRecord*> masters) {
    std::stable_sort(masters.begin(), masters.end(),
                     [](const TemplateMasterRecord* a, const TemplateMasterRecord* b) {
                         return a->templateNumber < b->templateNumber;
                     });
    return masters;
}

std::vector<TemplateProductionStep>
TemplateLibraryOrderings::inStepOrder(std::vector<TemplateProductionStep> steps) {
    std::stable_sort(steps.begin(), steps.end(),
                     [](const TemplateProductionStep& a, const TemplateProductionStep& b) {
                         return a.stepNumber < b.stepNumber;
                     });
    return steps;
}

// Plain ascending order; stability has no visible effect on equal integers.
std::vector<qint64> TemplateLibraryOrderings::inNumberOrder(std::vector<qint64> numbers) {
    std::stable_sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace tallowmere
