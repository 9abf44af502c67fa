#pragma once

#include "models/DesignTemplate.h"
#include "services/DesignMeasurement.h"
#include "services/SVGCanvas.h"

#include <QString>

#include <vector>

namespace tallowmere {

// Turns a design's elements and finished size into an SVG canvas of one layer per element, in list
// order, and into SVG text. Each layer and its one element carry the element's id in upper-case UUID
// text; a hidden element becomes a hidden layer. Texts and uploaded artwork become text centred on the
// box, rectangles and ellipses keep their box with a "#111111" outline of width 1, and a line runs along
// the box's diagonal in the fill colour. All arithmetic is exact; nothing is rounded here.
struct DesignExportService {
    static SVGCanvas canvas(const DesignSize& size, const std::vector<DesignElementDTO>& elements);
    static QString svgString(const DesignSize& size, const std::vector<DesignElementDTO>& elements);
};

} // namespace tallowmere
