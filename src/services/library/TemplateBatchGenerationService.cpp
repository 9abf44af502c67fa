#include "services/library/TemplateBatchGenerationService.h"

#include "services/library/TemplateLibraryOrderings.h"

#include <algorithm>

namespace tallowmere {

std::vector<TemplateBatchSummary>
TemplateBatchGenerationService::batchSummaries(const std::vector<TemplateMasterRecord*>& masters) {
    const std::vector<TemplateMasterRecord*> ordered = TemplateLibraryOrderings::inMasterOrder(masters);
    std::vector<TemplateBatchSummary> summaries;
    for (std::size_t start = 0; start < ordered.size(); start += batchSize)
        summaries.push_back(batchSummary(ordered, start));
    return summaries;
}

TemplateBatchSummary
TemplateBatchGenerationService::batchSummary(const std::vector<TemplateMasterRecord*>& orderedMasters,
                                             std::size_t start) {
    const std::size_t count = orderedMasters.size();
    const std::size_t end = std::min(count, start + batchSize);
    const std::size_t sliceSize = end > start ? end - start : 0;
    TemplateBatchSummary summary;
    summary.batchNumber = qint64(start / batchSize + 1);
    summary.completedBeforeBatch = qint64(start);
    summary.remainingAfterBatch = std::max<qint64>(0, qint64(count) - qint64(start) - qint64(sliceSize));
    if (sliceSize == 0) {
        summary.startTemplateNumber = qint64(start) + 1;
        summary.endTemplateNumber = qint64(start) + 1;
        return summary;
    }
    const TemplateMasterRecord* first = orderedMasters[start];
    summary.startTemplateNumber = first->templateNumber;
    summary.endTemplateNumber = orderedMasters[end - 1]->templateNumber;
    summary.categoryName = rawValue(first->category());
    return summary;
}

} // namespace tallowmere
