#pragma once

#include "core/Decimal.h"
#include "services/DesignMeasurement.h"

#include <QString>

#include <variant>
#include <vector>

namespace tallowmere {

// The in-memory form of an exact-size cut design. Coordinates, lengths and font sizes are SVG user
// units of 72 per inch of the finished size, origin at the top-left corner, y growing downwards.
// Nothing is validated: every value, empty texts and negative lengths included, is written as it is.

struct SVGTextElement {
    QString id;
    QString text;
    Decimal x;
    // The baseline passes through the anchor point.
    Decimal y;
    Decimal fontSize;
    QString fontFamily;
    QString fillColor;
    // Degrees about the anchor point, positive clockwise on screen; 0 means unrotated.
    Decimal rotationDegrees;
    // The text-anchor value, such as "middle".
    QString alignment;

    friend bool operator==(const SVGTextElement&, const SVGTextElement&) = default;
};

struct SVGRectangleElement {
    QString id;
    Decimal x;
    Decimal y;
    Decimal width;
    Decimal height;
    Decimal cornerRadius;
    QString fillColor;
    QString strokeColor;
    Decimal strokeWidth;

    friend bool operator==(const SVGRectangleElement&, const SVGRectangleElement&) = default;
};

struct SVGEllipseElement {
    QString id;
    Decimal cx;
    Decimal cy;
    Decimal rx;
    Decimal ry;
    QString fillColor;
    QString strokeColor;
    Decimal strokeWidth;

    friend bool operator==(const SVGEllipseElement&, const SVGEllipseElement&) = default;
};

struct SVGLineElement {
    QString id;
    Decimal x1;
    Decimal y1;
    Decimal x2;
    Decimal y2;
    QString strokeColor;
    Decimal strokeWidth;

    friend bool operator==(const SVGLineElement&, const SVGLineElement&) = default;
};

using SVGRenderableElement =
    std::variant<SVGTextElement, SVGRectangleElement, SVGEllipseElement, SVGLineElement>;

// One group of the document; a hidden layer is left out of the SVG text.
struct SVGLayer {
    QString id;
    // Written as the group's data-name, by which the handoff package finds the layer.
    QString name;
    bool isHidden = false;
    std::vector<SVGRenderableElement> elements;

    friend bool operator==(const SVGLayer&, const SVGLayer&) = default;
};

struct SVGCanvas {
    DesignSize size;
    // In drawing order: the first lies at the bottom.
    std::vector<SVGLayer> layers;

    friend bool operator==(const SVGCanvas&, const SVGCanvas&) = default;
};

} // namespace tallowmere
