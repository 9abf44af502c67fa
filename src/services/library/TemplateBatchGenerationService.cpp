/*
 * Cuts the masters, sorted by TemplateLibraryOrderings::inMasterOrder, into consecutive slices of
 * batchSize. batchSummary describes one slice by its first and last template numbers and the
 * counts before and after it. nextBatchNumber finds the lowest batch without a completed job.
 * makeCompletedBatchJob rebuilds all the summaries to find that batch and turns it into a
 * completed job whose cost comes from the width of the number range.
 */
#include "services/library/TemplateBatchGenerationService.h"

#include "services/library/TemplateLibraryOrderings.h"

#include <QUuid>

#include <algorithm>
#include <set>

namespace tallowmere {

std::vector<TemplateBatchSummary>
TemplateBatchGenerationService::batchSummaries(const std::vector<TemplateMasterRecord*>& masters) {
    const std::vector<TemplateMasterRecord*> ordered = TemplateLibraryOrderings::inMasterOrder(masters);
    std::vector<TemplateBatchSummary> summaries;
    // Example: 23 masters give slices starting at 0, 10 and 20, and the last holds 3 masters. An
    // empty list gives no summaries.
    for (std::size_t start = 0; start < ordered.size(); start += batchSize)
        summaries.push_back(batchSummary(ordered, start));
    return summaries;
}

TemplateBatchSummary
TemplateBatchGenerationService::batchSummary(const std::vector<TemplateMasterRecord*>& orderedMasters,
                                             std::size_t start) {
    const std::size_t count = orderedMasters.size();
    const std::size_t end = std::min(count, start + batchSize);
    // The slice is empty only when start is at or past the end of the list.
    const std::size_t sliceSize = end > start ? end - start : 0;
    TemplateBatchSummary summary;
    // Position 20 gives batch 3, and with 23 masters remainingAfterBatch is 23 - 20 - 3 = 0.
    summary.batchNumber = qint64(start / batchSize + 1);
    summary.completedBeforeBatch = qint64(start);
    summary.remainingAfterBatch = std::max<qint64>(0, qint64(count) - qint64(start) - qint64(sliceSize));
    // An empty slice has no master to read, so both numbers fall back to position start + 1 and
    // the category stays empty.
    if (sliceSize == 0) {
        summary.startTemplateNumber = qint64(start) + 1;
        summary.endTemplateNumber = qint64(start) + 1;
        return summary;
    }
    const TemplateMasterRecord* first = orderedMasters[start];
    summary.startTemplateNumber = first->templateNumber;
    // The numbers come from the records themselves, so a gap in the numbering makes the range
    // wider than the slice.
    summary.endTemplateNumber = orderedMasters[end - 1]->templateNumber;
    summary.categoryName = rawValue(first->category());
    return summary;
}

std::optional<qint64>
TemplateBatchGenerationService::nextBatchNumber(const std::vector<TemplateGenerationJob*>& existingJobs) {
    std::set<qint64> completed;
    for (const TemplateGenerationJob* job : existingJobs)
        if (job->status() == TemplateGenerationJobStatus::completed)
            completed.insert(job->batchNumber);
    // Example: completed batches 1, 2 and 4 give 3.
    for (qint64 batch = 1; batch <= lastOfferedBatch; ++batch)
        if (!completed.count(batch))
            return batch;
    return std::nullopt;
}

std::optional<TemplateGenerationJob> TemplateBatchGenerationService::makeCompletedBatchJob(
    qint64 batchNumber, const std::vector<TemplateMasterRecord*>& masters, const Clock& clock) {
    const std::vector<TemplateBatchSummary> summaries = batchSummaries(masters);
    const auto summary = std::find_if(summaries.begin(), summaries.end(), [&](const TemplateBatchSummary& s) {
        return s.batchNumber == batchNumber;
    });
    if (summary == summaries.end())
        return std::nullopt;
    // Searches the masters in the order passed, not the ordered list, so on a duplicate number the
    // first one passed supplies the category.
    const auto first = std::find_if(masters.begin(), masters.end(), [&](const TemplateMasterRecord* master) {
        return master->templateNumber == summary->startTemplateNumber;
    });
    if (first == masters.end())
        return std::nullopt;
    // Example: numbers 21 to 30 give a span of 10 and a cost of 10 × 0.08 = 0.80.
    const qint64 span = summary->endTemplateNumber - summary->startTemplateNumber + 1;
    static const Decimal costPerTemplate = *Decimal::fromString("0.08");
    // The clock is called separately for each of the four timestamps.
    return TemplateGenerationJob(QUuid::createUuid(), batchNumber, summary->startTemplateNumber,
                                 summary->endTemplateNumber, (*first)->category(),
                                 TemplateGenerationJobStatus::completed, span, 0, QString(),
                                 Decimal(span) * costPerTemplate, clock(), clock(), clock(), clock());
}

} // namespace tallowmere
