#pragma once

#include "models/DesignTemplate.h"
#include "services/DesignMeasurement.h"

#include <QRectF>
#include <QSizeF>

namespace tallowmere {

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
    // The preview font size of a text box: 0.55 of its height, at least 8 points.
    static double textPointSize(const QRectF& box);
    // The stroke of a line drawn along a box's diagonal: a twelfth of its shorter side, at least 2.
    static double lineWidth(const QRectF& box);

private:
    double m_scale;
    QRectF m_page;
};

} // namespace tallowmere
