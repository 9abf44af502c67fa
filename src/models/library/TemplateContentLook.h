/*
 * Plain value records for the look of a detailed template: guidance on wording and lettering, a
 * single named colour, and a palette built from such colours. Each struct has a static jsonFields
 * that returns a tuple naming every member under a key spelled like the member, in declaration
 * order. TemplateColorPalette holds colour records both as single members and as a list, so its
 * fields are themselves TemplateColorValue records with their own jsonFields.
 */
#pragma once

#include "core/JsonFields.h"

#include <vector>

// Content of a detailed template: the wording and lettering guidance and the colour palette.

namespace tallowmere {

struct TemplateTextFontGuidance {
    QString sampleWording;
    QString alternativeWordingOne;
    QString alternativeWordingTwo;
    QString primaryFontStyle;
    QString secondaryFontStyle;
    QString suggestedFontPairing;
    QString readabilityGuidance;
    Decimal minimumTextSize;
    QString letterSpacingGuidance;
    QString personalizationLayoutRules;
    QString longNameHandling;
    QString dateReplacementRules;
    // A list of separate warning texts that starts empty; it is the only list member of this
    // struct.
    std::vector<QString> commercialSafetyWarnings;

    // The tuple is built on the first call only, and C++ guarantees that even concurrent first
    // callers see one initialisation. Later calls return a const reference to the same tuple, so
    // nothing is rebuilt. Each jsonField pairs a key text with a pointer to the member, so a new
    // member is not among them until listed here.
    static const auto& jsonFields() {
        using T = TemplateTextFontGuidance;
        static const auto fields =
            std::tuple(jsonField("sampleWording", &T::sampleWording),
                       jsonField("alternativeWordingOne", &T::alternativeWordingOne),
                       jsonField("alternativeWordingTwo", &T::alternativeWordingTwo),
                       jsonField("primaryFontStyle", &T::primaryFontStyle),
                       jsonField("secondaryFontStyle", &T::secondaryFontStyle),
                       jsonField("suggestedFontPairing", &T::suggestedFontPairing),
                       jsonField("readabilityGuidance", &T::readabilityGuidance),
                       jsonField("minimumTextSize", &T::minimumTextSize),
                       jsonField("letterSpacingGuidance", &T::letterSpacingGuidance),
                       jsonField("personalizationLayoutRules", &T::personalizationLayoutRules),
                       jsonField("longNameHandling", &T::longNameHandling),
                       jsonField("dateReplacementRules", &T::dateReplacementRules),
                       jsonField("commercialSafetyWarnings", &T::commercialSafetyWarnings));
        return fields;
    }
};

// A named colour with its "#RRGGBB" and "r,g,b" texts (free texts, not checked against each other).
struct TemplateColorValue {
    QString name;
    // hex starts as black "#000000" while name and rgb start empty.
    QString hex = QStringLiteral("#000000");
    QString rgb;

    static const auto& jsonFields() {
        using T = TemplateColorValue;
        static const auto fields =
            std::tuple(jsonField("name", &T::name), jsonField("hex", &T::hex), jsonField("rgb", &T::rgb));
        return fields;
    }
};

struct TemplateColorPalette {
    TemplateColorValue primaryColor;
    TemplateColorValue secondaryColor;
    TemplateColorValue accentColor;
    // The braced lists fill name, hex and rgb in TemplateColorValue's declaration order, so
    // reordering that struct's members would shift these values. The texts agree: FF is 255, and
    // 11 hex is 17, so "#111111" matches "17,17,17".
    TemplateColorValue backgroundColor = {QStringLiteral("White"), QStringLiteral("#FFFFFF"),
                                          QStringLiteral("255,255,255")};
    TemplateColorValue textColor = {QStringLiteral("Black"), QStringLiteral("#111111"),
                                    QStringLiteral("17,17,17")};
    TemplateColorValue neutralAlternative;
    TemplateColorValue seasonalAlternative;
    // An ordered list of colours that starts empty, unlike the named single colours above.
    std::vector<TemplateColorValue> blackAndWhiteVersion;

    static const auto& jsonFields() {
        using T = TemplateColorPalette;
        static const auto fields = std::tuple(
            jsonField("primaryColor", &T::primaryColor), jsonField("secondaryColor", &T::secondaryColor),
            jsonField("accentColor", &T::accentColor), jsonField("backgroundColor", &T::backgroundColor),
            jsonField("textColor", &T::textColor), jsonField("neutralAlternative", &T::neutralAlternative),
            jsonField("seasonalAlternative", &T::seasonalAlternative),
            jsonField("blackAndWhiteVersion", &T::blackAndWhiteVersion));
        return fields;
    }
};

} // namespace tallowmere
