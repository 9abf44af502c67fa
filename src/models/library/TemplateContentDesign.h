/*
 * Declares the design-related parts of a template's JSON content. Each struct gives its members
 * with their defaults and a jsonFields() tuple that pairs a JSON key with each member. The shared
 * JSON code walks these tuples, and DetailedCraftTemplateContent nests the structs under its own
 * keys.
 */
#pragma once

#include "core/JsonFields.h"
#include "models/library/TemplateContentEnums.h"

#include <cstdint>
#include <vector>

// Content of a detailed template: its digital files and how the finished item looks, what a customer
// personalises on it and how big it is. Built with designated initialisers in member order; members
// left out take the defaults written here.

namespace tallowmere {

// One digital file of a template.
struct TemplateDigitalFileReference {
    // Each default-constructed reference gets its own value from newEntryId, whereas a
    // personalization field's id starts empty.
    QString id = newEntryId();
    // compactRecord collects each file's fileType raw text into fileTypes, so a reference left at
    // this default reports svg.
    TemplateDigitalFileType fileType = TemplateDigitalFileType::svg;
    bool appliesToProject = false;
    QString attachmentReference;
    QString generationNotes;

    static const auto& jsonFields() {
        using T = TemplateDigitalFileReference;
        // The tuple is a function-local static, built on the first call. The key strings are what
        // stored documents use, so renaming one changes how existing JSON maps onto the member.
        static const auto fields = std::tuple(jsonField("id", &T::id), jsonField("fileType", &T::fileType),
                                              jsonField("appliesToProject", &T::appliesToProject),
                                              jsonField("attachmentReference", &T::attachmentReference),
                                              jsonField("generationNotes", &T::generationNotes));
        return fields;
    }
};

struct FinishedDesignDescription {
    QString shape;
    QString layout;
    QString textPlacement;
    QString decorativeElements;
    // A 64-bit whole number in the JSON, 0 when not given.
    std::int64_t numberOfLayers = 0;
    std::vector<QString> recommendedColors;
    QString recommendedStyle;
    QString visualProportions;
    QString frontAppearance;
    QString sideAppearance;
    QString backAppearance;
    QString mockupNotes;

    static const auto& jsonFields() {
        using T = FinishedDesignDescription;
        static const auto fields = std::tuple(jsonField("shape", &T::shape), jsonField("layout", &T::layout),
                                              jsonField("textPlacement", &T::textPlacement),
                                              jsonField("decorativeElements", &T::decorativeElements),
                                              jsonField("numberOfLayers", &T::numberOfLayers),
                                              jsonField("recommendedColors", &T::recommendedColors),
                                              jsonField("recommendedStyle", &T::recommendedStyle),
                                              jsonField("visualProportions", &T::visualProportions),
                                              jsonField("frontAppearance", &T::frontAppearance),
                                              jsonField("sideAppearance", &T::sideAppearance),
                                              jsonField("backAppearance", &T::backAppearance),
                                              jsonField("mockupNotes", &T::mockupNotes));
        return fields;
    }
};

// One detail a customer supplies. Listed by ascending `displayOrder`, which need not be the stored order.
struct TemplatePersonalizationField {
    QString id;
    // compactRecord copies only this label into its personalizationFields list.
    QString label;
    PersonalizationFieldType fieldType = PersonalizationFieldType::customText;
    QString placeholder;
    QString defaultValue;
    bool required = false;
    std::int64_t maximumLength = 0;
    std::vector<QString> allowedValues;
    QString validationPattern;
    QString helpText;
    // Sort by this value, not by vector position: fields stored as [order 2, order 1] show the
    // second one first.
    std::int64_t displayOrder = 0;

    static const auto& jsonFields() {
        using T = TemplatePersonalizationField;
        static const auto fields = std::tuple(
            jsonField("id", &T::id), jsonField("label", &T::label), jsonField("fieldType", &T::fieldType),
            jsonField("placeholder", &T::placeholder), jsonField("defaultValue", &T::defaultValue),
            jsonField("required", &T::required), jsonField("maximumLength", &T::maximumLength),
            jsonField("allowedValues", &T::allowedValues),
            jsonField("validationPattern", &T::validationPattern), jsonField("helpText", &T::helpText),
            jsonField("displayOrder", &T::displayOrder));
        return fields;
    }
};

// Finished and recommended sizes, in inches.
struct TemplateDimensions {
    // compactRecord takes only finishedWidth and finishedHeight; depth and the recommended ranges
    // stay in the full content.
    Decimal finishedWidth;
    Decimal finishedHeight;
    Decimal finishedDepth;
    Decimal recommendedMinimumWidth;
    Decimal recommendedMinimumHeight;
    Decimal recommendedMaximumWidth;
    Decimal recommendedMaximumHeight;
    // Free text kept alongside the numeric sizes; nothing in these files reads it.
    QString alternateSizeNotes;

    static const auto& jsonFields() {
        using T = TemplateDimensions;
        static const auto fields = std::tuple(
            jsonField("finishedWidth", &T::finishedWidth), jsonField("finishedHeight", &T::finishedHeight),
            jsonField("finishedDepth", &T::finishedDepth),
            jsonField("recommendedMinimumWidth", &T::recommendedMinimumWidth),
            jsonField("recommendedMinimumHeight", &T::recommendedMinimumHeight),
            jsonField("recommendedMaximumWidth", &T::recommendedMaximumWidth),
            jsonField("recommendedMaximumHeight", &T::recommendedMaximumHeight),
            jsonField("alternateSizeNotes", &T::alternateSizeNotes));
        return fields;
    }
};

} // namespace tallowmere
