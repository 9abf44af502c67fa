#pragma once

#include "models/library/CraftTemplate.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "models/library/TemplateLibraryRecords.h"

#include <QString>

#include <optional>
#include <vector>

namespace tallowmere {

struct LabelledValue {
    QString label;
    QString value;
    friend bool operator==(const LabelledValue&, const LabelledValue&) = default;
};

// A determinate bar; the value is kept between 0 and the total.
struct ProgressFigure {
    QString label;
    int value = 0;
    int total = 1;
    friend bool operator==(const ProgressFigure&, const ProgressFigure&) = default;
};

// What the administrator metrics panel shows: eight figures and three bars.
struct LibraryMetricsPanel {
    std::vector<LabelledValue> rows;
    std::vector<ProgressFigure> bars;
};

// What the generation dashboard shows: the next batch to record (none when all fifty are tracked) and
// the last recorded batch (none before the first).
struct GenerationDashboard {
    std::optional<qint64> nextBatch;
    std::vector<LabelledValue> nextBatchRows;
    std::vector<LabelledValue> lastBatchRows;
};

// The figures and messages of the library screen's administration panels. Read only.
struct TemplateLibraryPanels {
    static LibraryMetricsPanel metrics(const std::vector<TemplateMasterRecord*>& masters,
                                       const std::vector<CraftTemplate*>& detailedTemplates,
                                       const std::vector<DuplicateReviewFlag*>& flags,
                                       const std::vector<TemplateGenerationJob*>& jobs);
    // Jobs in batch-number order.
    static GenerationDashboard dashboard(const std::vector<TemplateMasterRecord*>& masters,
                                         const std::vector<TemplateGenerationJob*>& jobs);
    // The errors joined by blanks, or "Master list passed validation. " and the warnings.
    static QString validationMessage(const std::vector<TemplateMasterRecord*>& masters);
    // "Valid compact JSON for <templateId>: <title>." or "Import validation failed: <why>".
    static QString jsonCheckMessage(const QString& pasted);
};

} // namespace tallowmere
