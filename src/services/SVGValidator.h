#pragma once

#include "core/Enumeration.h"
#include "services/DesignMeasurement.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace tallowmere {

enum class WeedingDifficulty { easy, moderate, difficult };

template <>
inline constexpr EnumCase<WeedingDifficulty> enumCases<WeedingDifficulty>[] = {
    {WeedingDifficulty::easy, "Easy"},
    {WeedingDifficulty::moderate, "Moderate"},
    {WeedingDifficulty::difficult, "Difficult"},
};

struct SVGValidationReport {
    DesignSize finishedSize;
    // Group start tags, at least 1.
    int layerCount = 1;
    // Distinct fill and stroke values other than "none", compared as written.
    int cutColorCount = 0;
    // Path outlines that do not end with a close command.
    int openPathCount = 0;
    // Path outlines equal to an earlier one.
    int duplicatePathCount = 0;
    // Width and height pairs with both sides above 0 and one under 3 units.
    int verySmallElementCount = 0;
    // x and y pairs outside the canvas.
    int elementsOutsideCanvasCount = 0;
    // Rectangles with a zero or negative width or height, ellipses and circles with such a radius:
    // SVG readers leave them out, so they would be missing from the cut.
    int shapesWithoutSizeCount = 0;
    // Content Cricut Design Space does not take, each message once, in a fixed order.
    QStringList unsupportedContent;
    WeedingDifficulty weedingDifficulty = WeedingDifficulty::easy;

    friend bool operator==(const SVGValidationReport&, const SVGValidationReport&) = default;
};

// Checks SVG text for cutting-machine readiness by scanning it with regular expressions; it never
// parses the XML, never changes the text and never fails.
struct SVGValidator {
    static SVGValidationReport validate(const QString& svg, const DesignSize& expectedSize);

    // The number of matches of `pattern` over the whole text.
    static int matchCount(const QRegularExpression& pattern, const QString& text);
};

} // namespace tallowmere
