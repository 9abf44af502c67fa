/*
 * Loads the sample master records that golden files are built from, and turns CraftTemplate
 * records into normalized JSON bytes to compare against those goldens. goldenMaster reads
 * master.json from a sample's folder in the library-samples golden family. comparableTemplate
 * gathers a template's fields and its parsed content into one object and hands it to comparable.
 * That pass rewrites every number from its decimal value and replaces generated entry ids with
 * "<uuid>", so the bytes do not depend on which UUIDs were generated.
 */
#include "services/library/LibrarySampleGolden.h"

#include "GoldenFiles.h"
#include "core/Json.h"

#include <QRegularExpression>

namespace tallowmere::testing {

namespace {

bool isGeneratedEntryId(const QString& text) {
    // Built once, on the first call. anchoredPattern requires the whole text to match, so an id
    // with surrounding text or lowercase hex digits is not treated as generated.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")));
    return pattern.match(text).hasMatch();
}

// Rebuilds the value recursively. Numbers are recreated from their decimal value, arrays and
// objects are walked member by member, and strings, booleans and null come back unchanged.
Json comparable(const Json& value) {
    switch (value.kind()) {
    case Json::Kind::number:
        return Json(*value.toDecimal());
    case Json::Kind::array: {
        Json::Array items;
        for (const Json& item : value.toArray())
            items.push_back(comparable(item));
        return items;
    }
    case Json::Kind::object: {
        Json object = Json::Object{};
        for (const auto& [key, member] : value.toObject()) {
            // Only a member keyed exactly "id" whose string has the UUID shape is masked. Any
            // other key, or an "id" holding some other value, is still normalized by the recursive
            // call.
            const bool generatedId =
                key == QLatin1String("id") && member.isString() && isGeneratedEntryId(*member.toString());
            object.set(key, generatedId ? Json(QStringLiteral("<uuid>")) : comparable(member));
        }
        return object;
    }
    default:
        return value;
    }
}

// A missing key and a non-string value both give an empty string.
QString text(const Json& json, const char* key) {
    return json[QString::fromLatin1(key)].toString().value_or(QString());
}

} // namespace

QString librarySampleFolder(const QString& name) {
    return goldenFamily(librarySamples).filePath(name);
}

TemplateMasterRecord goldenMaster(const QString& name) {
    // A missing file falls back to "{}", which leaves templateNumber at 0 and every text field
    // empty.
    const Json json = Json::parse(readGoldenFile(librarySampleFolder(name) + "/master.json").value_or("{}"));
    TemplateMasterRecord master;
    master.templateNumber = json[QStringLiteral("templateNumber")].toInt64().value_or(0);
    master.templateId = text(json, "templateId");
    master.title = text(json, "title");
    master.categoryRawValue = text(json, "categoryRawValue");
    master.subcategory = text(json, "subcategory");
    master.oneSentenceDescription = text(json, "oneSentenceDescription");
    master.recommendedMachineOrMethod = text(json, "recommendedMachineOrMethod");
    master.primaryMaterial = text(json, "primaryMaterial");
    master.intendedCustomer = text(json, "intendedCustomer");
    return master;
}

QByteArray comparableTemplate(const CraftTemplate& t) {
    Json json;
    json.set(QStringLiteral("templateId"), t.templateId);
    json.set(QStringLiteral("templateNumber"), std::int64_t(t.templateNumber));
    json.set(QStringLiteral("masterTemplateId"), t.masterTemplateId);
    json.set(QStringLiteral("title"), t.title);
    json.set(QStringLiteral("categoryRawValue"), t.categoryRawValue);
    json.set(QStringLiteral("subcategory"), t.subcategory);
    json.set(QStringLiteral("projectType"), t.projectType);
    json.set(QStringLiteral("primaryOccasion"), t.primaryOccasion);
    json.set(QStringLiteral("skillLevelRawValue"), t.skillLevelRawValue);
    json.set(QStringLiteral("estimatedCompletionMinutes"), std::int64_t(t.estimatedCompletionMinutes));
    json.set(QStringLiteral("estimatedMaterialCost"), t.estimatedMaterialCost);
    json.set(QStringLiteral("suggestedRetailPrice"), t.suggestedRetailPrice);
    json.set(QStringLiteral("estimatedGrossProfit"), t.estimatedGrossProfit);
    json.set(QStringLiteral("commercialPotentialRawValue"), t.commercialPotentialRawValue);
    json.set(QStringLiteral("statusRawValue"), t.statusRawValue);
    json.set(QStringLiteral("isMasterTemplate"), t.isMasterTemplate);
    json.set(QStringLiteral("isUserOwnedCopy"), t.isUserOwnedCopy);
    json.set(QStringLiteral("isFavorite"), t.isFavorite);
    json.set(QStringLiteral("createdBy"), t.createdBy);
    json.set(QStringLiteral("version"), std::int64_t(t.version));
    json.set(QStringLiteral("source"), t.source);
    // The stored content bytes are parsed, so the content is normalized together with the record's
    // fields.
    json.set(QStringLiteral("content"), Json::parse(t.contentData));
    return comparable(json).serialize() + '\n';
}

} // namespace tallowmere::testing
