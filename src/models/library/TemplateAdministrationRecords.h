/*
 * Declares the stored record types for generation batches and duplicate reviews. Both derive from
 * Record and expose a static declaration() that maps their public fields for the record layer.
 */
#pragma once

#include "core/Decimal.h"
#include "models/Record.h"
#include "models/StoredFields.h"
#include "models/library/CraftTemplateClassification.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tallowmere {

// One tracked generation batch of ten consecutive masters. Nothing changes a job once it is made.
class TemplateGenerationJob : public Record {
public:
    TemplateGenerationJob() = default;
    TemplateGenerationJob(QUuid id, qint64 batchNumber, qint64 startTemplateNumber, qint64 endTemplateNumber,
                          CraftTemplateCategory category, TemplateGenerationJobStatus status,
                          qint64 completedCount, qint64 failedCount, QString validationFailureSummary,
                          Decimal estimatedCost, std::optional<QDateTime> startedAt,
                          std::optional<QDateTime> completedAt, QDateTime createdAt, QDateTime updatedAt);

    qint64 batchNumber = 0;
    qint64 startTemplateNumber = 0;
    qint64 endTemplateNumber = 0;
    // Raw category text as written by the constructor; read it through
    // storedCase<CraftTemplateCategory> to get the specialtyCrafts fallback for unknown text.
    QString categoryRawValue;
    QString statusRawValue;
    qint64 completedCount = 0;
    qint64 failedCount = 0;
    QString validationFailureSummary;
    Decimal estimatedCost;
    // Empty until set, so a job can be stored before it starts or finishes.
    std::optional<QDateTime> startedAt;
    std::optional<QDateTime> completedAt;
    QDateTime createdAt;
    QDateTime updatedAt;

    // Text that names no status reads as queued.
    TemplateGenerationJobStatus status() const;
    void setStatus(TemplateGenerationJobStatus status);

    static const RecordDeclaration<TemplateGenerationJob>& declaration();
};

// Two masters found similar enough to need a wording review.
class DuplicateReviewFlag : public Record {
public:
    DuplicateReviewFlag() = default;
    DuplicateReviewFlag(QUuid id, QString templateId, QString comparedTemplateId, qint64 similarityScore,
                        QString reviewLevel, QString reason, bool isResolved, QDateTime createdAt);

    QString templateId;
    QString comparedTemplateId;
    // Whole-number score whose scale is not fixed by this type.
    qint64 similarityScore = 0;
    QString reviewLevel;
    QString reason;
    bool isResolved = false;
    QDateTime createdAt;

    static const RecordDeclaration<DuplicateReviewFlag>& declaration();
};

} // namespace tallowmere
