/*
 * Fits the design's view box into a screen area and maps SVG user units to preview points. The
 * constructor fixes one scale and a centred page rectangle. Element boxes and texts are then
 * multiplied by that scale alone, without the page's offset.
 */
#include "viewmodels/designer/PreviewLayout.h"

#include <algorithm>

namespace tallowmere {

PreviewLayout::PreviewLayout(const DesignSize& size, const QSizeF& area) {
    const SVGViewBox viewBox = size.viewBox();
    // Each side counts as at least 1 unit, so an empty view box never divides by zero.
    const double pageWidth = std::max(viewBox.width.doubleValue(), 1.0);
    const double pageHeight = std::max(viewBox.height.doubleValue(), 1.0);
    // The smaller ratio limits the scale, and a negative area gives 0. For example, a 12 by 12 box
    // in a 600 by 400 area gives min(50, 33.3) = 33.3, which makes a 400 by 400 page at x 100.
    m_scale = std::max(0.0, std::min(area.width() / pageWidth, area.height() / pageHeight));
    const QSizeF page(pageWidth * m_scale, pageHeight * m_scale);
    m_page = QRectF(QPointF((area.width() - page.width()) / 2, (area.height() - page.height()) / 2), page);
}

QRectF PreviewLayout::elementBox(const DesignElementDTO& element) const {
    return QRectF(element.x.doubleValue() * m_scale, element.y.doubleValue() * m_scale,
                  std::max(1.0, element.width.doubleValue() * m_scale),
                  std::max(1.0, element.height.doubleValue() * m_scale));
}

PreviewText PreviewLayout::text(const SVGTextElement& text) const {
    // Any alignment other than "middle" or "end" is read as the start.
    const double anchorShare = text.alignment == QLatin1String("middle") ? 0.5
                               : text.alignment == QLatin1String("end")  ? 1.0
                                                                         : 0.0;
    return {text.text.simplified(), QPointF(text.x.doubleValue() * m_scale, text.y.doubleValue() * m_scale),
            text.fontSize.doubleValue() * m_scale, anchorShare, text.rotationDegrees.doubleValue()};
}

double PreviewLayout::lineWidth(const QRectF& box) {
    return std::max(2.0, std::min(box.width(), box.height()) / 12);
}

} // namespace tallowmere
