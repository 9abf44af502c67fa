/*
 * Defines the enums that classify library records and the rules for turning their stored texts
 * back into cases. Each enum has an enumCases table that pairs its cases with raw texts for
 * rawValue and parseRawValue, plus a fallbackCase overload. storedCase combines the two, so an
 * unrecognised text reads as a fixed default instead of failing. requiredTemplateCount gives the
 * quota of masters for each category.
 */
#pragma once

#include "core/Enumeration.h"

#include <QString>

namespace tallowmere {

// The ten library categories, in the order the seeder and the master-list check walk them. The raw
// value is the display text.
enum class CraftTemplateCategory {
    homeDecor,
    holidaysSeasonal,
    weddingsEvents,
    personalizedGifts,
    apparelWearables,
    kidsBabies,
    smallBusinessProducts,
    partiesCelebrations,
    organizationLabels,
    specialtyCrafts,
};

// Category raw values are the display texts themselves, so renaming a label changes what is
// stored, and rows still holding the old text would read as specialtyCrafts.
template <>
inline constexpr EnumCase<CraftTemplateCategory> enumCases<CraftTemplateCategory>[] = {
    {CraftTemplateCategory::homeDecor, "Home D\u00e9cor"},
    {CraftTemplateCategory::holidaysSeasonal, "Holidays and Seasonal"},
    {CraftTemplateCategory::weddingsEvents, "Weddings and Events"},
    {CraftTemplateCategory::personalizedGifts, "Personalized Gifts"},
    {CraftTemplateCategory::apparelWearables, "Apparel and Wearables"},
    {CraftTemplateCategory::kidsBabies, "Kids and Babies"},
    {CraftTemplateCategory::smallBusinessProducts, "Small Business Products"},
    {CraftTemplateCategory::partiesCelebrations, "Parties and Celebrations"},
    {CraftTemplateCategory::organizationLabels, "Organization and Labels"},
    {CraftTemplateCategory::specialtyCrafts, "Specialty Crafts"},
};

// How many masters the category holds; the ten counts add up to the library's 500.
constexpr int requiredTemplateCount(CraftTemplateCategory category) {
    // The counts add up as 70+90+55+60+60+45+45+40+25+10 = 500. Personalized gifts and apparel
    // share 60, and kids and small business products share 45.
    switch (category) {
    case CraftTemplateCategory::homeDecor:
        return 70;
    case CraftTemplateCategory::holidaysSeasonal:
        return 90;
    case CraftTemplateCategory::weddingsEvents:
        return 55;
    case CraftTemplateCategory::personalizedGifts:
    case CraftTemplateCategory::apparelWearables:
        return 60;
    case CraftTemplateCategory::kidsBabies:
    case CraftTemplateCategory::smallBusinessProducts:
        return 45;
    case CraftTemplateCategory::partiesCelebrations:
        return 40;
    case CraftTemplateCategory::organizationLabels:
        return 25;
    case CraftTemplateCategory::specialtyCrafts:
        return 10;
    }
    // Reached only for a value outside the ten enumerators, such as one cast from an out-of-range
    // integer.
    return 0;
}

enum class CraftSkillLevel { beginner, confidentBeginner, intermediate, advanced };

// Each skill-level case carries a second text alongside its camel-case stored text.
template <>
inline constexpr EnumCase<CraftSkillLevel> enumCases<CraftSkillLevel>[] = {
    {CraftSkillLevel::beginner, "beginner", "Beginner"},
    {CraftSkillLevel::confidentBeginner, "confidentBeginner", "Confident Beginner"},
    {CraftSkillLevel::intermediate, "intermediate", "Intermediate"},
    {CraftSkillLevel::advanced, "advanced", "Advanced"},
};

enum class CommercialSellingPotential { low, medium, high };

template <>
inline constexpr EnumCase<CommercialSellingPotential> enumCases<CommercialSellingPotential>[] = {
    {CommercialSellingPotential::low, "low"},
    {CommercialSellingPotential::medium, "medium"},
    {CommercialSellingPotential::high, "high"},
};

// The editorial status of a master or detailed template.
enum class CraftTemplateStatus { draft, review, approved, published, archived };

template <>
inline constexpr EnumCase<CraftTemplateStatus> enumCases<CraftTemplateStatus>[] = {
    {CraftTemplateStatus::draft, "draft"},       {CraftTemplateStatus::review, "review"},
    {CraftTemplateStatus::approved, "approved"}, {CraftTemplateStatus::published, "published"},
    {CraftTemplateStatus::archived, "archived"},
};

enum class TemplateGenerationJobStatus { queued, running, paused, completed, failed };

template <>
inline constexpr EnumCase<TemplateGenerationJobStatus> enumCases<TemplateGenerationJobStatus>[] = {
    {TemplateGenerationJobStatus::queued, "queued"}, {TemplateGenerationJobStatus::running, "running"},
    {TemplateGenerationJobStatus::paused, "paused"}, {TemplateGenerationJobStatus::completed, "completed"},
    {TemplateGenerationJobStatus::failed, "failed"},
};

// The case a library record's stored text reads as when it names no case.
constexpr CraftTemplateCategory fallbackCase(CraftTemplateCategory) {
    // The parameter's value is ignored; the overload is chosen by type alone, which lets
    // storedCase select it with E{}.
    return CraftTemplateCategory::specialtyCrafts;
}
constexpr CraftSkillLevel fallbackCase(CraftSkillLevel) {
    return CraftSkillLevel::beginner;
}
constexpr CommercialSellingPotential fallbackCase(CommercialSellingPotential) {
    return CommercialSellingPotential::medium;
}
constexpr CraftTemplateStatus fallbackCase(CraftTemplateStatus) {
    return CraftTemplateStatus::draft;
}
constexpr TemplateGenerationJobStatus fallbackCase(TemplateGenerationJobStatus) {
    return TemplateGenerationJobStatus::queued;
}

// A library record's typed reading of a stored raw text.
template <class E> E storedCase(const QString& raw) {
    // E{} only selects the fallbackCase overload. For example,
    // storedCase<CraftTemplateStatus>("pending") finds no case and gives draft, while "approved"
    // gives approved.
    return parseRawValue<E>(raw).value_or(fallbackCase(E{}));
}

} // namespace tallowmere
