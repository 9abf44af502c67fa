#pragma once

#include "core/Decimal.h"
#include "core/JsonFields.h"

#include <QString>

#include <vector>

namespace tallowmere {

// The flat eighteen-field record of one detailed template, written with snake_case JSON keys:
// `toJson(record)` writes every key, `fromJson<CompactTemplateRecord>(json)` requires every key with
// its type (other keys are ignored) and throws JsonDecodingError otherwise. Texts are not checked
// against the known categories, levels, formats or flags.
struct CompactTemplateRecord {
    QString templateId;
    QString title;
    QString category;
    QString subcategory;
    std::vector<QString> keywords;
    QString skillLevel;
    std::int64_t completionMinutes = 0;
    Decimal materialCost;
    Decimal suggestedPrice;
    QString primaryMaterial;
    std::vector<QString> requiredMachine;
    std::vector<QString> personalizationFields;
    Decimal finishedWidth;
    Decimal finishedHeight;
    QString commercialPotential;
    std::vector<QString> seasonalTags;
    std::vector<QString> fileTypes;
    std::vector<QString> safetyFlags;

    static const auto& jsonFields() {
        using T = CompactTemplateRecord;
        static const auto fields = std::tuple(
            jsonField("template_id", &T::templateId), jsonField("title", &T::title),
            jsonField("category", &T::category), jsonField("subcategory", &T::subcategory),
            jsonField("keywords", &T::keywords), jsonField("skill_level", &T::skillLevel),
            jsonField("completion_minutes", &T::completionMinutes),
            jsonField("material_cost", &T::materialCost), jsonField("suggested_price", &T::suggestedPrice),
            jsonField("primary_material", &T::primaryMaterial),
            jsonField("required_machine", &T::requiredMachine),
            jsonField("personalization_fields", &T::personalizationFields),
            jsonField("finished_width", &T::finishedWidth), jsonField("finished_height", &T::finishedHeight),
            jsonField("commercial_potential", &T::commercialPotential),
            jsonField("seasonal_tags", &T::seasonalTags), jsonField("file_types", &T::fileTypes),
            jsonField("safety_flags", &T::safetyFlags));
        return fields;
    }
};

} // namespace tallowmere
