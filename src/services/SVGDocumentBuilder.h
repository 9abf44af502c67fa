#pragma once

#include "services/SVGCanvas.h"

#include <QString>

namespace tallowmere {

// Writes an SVGCanvas as SVG text: LF between lines and none after the last, a fixed attribute order,
// every number through plainNumber and every text attribute and text content escaped.
struct SVGDocumentBuilder {
    static QString buildSVG(const SVGCanvas& canvas);

    // Escapes a text for an attribute value or element content: "&" first, then the double quote,
    // the apostrophe, "<" and ">". Characters that cannot appear in XML at all (control characters
    // other than tab, LF and CR, U+FFFE, U+FFFF and unpaired surrogates) are dropped; every other
    // character is kept as it is.
    static QString xmlEscape(const QString& text);
};

// The namespace of SVG elements, written on every root element.
inline constexpr char16_t svgNamespace[] = u"http://www.w3.org/2000/svg";

} // namespace tallowmere
