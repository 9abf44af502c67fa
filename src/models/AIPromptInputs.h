#pragma once

#include "core/Enumeration.h"
#include "core/Json.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

namespace tallowmere {

// The owner's thirteen answers about a project, as typed (consumers trim and test for empty).
struct AIProjectInput {
    QString idea;
    QString productType;
    QString customerContext;
    QString occasion;
    QString audience;
    QString exactWording;
    QString dimensions;
    QString materials;
    QString colors;
    QString style;
    QString budget;
    QString deadline;
    QString notes;

    // An object with the thirteen field names as keys.
    Json toJson() const;
    // Nothing when a key is missing or a value is not a string.
    static std::optional<AIProjectInput> fromJson(const Json& json);

    friend bool operator==(const AIProjectInput&, const AIProjectInput&) = default;
};

enum class AIPromptMode { cricutProjectPlan, masterDesignPrompt, customerProof, productListing, socialCopy };
enum class AIPromptDetailLevel { concise, balanced, exhaustive };
enum class AICreativityLevel { precise, balanced, expressive };
enum class AIProductionPriority { easiestToMake, bestMargin, premiumFinish };
enum class AIOutputType { structuredPlan, editablePrompt, json };

template <>
inline constexpr EnumCase<AIPromptMode> enumCases<AIPromptMode>[] = {
    {AIPromptMode::cricutProjectPlan, "Cricut Project Plan"},
    {AIPromptMode::masterDesignPrompt, "Master Design Prompt"},
    {AIPromptMode::customerProof, "Customer Proof"},
    {AIPromptMode::productListing, "Product Listing"},
    {AIPromptMode::socialCopy, "Social Copy"},
};

template <>
inline constexpr EnumCase<AIPromptDetailLevel> enumCases<AIPromptDetailLevel>[] = {
    {AIPromptDetailLevel::concise, "Concise"},
    {AIPromptDetailLevel::balanced, "Balanced"},
    {AIPromptDetailLevel::exhaustive, "Exhaustive"},
};

template <>
inline constexpr EnumCase<AICreativityLevel> enumCases<AICreativityLevel>[] = {
    {AICreativityLevel::precise, "Precise"},
    {AICreativityLevel::balanced, "Balanced"},
    {AICreativityLevel::expressive, "Expressive"},
};

template <>
inline constexpr EnumCase<AIProductionPriority> enumCases<AIProductionPriority>[] = {
    {AIProductionPriority::easiestToMake, "Easiest to Make"},
    {AIProductionPriority::bestMargin, "Best Margin"},
    {AIProductionPriority::premiumFinish, "Premium Finish"},
};

template <>
inline constexpr EnumCase<AIOutputType> enumCases<AIOutputType>[] = {
    {AIOutputType::structuredPlan, "Structured Plan"},
    {AIOutputType::editablePrompt, "Editable Prompt"},
    {AIOutputType::json, "JSON"},
};

// The JSON form of an option: its display text as a string; any other value reads as nothing.
template <typename E> Json enumJson(E value) {
    return Json(rawValue(value));
}
template <typename E> std::optional<E> enumFromJson(const Json& json) {
    const std::optional<QString> text = json.toString();
    return text ? parseRawValue<E>(*text) : std::nullopt;
}

// One suggested concept for a project.
struct AIConceptRecommendation {
    QUuid id;
    QString name;
    QString tier;
    QString summary;
    QStringList recommendedMaterials;
    QString estimatedComplexity;
    QString pricingNote;

    // An object with the seven field names as keys; `id` as upper-case UUID text.
    Json toJson() const;
    // Nothing when a key is missing or holds a value of another kind.
    static std::optional<AIConceptRecommendation> fromJson(const Json& json);

    friend bool operator==(const AIConceptRecommendation&, const AIConceptRecommendation&) = default;
};

// Compact JSON of a concept list ("[]" when empty) and of one concept.
QByteArray encodeConcepts(const std::vector<AIConceptRecommendation>& concepts);
QByteArray encodeConcept(const AIConceptRecommendation& recommendation);
// A list that does not decode as a whole reads as nothing.
std::optional<std::vector<AIConceptRecommendation>> decodeConcepts(const QByteArray& data);
std::optional<AIConceptRecommendation> decodeConcept(const QByteArray& data);

} // namespace tallowmere
