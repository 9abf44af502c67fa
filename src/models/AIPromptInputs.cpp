/*
 * Converts a project's answers and its concept recommendations to and from the JSON type, and
 * packs concept lists into compact bytes for storage. One table of key and member-pointer pairs
 * drives both directions for AIProjectInput, so writing and reading always use the same thirteen
 * keys. Every decoder here is all-or-nothing: a missing key, a value of the wrong kind, a
 * malformed id or a parse error gives nothing, never a partly filled value. The encode functions
 * produce exactly the bytes the matching decode functions read back.
 */
#include "models/AIPromptInputs.h"

#include <array>

namespace tallowmere {

namespace {

using InputField = QString AIProjectInput::*;

// Pairs a JSON key with a pointer to the matching string member, so a single loop can read or
// write any of the answers.
struct NamedInputField {
    const char* key;
    InputField member;
};

// The array size must equal the number of rows, because rows left out of the initializer would
// hold a null key and a null member pointer. A member added to AIProjectInput without a row here
// is neither written by toJson nor read by fromJson.
constexpr std::array<NamedInputField, 13> inputFields = {{
    {"idea", &AIProjectInput::idea},
    {"productType", &AIProjectInput::productType},
    {"customerContext", &AIProjectInput::customerContext},
    {"occasion", &AIProjectInput::occasion},
    {"audience", &AIProjectInput::audience},
    {"exactWording", &AIProjectInput::exactWording},
    {"dimensions", &AIProjectInput::dimensions},
    {"materials", &AIProjectInput::materials},
    {"colors", &AIProjectInput::colors},
    {"style", &AIProjectInput::style},
    {"budget", &AIProjectInput::budget},
    {"deadline", &AIProjectInput::deadline},
    {"notes", &AIProjectInput::notes},
}};

// The standard 8-4-4-4-12 form, in either letter case.
std::optional<QUuid> uuidFromText(const QString& text) {
    // The length test runs first so braced or otherwise padded text is rejected before parsing;
    // QUuid::fromString on its own would accept the braced form.
    if (text.size() != 36) {
        return std::nullopt;
    }
    const QUuid id = QUuid::fromString(text);
    // A null result means the text did not parse, unless the text itself spells the null UUID,
    // which is the one case where null is a real value.
    if (id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000")) {
        return std::nullopt;
    }
    return id;
}

// Gives nothing for any value that is not a string, and fromJson depends on that to reject missing
// keys and non-string values alike.
std::optional<QString> stringMember(const Json& json, const char* key) {
    return json[QString::fromLatin1(key)].toString();
}

} // namespace

Json AIProjectInput::toJson() const {
    Json json = Json::Object{};
    for (const NamedInputField& field : inputFields) {
        json.set(QString::fromLatin1(field.key), this->*field.member);
    }
    return json;
}

// Only the table's keys are read, so extra keys are ignored; the first missing or non-string value
// ends the loop with nothing.
std::optional<AIProjectInput> AIProjectInput::fromJson(const Json& json) {
    AIProjectInput input;
    for (const NamedInputField& field : inputFields) {
        std::optional<QString> value = stringMember(json, field.key);
        if (!value) {
            return std::nullopt;
        }
        input.*field.member = std::move(*value);
    }
    return input;
}

Json AIConceptRecommendation::toJson() const {
    Json materials = Json::Array{};
    for (const QString& material : recommendedMaterials) {
        materials.append(material);
    }
    Json json = Json::Object{};
    // Written upper-case without braces, which is 36 characters, so the id passes uuidFromText
    // when read back.
    json.set(QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper());
    json.set(QStringLiteral("name"), name);
    json.set(QStringLiteral("tier"), tier);
    json.set(QStringLiteral("summary"), summary);
    json.set(QStringLiteral("recommendedMaterials"), std::move(materials));
    json.set(QStringLiteral("estimatedComplexity"), estimatedComplexity);
    json.set(QStringLiteral("pricingNote"), pricingNote);
    return json;
}

// All members are looked up before a single check, so one failure anywhere rejects the whole
// concept.
std::optional<AIConceptRecommendation> AIConceptRecommendation::fromJson(const Json& json) {
    const std::optional<QString> idText = stringMember(json, "id");
    const std::optional<QUuid> id = idText ? uuidFromText(*idText) : std::nullopt;
    const std::optional<QString> name = stringMember(json, "name");
    const std::optional<QString> tier = stringMember(json, "tier");
    const std::optional<QString> summary = stringMember(json, "summary");
    const std::optional<QString> complexity = stringMember(json, "estimatedComplexity");
    const std::optional<QString> pricingNote = stringMember(json, "pricingNote");
    const Json& materials = json[QStringLiteral("recommendedMaterials")];
    if (!id || !name || !tier || !summary || !complexity || !pricingNote || !materials.isArray()) {
        return std::nullopt;
    }
    QStringList materialTexts;
    // Each material must itself be a string; one number or object in the array rejects the concept
    // rather than being skipped.
    for (const Json& material : materials.toArray()) {
        const std::optional<QString> text = material.toString();
        if (!text) {
            return std::nullopt;
        }
        materialTexts.append(*text);
    }
    // The initializer follows the struct's member order: id, name, tier, summary, materials,
    // complexity, pricing note.
    return AIConceptRecommendation{*id, *name, *tier, *summary, materialTexts, *complexity, *pricingNote};
}

QByteArray encodeConcepts(const std::vector<AIConceptRecommendation>& concepts) {
    Json list = Json::Array{};
    for (const AIConceptRecommendation& recommendation : concepts) {
        list.append(recommendation.toJson());
    }
    return list.serialize(JsonStyle::compact);
}

QByteArray encodeConcept(const AIConceptRecommendation& recommendation) {
    return recommendation.toJson().serialize(JsonStyle::compact);
}

// A parse error arrives as a thrown JsonError and becomes nothing; the top level must be an array,
// and one bad item discards the whole list.
std::optional<std::vector<AIConceptRecommendation>> decodeConcepts(const QByteArray& data) {
    try {
        const Json json = Json::parse(data);
        if (!json.isArray()) {
            return std::nullopt;
        }
        std::vector<AIConceptRecommendation> concepts;
        for (const Json& item : json.toArray()) {
            std::optional<AIConceptRecommendation> recommendation = AIConceptRecommendation::fromJson(item);
            if (!recommendation) {
                return std::nullopt;
            }
            concepts.push_back(std::move(*recommendation));
        }
        return concepts;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::optional<AIConceptRecommendation> decodeConcept(const QByteArray& data) {
    try {
        return AIConceptRecommendation::fromJson(Json::parse(data));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace tallowmere
