#pragma once

#include "models/DesignTemplate.h"
#include "services/DesignMeasurement.h"
#include "services/SVGCanvas.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace tallowmere {

// A text of the SVG as the preview draws it: one line at the SVG's size and place, so the preview shows
// what is cut. In page coordinates, like the element boxes.
struct PreviewText {
    // The content as an SVG reader lays it out: runs of white space, line breaks included, as one blank.
    QString text;
    // The baseline passes through the anchor, turned about it by `rotationDegrees`.
    QPointF anchor;
    // In screen points.
    double fontSize;
    // How much of the line's width lies before the anchor: 0 at the start, 0.5 in the middle, 1 at the end.
    double anchorShare;
    double rotationDegrees;
};

// Where the designer's to-scale preview puts the page and each element in an area of the screen. The
// page keeps the design's proportions, fills the area on the side that limits the scale and is centred.
class PreviewLayout {
public:
    PreviewLayout(const DesignSize& size, const QSizeF& area);

    // Screen points per user unit.
    double scale() const { return m_scale; }
    // The page in area coordinates.
    QRectF page() const { return m_page; }
    // An element's box on the page (origin at the page's top-left corner), at least 1 by 1 point.
    QRectF elementBox(const DesignElementDTO& element) const;
    // A text element of the SVG on the page.
    PreviewText text(const SVGTextElement& text) const;
    // The stroke of a line drawn along a box's diagonal: a twelfth of its shorter side, at least 2.
    static double lineWidth(const QRectF& box);

private:
    double m_scale;
    QRectF m_page;
};

} // namespace tallowmere
