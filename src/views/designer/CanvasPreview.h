#pragma once

#include "models/DesignTemplate.h"
#include "services/DesignMeasurement.h"

#include <QUuid>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace tallowmere {

// The design drawn to scale: the page centred in the area with a dashed outline, the visible elements
// on it in drawing order (turned about their centres, locked ones faded) and a blue outline around the
// selected element's box. For looking only: it takes no clicks.
class CanvasPreview : public QWidget {
    Q_OBJECT
public:
    explicit CanvasPreview(QWidget* parent = nullptr);

    void showDesign(const DesignSize& size, const std::vector<DesignElementDTO>& elements,
                    std::optional<QUuid> selectedID);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawElement(QPainter& painter, const DesignElementDTO& element, const QRectF& box) const;

    DesignSize m_size;
    std::vector<DesignElementDTO> m_elements;
    std::optional<QUuid> m_selectedID;
};

} // namespace tallowmere
