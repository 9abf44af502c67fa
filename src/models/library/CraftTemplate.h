#pragma once

#include "core/Decimal.h"
#include "models/Record.h"
#include "models/StoredFields.h"
#include "models/library/CompactTemplateRecord.h"
#include "models/library/CraftTemplateClassification.h"
#include "models/library/DetailedCraftTemplateContent.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace tallowmere {

// One detailed craft template: a fully worked project for one master, with its pricing summary in
// plain fields and its whole content kept as JSON bytes. Bytes that do not read are kept exactly
// as they are until a whole new document is assigned.
class CraftTemplate : public Record {
public:
    CraftTemplate() = default;
    // The gross profit is derived: retail price minus material cost.
    CraftTemplate(QUuid id, QString templateId, qint64 templateNumber, QString masterTemplateId,
                  QString title, CraftTemplateCategory category, QString subcategory, QString projectType,
                  QString primaryOccasion, CraftSkillLevel skillLevel, qint64 estimatedCompletionMinutes,
                  Decimal estimatedMaterialCost, Decimal suggestedRetailPrice,
                  CommercialSellingPotential commercialPotential, CraftTemplateStatus status,
                  bool isMasterTemplate, bool isUserOwnedCopy, bool isFavorite,
                  const DetailedCraftTemplateContent& content, QDateTime createdAt, QDateTime updatedAt,
                  QString createdBy, qint64 version, QString source,
                  std::optional<QDateTime> lastValidatedAt);

    QString templateId;
    qint64 templateNumber = 0;
    QString masterTemplateId;
    QString title;
    QString categoryRawValue;
    QString subcategory;
    QString projectType;
    QString primaryOccasion;
    QString skillLevelRawValue;
    qint64 estimatedCompletionMinutes = 0;
    Decimal estimatedMaterialCost;
    Decimal suggestedRetailPrice;
    Decimal estimatedGrossProfit;
    QString commercialPotentialRawValue;
    QString statusRawValue;
    bool isMasterTemplate = false;
    bool isUserOwnedCopy = false;
    bool isFavorite = false;
    QByteArray contentData;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString createdBy;
    qint64 version = 0;
    QString source;
    std::optional<QDateTime> lastValidatedAt;

    // Typed views; text that names no case reads as the fallback (Specialty Crafts, beginner, medium, draft).
    CraftTemplateCategory category() const;
    void setCategory(CraftTemplateCategory category);
    CraftSkillLevel skillLevel() const;
    void setSkillLevel(CraftSkillLevel level);
    CommercialSellingPotential commercialPotential() const;
    void setCommercialPotential(CommercialSellingPotential potential);
    CraftTemplateStatus status() const;
    void setStatus(CraftTemplateStatus status);

    // The stored document, decoded on every call; content that does not read gives the empty document
    // and leaves the stored bytes untouched.
    DetailedCraftTemplateContent content() const;
    bool contentIsReadable() const;
    // Stores the whole document and stamps updatedAt with `now`, also when the document is unchanged.
    void setContent(const DetailedCraftTemplateContent& content, const QDateTime& now);
    // Reads the document, lets `change` edit it and stores it, stamped with `now`. When the stored
    // content does not read, throws UserFacingError and changes nothing, so unreadable bytes are never
    // overwritten from the empty document.
    void changeContent(const std::function<void(DetailedCraftTemplateContent&)>& change,
                       const QDateTime& now);

    CompactTemplateRecord compactRecord() const;
    // The same, from content already read from this record.
    CompactTemplateRecord compactRecord(const DetailedCraftTemplateContent& content) const;

    static const RecordDeclaration<CraftTemplate>& declaration();
};

} // namespace tallowmere
