/*
 * Computes the library's summary figures in one pass over the detailed templates, plus counting
 * passes over masters and flags. The review count combines both kinds of record, while the
 * published-or-approved count reads only detailed templates.
 */
#include "services/library/TemplateLibraryMetricsService.h"

#include <algorithm>

namespace tallowmere {

TemplateLibraryMetrics
TemplateLibraryMetricsService::metrics(const std::vector<TemplateMasterRecord*>& masters,
                                       const std::vector<CraftTemplate*>& detailedTemplates,
                                       const std::vector<DuplicateReviewFlag*>& duplicateFlags) {
    TemplateLibraryMetrics metrics;
    metrics.masterTemplateCount = qint64(masters.size());
    metrics.detailedTemplateCount = qint64(detailedTemplates.size());

    Decimal materialSum, retailSum, marginSum;
    for (const CraftTemplate* detailed : detailedTemplates) {
        materialSum += detailed->estimatedMaterialCost;
        retailSum += detailed->suggestedRetailPrice;
        // The content is decoded for each template just to read its margin.
        marginSum += detailed->content().pricing.estimatedGrossMargin;
        const CraftTemplateStatus status = detailed->status();
        if (status == CraftTemplateStatus::review)
            ++metrics.awaitingReviewCount;
        if (status == CraftTemplateStatus::published || status == CraftTemplateStatus::approved)
            ++metrics.publishedOrApprovedCount;
    }
    // Masters in review add to the count that the detailed templates started.
    metrics.awaitingReviewCount +=
        std::count_if(masters.begin(), masters.end(), [](const TemplateMasterRecord* m) {
            return m->status() == CraftTemplateStatus::review;
        });
    metrics.duplicateFlagCount =
        std::count_if(duplicateFlags.begin(), duplicateFlags.end(),
                      [](const DuplicateReviewFlag* flag) { return !flag->isResolved; });

    // The divisor is at least 1, so an empty list gives averages of 0 rather than dividing by
    // zero. Example: three templates with material costs 8, 10 and 12 sum to 30 and average 10.
    const Decimal divisor = std::max<qint64>(metrics.detailedTemplateCount, 1);
    metrics.averageMaterialCost = materialSum / divisor;
    metrics.averageRetailPrice = retailSum / divisor;
    metrics.averageGrossMargin = marginSum / divisor;
    return metrics;
}

} // namespace tallowmere
