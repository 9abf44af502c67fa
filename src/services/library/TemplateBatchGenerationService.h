#pragma once

#include "core/Calendar.h"
#include "core/Decimal.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "models/library/TemplateLibraryRecords.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace tallowmere {

// One batch of ten consecutive masters of the ordered master list.
struct TemplateBatchSummary {
    qint64 batchNumber = 0;
    qint64 startTemplateNumber = 0;
    qint64 endTemplateNumber = 0;
    QString categoryName;
    qint64 completedBeforeBatch = 0;
    qint64 remainingAfterBatch = 0;

    qint64 id() const { return batchNumber; }
    friend bool operator==(const TemplateBatchSummary&, const TemplateBatchSummary&) = default;
};

// Works the masters through in batches of ten, by position in master order.
struct TemplateBatchGenerationService {
    static constexpr std::size_t batchSize = 10;
    static constexpr qint64 lastOfferedBatch = 50;

    // The summaries of every batch of the masters, given in any order.
    static std::vector<TemplateBatchSummary>
    batchSummaries(const std::vector<TemplateMasterRecord*>& masters);
    // The summary of the batch that starts at position `start` of masters already in master order.
    static TemplateBatchSummary batchSummary(const std::vector<TemplateMasterRecord*>& orderedMasters,
                                             std::size_t start);

    // The lowest batch number from 1 to 50 without a completed job, or none when all fifty have one.
    // Jobs in any other status, and numbers outside 1 to 50, do not count.
    static std::optional<qint64> nextBatchNumber(const std::vector<TemplateGenerationJob*>& existingJobs);

    // A completed job for the batch, made now and not inserted, or none when there is no such batch.
    // It counts the width of the batch's number range, not its masters, at 0.08 per template, and
    // takes the category of the first master (in the order given) that holds the batch's first number.
    static std::optional<TemplateGenerationJob>
    makeCompletedBatchJob(qint64 batchNumber, const std::vector<TemplateMasterRecord*>& masters,
                          const Clock& clock);
};

} // namespace tallowmere
