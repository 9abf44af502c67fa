#pragma once

#include "models/DesignTemplate.h"
#include "services/SVGCanvas.h"
#include "viewmodels/designer/PreviewLayout.h"

#include <QUuid>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace tallowmere {

// The design drawn to scale: the page centred in the area with a dashed outline, the visible elements
// on it in drawing order (turned about their centres, locked ones faded) and a blue outline around the
// selected element's box. A text is drawn from the SVG canvas of the design, on one line at the size
// and place the SVG gives it; of a line far longer than the page only the stretch in view is laid out.
// For looking only: it takes no clicks.
class CanvasPreview : public QWidget {
    Q_OBJECT
public:
    explicit CanvasPreview(QWidget* parent = nullptr);

    // `canvas` is the design's SVG canvas: one layer for each of `elements`, in the same order.
    void showDesign(const SVGCanvas& canvas, const std::vector<DesignElementDTO>& elements,
                    std::optional<QUuid> selectedID);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawElement(QPainter& painter, const DesignElementDTO& element, const SVGLayer& layer,
                     const PreviewLayout& layout) const;
    void drawText(QPainter& painter, const PreviewText& text) const;

    SVGCanvas m_canvas;
    std::vector<DesignElementDTO> m_elements;
    std::optional<QUuid> m_selectedID;
};

} // namespace tallowmere
