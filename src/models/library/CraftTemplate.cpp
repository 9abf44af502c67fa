/*
 * Persists one detailed craft template as a flat record. Enums are kept as their raw texts and
 * read back through storedCase. The whole DetailedCraftTemplateContent is kept as JSON bytes in
 * contentData, and every read decodes those bytes again through decode, which turns a
 * JsonDecodingError into an empty optional. content() then falls back to the empty document, while
 * changeContent refuses to go on, so unreadable bytes stay as they are. compactRecord flattens the
 * plain fields and selected content into a CompactTemplateRecord, and declaration lists the stored
 * fields for the record layer.
 */
#include "models/library/CraftTemplate.h"

#include "core/UserFacingError.h"

namespace tallowmere {

namespace {

// Only JsonDecodingError is caught; any other exception from decodeJson reaches the caller.
// content(), contentIsReadable and changeContent all go through here, so they agree on what counts
// as unreadable.
std::optional<DetailedCraftTemplateContent> decode(const QByteArray& bytes) {
    try {
        return decodeJson<DetailedCraftTemplateContent>(bytes);
    } catch (const JsonDecodingError&) {
        return std::nullopt;
    }
}

} // namespace

CraftTemplate::CraftTemplate(QUuid id, QString templateId, qint64 templateNumber, QString masterTemplateId,
                             QString title, CraftTemplateCategory category, QString subcategory,
                             QString projectType, QString primaryOccasion, CraftSkillLevel skillLevel,
                             qint64 estimatedCompletionMinutes, Decimal estimatedMaterialCost,
                             Decimal suggestedRetailPrice, CommercialSellingPotential commercialPotential,
                             CraftTemplateStatus status, bool isMasterTemplate, bool isUserOwnedCopy,
                             bool isFavorite, const DetailedCraftTemplateContent& content,
                             QDateTime createdAt, QDateTime updatedAt, QString createdBy, qint64 version,
                             QString source, std::optional<QDateTime> lastValidatedAt)
    : Record(id), templateId(std::move(templateId)), templateNumber(templateNumber),
      masterTemplateId(std::move(masterTemplateId)), title(std::move(title)),
      categoryRawValue(rawValue(category)), subcategory(std::move(subcategory)),
      projectType(std::move(projectType)), primaryOccasion(std::move(primaryOccasion)),
      skillLevelRawValue(rawValue(skillLevel)), estimatedCompletionMinutes(estimatedCompletionMinutes),
      estimatedMaterialCost(estimatedMaterialCost), suggestedRetailPrice(suggestedRetailPrice),
      estimatedGrossProfit(suggestedRetailPrice - estimatedMaterialCost),
      commercialPotentialRawValue(rawValue(commercialPotential)), statusRawValue(rawValue(status)),
      isMasterTemplate(isMasterTemplate), isUserOwnedCopy(isUserOwnedCopy), isFavorite(isFavorite),
      contentData(encodeJson(content)), createdAt(std::move(createdAt)), updatedAt(std::move(updatedAt)),
      createdBy(std::move(createdBy)), version(version), source(std::move(source)),
      lastValidatedAt(std::move(lastValidatedAt)) {}

// Unknown text reads as the fallback: a stored category of "Garden" reads as specialtyCrafts,
// while categoryRawValue still holds "Garden" until a setter replaces it.
CraftTemplateCategory CraftTemplate::category() const {
    return storedCase<CraftTemplateCategory>(categoryRawValue);
}

void CraftTemplate::setCategory(CraftTemplateCategory category) {
    categoryRawValue = rawValue(category);
}

CraftSkillLevel CraftTemplate::skillLevel() const {
    return storedCase<CraftSkillLevel>(skillLevelRawValue);
}

void CraftTemplate::setSkillLevel(CraftSkillLevel level) {
    skillLevelRawValue = rawValue(level);
}

CommercialSellingPotential CraftTemplate::commercialPotential() const {
    return storedCase<CommercialSellingPotential>(commercialPotentialRawValue);
}

void CraftTemplate::setCommercialPotential(CommercialSellingPotential potential) {
    commercialPotentialRawValue = rawValue(potential);
}

CraftTemplateStatus CraftTemplate::status() const {
    return storedCase<CraftTemplateStatus>(statusRawValue);
}

void CraftTemplate::setStatus(CraftTemplateStatus status) {
    statusRawValue = rawValue(status);
}

// Decodes on every call, so a caller that needs several parts should read once and reuse the
// result. A successful read is moved out, while the fallback returns a copy of the shared empty
// document.
DetailedCraftTemplateContent CraftTemplate::content() const {
    if (auto content = decode(contentData))
        return std::move(*content);
    return DetailedCraftTemplateContent::empty();
}

// Runs a full decode only to report whether it succeeded.
bool CraftTemplate::contentIsReadable() const {
    return decode(contentData).has_value();
}

// Only contentData and updatedAt change. version, lastValidatedAt and the summary fields such as
// the prices are left for the caller to keep in step.
void CraftTemplate::setContent(const DetailedCraftTemplateContent& content, const QDateTime& now) {
    contentData = encodeJson(content);
    updatedAt = now;
}

void CraftTemplate::changeContent(const std::function<void(DetailedCraftTemplateContent&)>& change,
                                  const QDateTime& now) {
    // change edits this local copy, so if change throws, setContent is never reached and
    // contentData and updatedAt keep their old values.
    std::optional<DetailedCraftTemplateContent> content = decode(contentData);
    // The check runs before change, so change never sees the empty fallback document.
    if (!content)
        throw UserFacingError(QStringLiteral("Template content could not be read; nothing was changed."));
    change(*content);
    setContent(*content, now);
}

// Unreadable content becomes the empty document here, so the lists taken from the content come out
// empty instead of failing.
CompactTemplateRecord CraftTemplate::compactRecord() const {
    return compactRecord(content());
}

// Plain fields come from this record and lists from document, and nothing checks that document was
// read from this record. Category, skill level and potential pass through their typed getters, so
// unknown stored text appears as the fallback's raw text, for example "Specialty Crafts".
CompactTemplateRecord CraftTemplate::compactRecord(const DetailedCraftTemplateContent& document) const {
    CompactTemplateRecord record;
    record.templateId = templateId;
    record.title = title;
    record.category = rawValue(category());
    record.subcategory = subcategory;
    record.keywords = document.productListing.searchKeywords;
    record.skillLevel = rawValue(skillLevel());
    record.completionMinutes = estimatedCompletionMinutes;
    record.materialCost = estimatedMaterialCost;
    record.suggestedPrice = suggestedRetailPrice;
    // With no materials, primaryMaterial keeps its default in CompactTemplateRecord.
    if (!document.materials.empty())
        record.primaryMaterial = document.materials.front().materialName;
    // Every tool name goes into requiredMachine in stored order, with no filtering.
    for (const TemplateToolItem& tool : document.tools)
        record.requiredMachine.push_back(tool.toolName);
    for (const TemplatePersonalizationField& field : document.personalizationFields)
        record.personalizationFields.push_back(field.label);
    record.finishedWidth = document.dimensions.finishedWidth;
    record.finishedHeight = document.dimensions.finishedHeight;
    record.commercialPotential = rawValue(commercialPotential());
    // A tag counts as seasonal when it contains "season" in any case: "Seasonal" and "off-SEASON
    // sale" match, but "Holiday" does not.
    for (const QString& tag : document.productListing.marketplaceTags)
        if (tag.contains(QStringLiteral("season"), Qt::CaseInsensitive))
            record.seasonalTags.push_back(tag);
    for (const TemplateDigitalFileReference& file : document.digitalFiles)
        record.fileTypes.push_back(rawValue(file.fileType));
    for (TemplateSafetyFlag flag : document.safetyFlags)
        record.safetyFlags.push_back(rawValue(flag));
    return record;
}

const RecordDeclaration<CraftTemplate>& CraftTemplate::declaration() {
    using T = CraftTemplate;
    // The static local is built on the first call and shared after that. unique() follows the
    // templateId field. estimatedGrossProfit is declared as a stored field, so the value computed
    // in the constructor is the one persisted.
    static const auto declaration = RecordDeclaration<T>("CraftTemplate")
                                        .field("templateId", &T::templateId)
                                        .unique()
                                        .field("templateNumber", &T::templateNumber)
                                        .field("masterTemplateId", &T::masterTemplateId)
                                        .field("title", &T::title)
                                        .field("categoryRawValue", &T::categoryRawValue)
                                        .field("subcategory", &T::subcategory)
                                        .field("projectType", &T::projectType)
                                        .field("primaryOccasion", &T::primaryOccasion)
                                        .field("skillLevelRawValue", &T::skillLevelRawValue)
                                        .field("estimatedCompletionMinutes", &T::estimatedCompletionMinutes)
                                        .field("estimatedMaterialCost", &T::estimatedMaterialCost)
                                        .field("suggestedRetailPrice", &T::suggestedRetailPrice)
                                        .field("estimatedGrossProfit", &T::estimatedGrossProfit)
                                        .field("commercialPotentialRawValue", &T::commercialPotentialRawValue)
                                        .field("statusRawValue", &T::statusRawValue)
                                        .field("isMasterTemplate", &T::isMasterTemplate)
                                        .field("isUserOwnedCopy", &T::isUserOwnedCopy)
                                        .field("isFavorite", &T::isFavorite)
                                        .field("contentData", &T::contentData)
                                        .field("createdAt", &T::createdAt)
                                        .field("updatedAt", &T::updatedAt)
                                        .field("createdBy", &T::createdBy)
                                        .field("version", &T::version)
                                        .field("source", &T::source)
                                        .field("lastValidatedAt", &T::lastValidatedAt);
    return declaration;
}

} // namespace tallowmere
