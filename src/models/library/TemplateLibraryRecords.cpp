/*
 * Defines the stored rows of the template library. Each record's constructor turns enum values
 * into their raw text, and each record's declaration() lists its fields by name for storage.
 * Category rows also take their required template count from the category itself. Master rows keep
 * category and status as text, which the header's getters read back. threeDigitNumber formats a
 * master's number for display.
 */
#include "models/library/TemplateLibraryRecords.h"

namespace tallowmere {

// requiredTemplateCount must be qualified with the namespace here: unqualified, the name would
// find the member being initialised, not the free function that derives the count from the
// category.
TemplateCategoryRecord::TemplateCategoryRecord(QUuid id, CraftTemplateCategory category, qint64 displayOrder,
                                               QDateTime createdAt, QDateTime updatedAt)
    : Record(id), name(rawValue(category)),
      requiredTemplateCount(tallowmere::requiredTemplateCount(category)), displayOrder(displayOrder),
      createdAt(std::move(createdAt)), updatedAt(std::move(updatedAt)) {}

const RecordDeclaration<TemplateCategoryRecord>& TemplateCategoryRecord::declaration() {
    using R = TemplateCategoryRecord;
    // Built once, on the first call, and shared by every later call; unique() is chained straight
    // after the name field, the one the header marks unique.
    static const auto declaration = RecordDeclaration<R>("TemplateCategoryRecord")
                                        .field("name", &R::name)
                                        .unique()
                                        .field("requiredTemplateCount", &R::requiredTemplateCount)
                                        .field("displayOrder", &R::displayOrder)
                                        .field("createdAt", &R::createdAt)
                                        .field("updatedAt", &R::updatedAt);
    return declaration;
}

// Category and status go through rawValue, so the row stores their text, not the enums; the
// initialiser order follows the members' declaration order, with templateId before templateNumber.
TemplateMasterRecord::TemplateMasterRecord(
    QUuid id, qint64 templateNumber, QString templateId, QString title, CraftTemplateCategory category,
    QString subcategory, QString oneSentenceDescription, QString recommendedMachineOrMethod,
    QString primaryMaterial, QString intendedCustomer, QString similarityWarning, CraftTemplateStatus status,
    bool isFavorite, std::optional<QDateTime> lastViewedAt, QDateTime createdAt, QDateTime updatedAt,
    QString createdBy, qint64 version, QString source, std::optional<QDateTime> lastValidatedAt)
    : Record(id), templateId(std::move(templateId)), templateNumber(templateNumber), title(std::move(title)),
      categoryRawValue(rawValue(category)), subcategory(std::move(subcategory)),
      oneSentenceDescription(std::move(oneSentenceDescription)),
      recommendedMachineOrMethod(std::move(recommendedMachineOrMethod)),
      primaryMaterial(std::move(primaryMaterial)), intendedCustomer(std::move(intendedCustomer)),
      similarityWarning(std::move(similarityWarning)), statusRawValue(rawValue(status)),
      isFavorite(isFavorite), lastViewedAt(std::move(lastViewedAt)), createdAt(std::move(createdAt)),
      updatedAt(std::move(updatedAt)), createdBy(std::move(createdBy)), version(version),
      source(std::move(source)), lastValidatedAt(std::move(lastValidatedAt)) {}

QString TemplateMasterRecord::displayNumber() const {
    return threeDigitNumber(templateNumber);
}

const RecordDeclaration<TemplateMasterRecord>& TemplateMasterRecord::declaration() {
    using R = TemplateMasterRecord;
    // The same once-built static as the category's declaration; templateId is the field followed
    // by unique(), and each name string repeats its member's name, the two optional timestamps
    // included.
    static const auto declaration = RecordDeclaration<R>("TemplateMasterRecord")
                                        .field("templateId", &R::templateId)
                                        .unique()
                                        .field("templateNumber", &R::templateNumber)
                                        .field("title", &R::title)
                                        .field("categoryRawValue", &R::categoryRawValue)
                                        .field("subcategory", &R::subcategory)
                                        .field("oneSentenceDescription", &R::oneSentenceDescription)
                                        .field("recommendedMachineOrMethod", &R::recommendedMachineOrMethod)
                                        .field("primaryMaterial", &R::primaryMaterial)
                                        .field("intendedCustomer", &R::intendedCustomer)
                                        .field("similarityWarning", &R::similarityWarning)
                                        .field("statusRawValue", &R::statusRawValue)
                                        .field("isFavorite", &R::isFavorite)
                                        .field("lastViewedAt", &R::lastViewedAt)
                                        .field("createdAt", &R::createdAt)
                                        .field("updatedAt", &R::updatedAt)
                                        .field("createdBy", &R::createdBy)
                                        .field("version", &R::version)
                                        .field("source", &R::source)
                                        .field("lastValidatedAt", &R::lastValidatedAt);
    return declaration;
}

QString threeDigitNumber(qint64 number) {
    const QString digits = QString::number(number);
    // A negative number pads only its digits to two, so the sign fills the third place as %03d
    // does: -7 gives "-07", while -1234 keeps all its digits as "-1234".
    if (number < 0)
        return u'-' + digits.mid(1).rightJustified(2, u'0');
    // rightJustified pads but never cuts: 7 gives "007", 500 stays "500" and 1000 stays "1000".
    return digits.rightJustified(3, u'0');
}

} // namespace tallowmere
