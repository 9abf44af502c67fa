#pragma once

#include "core/Decimal.h"
#include "core/Json.h"
#include "models/MeasurementUnit.h"

#include <QString>

#include <optional>

namespace tallowmere {

// The view box of an SVG drawing, in user units.
struct SVGViewBox {
    Decimal minX = 0;
    Decimal minY = 0;
    Decimal width;
    Decimal height;

    // The text of a viewBox attribute: "minX minY width height", each number written with plainNumber.
    QString attributeValue() const;
};

// A finished width and height in one unit. Sizes are equal when both numbers are equal by value
// and the unit is the same (12 inches and 304.8 millimetres are different sizes).
struct DesignSize {
    Decimal width;
    Decimal height;
    MeasurementUnit unit = MeasurementUnit::inches;

    // Exact decimal conversion, never rounded: millimetres ÷ 25.4, centimetres ÷ 2.54.
    Decimal widthInches() const;
    Decimal heightInches() const;
    // Origin 0 0 and 72 user units per inch.
    SVGViewBox viewBox() const;

    // An object with exactly the keys "width" and "height" (numbers) and "unit" (the raw value).
    Json toJson() const;
    // Nothing when a key is missing, a size is not a number or the unit is not a raw value.
    static std::optional<DesignSize> fromJson(const Json& json);

    friend bool operator==(const DesignSize&, const DesignSize&) = default;
};

} // namespace tallowmere
