#pragma once

#include "models/Record.h"
#include "models/StoredFields.h"
#include "models/library/CraftTemplateClassification.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tallowmere {

// One of the ten library categories as a stored row. Made only by the seeder; never changed after.
class TemplateCategoryRecord : public Record {
public:
    TemplateCategoryRecord() = default;
    // Stores the category's raw value as `name` and its required count.
    TemplateCategoryRecord(QUuid id, CraftTemplateCategory category, qint64 displayOrder, QDateTime createdAt,
                           QDateTime updatedAt);

    QString name; // unique
    qint64 requiredTemplateCount = 0;
    qint64 displayOrder = 0; // 1 for the first category
    QDateTime createdAt;
    QDateTime updatedAt;

    static const RecordDeclaration<TemplateCategoryRecord>& declaration();
};

// One of the library's 500 master concepts, FHWL-001 to FHWL-500. Detailed templates refer to it
// through `templateId`. No setter stamps `updatedAt`.
class TemplateMasterRecord : public Record {
public:
    TemplateMasterRecord() = default;
    TemplateMasterRecord(QUuid id, qint64 templateNumber, QString templateId, QString title,
                         CraftTemplateCategory category, QString subcategory, QString oneSentenceDescription,
                         QString recommendedMachineOrMethod, QString primaryMaterial,
                         QString intendedCustomer, QString similarityWarning, CraftTemplateStatus status,
                         bool isFavorite, std::optional<QDateTime> lastViewedAt, QDateTime createdAt,
                         QDateTime updatedAt, QString createdBy, qint64 version, QString source,
                         std::optional<QDateTime> lastValidatedAt);

    QString templateId; // unique
    qint64 templateNumber = 0;
    QString title;
    QString categoryRawValue;
    QString subcategory;
    QString oneSentenceDescription;
    QString recommendedMachineOrMethod;
    QString primaryMaterial;
    QString intendedCustomer;
    QString similarityWarning; // empty when there is none
    QString statusRawValue;
    bool isFavorite = false;
    std::optional<QDateTime> lastViewedAt;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString createdBy;
    qint64 version = 0;
    QString source;
    std::optional<QDateTime> lastValidatedAt;

    // Text that names no category reads as specialty crafts.
    CraftTemplateCategory category() const { return storedCase<CraftTemplateCategory>(categoryRawValue); }
    void setCategory(CraftTemplateCategory category) { categoryRawValue = rawValue(category); }
    // Text that names no status reads as draft.
    CraftTemplateStatus status() const { return storedCase<CraftTemplateStatus>(statusRawValue); }
    void setStatus(CraftTemplateStatus status) { statusRawValue = rawValue(status); }
    // The template number with at least three digits: "007", "500", "1000".
    QString displayNumber() const;

    static const RecordDeclaration<TemplateMasterRecord>& declaration();
};

// "%03d": at least three digits, zero-padded; more digits are kept.
QString threeDigitNumber(qint64 number);

} // namespace tallowmere
