#pragma once

#include "models/DesignTemplate.h"
#include "services/DesignMeasurement.h"

#include <QString>

#include <vector>

namespace tallowmere {

// The two layers every new design starts with: a background rectangle with a one-inch margin on the
// 12 by 12 inch canvas and a line of personalisation text across its middle. Fresh ids on every call.
std::vector<DesignElementDTO> starterElements();

// A new element of `kind` placed by the fixed proportions of the view box (a text is one inch high,
// a line one unit), with a fresh id. Uploaded artwork is placed like text.
DesignElementDTO newDesignElement(DesignElementKind kind, const SVGViewBox& viewBox);

// A rectangle or ellipse whose width or height is zero or negative: SVG readers draw nothing of it, so
// it would be missing from the cut. Texts and lines are drawn whatever their size.
bool isLeftOutOfCut(const DesignElementDTO& element);

// The kind as lists show it: the raw value with only its first letter upper case ("Uploadedartwork").
QString kindText(DesignElementKind kind);
// The symbol name of a kind in the designer's layer list.
QString kindSymbol(DesignElementKind kind);

} // namespace tallowmere
