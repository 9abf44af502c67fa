#pragma once

#include "core/Decimal.h"
#include "models/library/CraftTemplate.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "models/library/TemplateLibraryRecords.h"

#include <vector>

namespace tallowmere {

// The library's eight summary figures. The averages are exact decimals, not rounded for display.
struct TemplateLibraryMetrics {
    qint64 masterTemplateCount = 0;
    qint64 detailedTemplateCount = 0;
    qint64 awaitingReviewCount = 0;      // masters and detailed templates in review
    qint64 publishedOrApprovedCount = 0; // detailed templates only
    qint64 duplicateFlagCount = 0;       // unresolved flags
    Decimal averageMaterialCost;         // of the detailed templates' own fields
    Decimal averageRetailPrice;
    Decimal averageGrossMargin; // of the margins in their content's pricing, in percent

    friend bool operator==(const TemplateLibraryMetrics&, const TemplateLibraryMetrics&) = default;
};

// Sums up the library from the records passed; reads only, every call afresh.
struct TemplateLibraryMetricsService {
    // Averages divide by the number of detailed templates (by 1 when there are none); content that
    // does not read adds a margin of 0 but still counts.
    static TemplateLibraryMetrics metrics(const std::vector<TemplateMasterRecord*>& masters,
                                          const std::vector<CraftTemplate*>& detailedTemplates,
                                          const std::vector<DuplicateReviewFlag*>& duplicateFlags);
};

} // namespace tallowmere
