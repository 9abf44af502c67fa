/*
 * Implements two stored library records: generation jobs and duplicate-review flags. A job keeps
 * its category and status as raw texts and reads its status back through storedCase; a flag holds
 * plain values only. Each class builds its RecordDeclaration once, on the first call, naming every
 * stored field so the record layer can read and write it.
 */
#include "models/library/TemplateAdministrationRecords.h"

namespace tallowmere {

// Category and status are converted to their raw texts here. The job has no typed category getter,
// so categoryRawValue is read as text. The counts, summary and cost are stored exactly as given,
// and nothing here relates them to the start and end template numbers.
TemplateGenerationJob::TemplateGenerationJob(QUuid id, qint64 batchNumber, qint64 startTemplateNumber,
                                             qint64 endTemplateNumber, CraftTemplateCategory category,
                                             TemplateGenerationJobStatus status, qint64 completedCount,
                                             qint64 failedCount, QString validationFailureSummary,
                                             Decimal estimatedCost, std::optional<QDateTime> startedAt,
                                             std::optional<QDateTime> completedAt, QDateTime createdAt,
                                             QDateTime updatedAt)
    : Record(id), batchNumber(batchNumber), startTemplateNumber(startTemplateNumber),
      endTemplateNumber(endTemplateNumber), categoryRawValue(rawValue(category)),
      statusRawValue(rawValue(status)), completedCount(completedCount), failedCount(failedCount),
      validationFailureSummary(std::move(validationFailureSummary)), estimatedCost(estimatedCost),
      startedAt(std::move(startedAt)), completedAt(std::move(completedAt)), createdAt(std::move(createdAt)),
      updatedAt(std::move(updatedAt)) {}

// A stored status of "cancelled", which names no case, reads as queued.
TemplateGenerationJobStatus TemplateGenerationJob::status() const {
    return storedCase<TemplateGenerationJobStatus>(statusRawValue);
}

// Writes only the status text; updatedAt, startedAt and completedAt are left to the caller.
void TemplateGenerationJob::setStatus(TemplateGenerationJobStatus status) {
    statusRawValue = rawValue(status);
}

const RecordDeclaration<TemplateGenerationJob>& TemplateGenerationJob::declaration() {
    using J = TemplateGenerationJob;
    // Built once and shared. Unlike CraftTemplate's declaration, no field here is marked unique.
    static const auto declaration = RecordDeclaration<J>("TemplateGenerationJob")
                                        .field("batchNumber", &J::batchNumber)
                                        .field("startTemplateNumber", &J::startTemplateNumber)
                                        .field("endTemplateNumber", &J::endTemplateNumber)
                                        .field("categoryRawValue", &J::categoryRawValue)
                                        .field("statusRawValue", &J::statusRawValue)
                                        .field("completedCount", &J::completedCount)
                                        .field("failedCount", &J::failedCount)
                                        .field("validationFailureSummary", &J::validationFailureSummary)
                                        .field("estimatedCost", &J::estimatedCost)
                                        .field("startedAt", &J::startedAt)
                                        .field("completedAt", &J::completedAt)
                                        .field("createdAt", &J::createdAt)
                                        .field("updatedAt", &J::updatedAt);
    return declaration;
}

// templateId and comparedTemplateId are kept in the order given, not sorted, so as far as this
// code goes, A compared with B and B compared with A are separate flags.
DuplicateReviewFlag::DuplicateReviewFlag(QUuid id, QString templateId, QString comparedTemplateId,
                                         qint64 similarityScore, QString reviewLevel, QString reason,
                                         bool isResolved, QDateTime createdAt)
    : Record(id), templateId(std::move(templateId)), comparedTemplateId(std::move(comparedTemplateId)),
      similarityScore(similarityScore), reviewLevel(std::move(reviewLevel)), reason(std::move(reason)),
      isResolved(isResolved), createdAt(std::move(createdAt)) {}

const RecordDeclaration<DuplicateReviewFlag>& DuplicateReviewFlag::declaration() {
    using F = DuplicateReviewFlag;
    // Also built once; none of these fields is declared unique.
    static const auto declaration = RecordDeclaration<F>("DuplicateReviewFlag")
                                        .field("templateId", &F::templateId)
                                        .field("comparedTemplateId", &F::comparedTemplateId)
                                        .field("similarityScore", &F::similarityScore)
                                        .field("reviewLevel", &F::reviewLevel)
                                        .field("reason", &F::reason)
                                        .field("isResolved", &F::isResolved)
                                        .field("createdAt", &F::createdAt);
    return declaration;
}

} // namespace tallowmere
