/*
 * Turns template library records into the label-and-value rows, progress bars and messages that
 * the library's panels show. Counts and averages come from the metrics service, and batch numbers
 * and summaries from the batch generation service. Master-list checks and compact JSON checks go
 * through the validator and import service. This code only selects, formats and clamps what those
 * services return, reading nothing but the vectors and text passed in.
 */
#include "viewmodels/library/TemplateLibraryPanels.h"

#include "core/JsonFields.h"
#include "core/MoneyText.h"
#include "core/SingleLineText.h"
#include "core/UserFacingError.h"
#include "services/library/TemplateBatchGenerationService.h"
#include "services/library/TemplateLibraryImportExportService.h"
#include "services/library/TemplateLibraryMetricsService.h"
#include "services/library/TemplateLibraryValidator.h"

#include <QStringList>

#include <algorithm>

namespace tallowmere {

namespace {

// This is the library's target size, which both completion bars measure their counts against.
constexpr int libraryTotal = 500;

// The value is clamped into 0 to total so a bar never shows past full or below empty. For example,
// 620 masters against 500 show 500 of 500.
ProgressFigure bar(const QString& label, qint64 value, int total) {
    return {label, int(std::clamp<qint64>(value, 0, total)), total};
}

// Joins two numbers with a hyphen, so 101 and 150 give "101-150".
QString numberRange(qint64 start, qint64 end) {
    return plainNumberText(start) + u'-' + plainNumberText(end);
}

} // namespace

LibraryMetricsPanel TemplateLibraryPanels::metrics(const std::vector<TemplateMasterRecord*>& masters,
                                                   const std::vector<CraftTemplate*>& detailedTemplates,
                                                   const std::vector<DuplicateReviewFlag*>& flags,
                                                   const std::vector<TemplateGenerationJob*>& jobs) {
    const TemplateLibraryMetrics figures =
        TemplateLibraryMetricsService::metrics(masters, detailedTemplates, flags);
    // Only jobs whose status is completed are counted toward batch progress.
    qint64 completedJobs = 0;
    for (const TemplateGenerationJob* job : jobs)
        completedJobs += job->status() == TemplateGenerationJobStatus::completed ? 1 : 0;
    LibraryMetricsPanel panel;
    // The margin is rounded to one place with bankers' rounding before it is formatted, so 42.25
    // becomes 42.2. The cost and price rows use the currency text.
    panel.rows = {
        {QStringLiteral("Master templates"), plainNumberText(figures.masterTemplateCount)},
        {QStringLiteral("Detailed templates"), plainNumberText(figures.detailedTemplateCount)},
        {QStringLiteral("Awaiting review"), plainNumberText(figures.awaitingReviewCount)},
        {QStringLiteral("Published/approved"), plainNumberText(figures.publishedOrApprovedCount)},
        {QStringLiteral("Duplicate flags"), plainNumberText(figures.duplicateFlagCount)},
        {QStringLiteral("Avg material cost"), currencyString(figures.averageMaterialCost)},
        {QStringLiteral("Avg retail price"), currencyString(figures.averageRetailPrice)},
        {QStringLiteral("Avg margin"),
         percentageText(figures.averageGrossMargin.rounded(1, RoundingMode::bankers))},
    };
    // The batch bar measures completed jobs against the last batch the service offers, so its
    // total follows that value.
    panel.bars = {
        bar(QStringLiteral("Overall completion"), figures.masterTemplateCount, libraryTotal),
        bar(QStringLiteral("Detailed-template completion"), figures.detailedTemplateCount, libraryTotal),
        bar(QStringLiteral("Batch progress"), completedJobs,
            int(TemplateBatchGenerationService::lastOfferedBatch)),
    };
    return panel;
}

GenerationDashboard TemplateLibraryPanels::dashboard(const std::vector<TemplateMasterRecord*>& masters,
                                                     const std::vector<TemplateGenerationJob*>& jobs) {
    GenerationDashboard dashboard;
    dashboard.nextBatch = TemplateBatchGenerationService::nextBatchNumber(jobs);
    // When the service gives no next batch, the next-batch rows stay empty.
    if (dashboard.nextBatch) {
        std::optional<TemplateBatchSummary> summary;
        // The first summary whose batch number matches is used. When none matches, the range shows
        // "-" and both counts show 0.
        for (const TemplateBatchSummary& candidate :
             TemplateBatchGenerationService::batchSummaries(masters)) {
            if (candidate.batchNumber == *dashboard.nextBatch) {
                summary = candidate;
                break;
            }
        }
        dashboard.nextBatchRows = {
            {QStringLiteral("Next batch"), plainNumberText(*dashboard.nextBatch)},
            {QStringLiteral("Numbers"),
             summary ? numberRange(summary->startTemplateNumber, summary->endTemplateNumber)
                     : QStringLiteral("-")},
            {QStringLiteral("Completed before"),
             plainNumberText(summary ? summary->completedBeforeBatch : 0)},
            {QStringLiteral("Remaining after"), plainNumberText(summary ? summary->remainingAfterBatch : 0)},
        };
    }
    // The highest batch number; among equal numbers the first in the order given.
    const TemplateGenerationJob* last = nullptr;
    for (const TemplateGenerationJob* job : jobs)
        if (!last || job->batchNumber > last->batchNumber)
            last = job;
    // With no jobs, the last-batch rows stay empty.
    if (last) {
        dashboard.lastBatchRows = {
            {QStringLiteral("Last batch"),
             plainNumberText(last->batchNumber) + u' ' + rawValue(last->status())},
            {QStringLiteral("Batch templates"),
             numberRange(last->startTemplateNumber, last->endTemplateNumber)},
        };
    }
    return dashboard;
}

QString TemplateLibraryPanels::validationMessage(const std::vector<TemplateMasterRecord*>& masters) {
    const TemplateValidationReport report = TemplateLibraryValidator::validateMasterList(masters);
    // When the report is not valid, the message holds only its errors, space-joined, and any
    // warnings are left out.
    if (!report.isValid())
        return report.errors.join(u' ');
    // A passing list still has its warnings appended, space-joined, after the pass sentence.
    return QStringLiteral("Master list passed validation. ") + report.warnings.join(u' ');
}

QString TemplateLibraryPanels::jsonCheckMessage(const QString& pasted) {
    // JsonDecodingError is caught before UserFacingError, and both give the same prefix followed
    // by the error's message. Any other exception leaves this method.
    try {
        const CompactTemplateRecord record = TemplateLibraryImportExportService::importCompactJSON(pasted);
        // The template id and the title each pass through titleInMessage before they are placed in
        // the sentence.
        return QStringLiteral("Valid compact JSON for %1: %2.")
            .arg(titleInMessage(record.templateId), titleInMessage(record.title));
    } catch (const JsonDecodingError& error) {
        return QStringLiteral("Import validation failed: ") + error.message();
    } catch (const UserFacingError& error) {
        return QStringLiteral("Import validation failed: ") + error.message();
    }
}

} // namespace tallowmere
