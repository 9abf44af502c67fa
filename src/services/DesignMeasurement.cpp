/*
 * Converts a design's size to inches and to an SVG view box, and writes it to and reads it from
 * JSON. Width and height are stored in their own unit and converted only when asked for.
 */
#include "services/DesignMeasurement.h"

#include "core/MoneyText.h"

namespace tallowmere {

namespace {

const Decimal millimetersPerInch = Decimal::fromString("25.4").value();
const Decimal centimetersPerInch = Decimal::fromString("2.54").value();
// A view box measures 72 user units per inch.
const Decimal userUnitsPerInch = 72;

Decimal inches(const Decimal& length, MeasurementUnit unit) {
    switch (unit) {
    case MeasurementUnit::inches:
        return length;
    case MeasurementUnit::millimeters:
        // Exact decimal division: 254 mm gives 10 inches, and 5.08 cm gives 2 inches.
        return length / millimetersPerInch;
    case MeasurementUnit::centimeters:
        return length / centimetersPerInch;
    }
    // Reached only for a unit value outside the listed cases; the length is then taken as inches.
    return length;
}

} // namespace

QString SVGViewBox::attributeValue() const {
    return plainNumber(minX) + u' ' + plainNumber(minY) + u' ' + plainNumber(width) + u' ' +
           plainNumber(height);
}

Decimal DesignSize::widthInches() const {
    return inches(width, unit);
}

Decimal DesignSize::heightInches() const {
    return inches(height, unit);
}

SVGViewBox DesignSize::viewBox() const {
    // A 2 by 3 inch size gives width 144 and height 216; minX and minY keep their defaults.
    return SVGViewBox{.width = widthInches() * userUnitsPerInch, .height = heightInches() * userUnitsPerInch};
}

Json DesignSize::toJson() const {
    Json json;
    json.set("width", width);
    json.set("height", height);
    json.set("unit", rawValue(unit));
    return json;
}

// A missing or non-decimal width or height, or an absent or unknown unit name, gives nullopt
// rather than a partial size.
std::optional<DesignSize> DesignSize::fromJson(const Json& json) {
    const std::optional<Decimal> width = json["width"].toDecimal();
    const std::optional<Decimal> height = json["height"].toDecimal();
    const std::optional<QString> unitText = json["unit"].toString();
    const std::optional<MeasurementUnit> unit =
        unitText ? parseRawValue<MeasurementUnit>(*unitText) : std::nullopt;
    if (!width || !height || !unit)
        return std::nullopt;
    return DesignSize{*width, *height, *unit};
}

} // namespace tallowmere
