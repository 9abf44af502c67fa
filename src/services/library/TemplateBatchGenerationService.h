#pragma once

#include "models/library/TemplateLibraryRecords.h"

#include <QString>

#include <cstddef>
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

    // The summaries of every batch of the masters, given in any order.
    static std::vector<TemplateBatchSummary>
    batchSummaries(const std::vector<TemplateMasterRecord*>& masters);
    // The summary of the batch that starts at position `start` of masters already in master order.
    static TemplateBatchSummary batchSummary(const std::vector<TemplateMasterRecord*>& orderedMasters,
                                             std::size_t start);
};

} // namespace tallowmere
