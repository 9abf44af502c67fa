#include "views/designer/CanvasPreview.h"

#include "viewmodels/designer/PreviewLayout.h"
#include "views/designer/ColorSwatch.h"
#include "views/shared/Typography.h"

#include <QPainter>
#include <QPainterPath>

namespace tallowmere {

CanvasPreview::CanvasPreview(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(440);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CanvasPreview::showDesign(const DesignSize& size, const std::vector<DesignElementDTO>& elements,
                               std::optional<QUuid> selectedID) {
    m_size = size;
    m_elements = elements;
    m_selectedID = selectedID;
    update();
}

void CanvasPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath area;
    area.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(area, palette().color(QPalette::Window).darker(104));
    painter.setClipPath(area);

    const PreviewLayout layout(m_size, QSizeF(size()));
    const QRectF page = layout.page();
    painter.fillRect(page, palette().color(QPalette::Base));
    QColor outline = secondaryTextColor();
    outline.setAlphaF(0.45f);
    QPen dashed(outline, 1);
    dashed.setDashPattern({6, 4});
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(page);

    painter.translate(page.topLeft());
    const DesignElementDTO* selected = nullptr;
    for (const DesignElementDTO& element : m_elements) {
        if (element.isHidden)
            continue;
        drawElement(painter, element, layout.elementBox(element));
        if (m_selectedID && element.id == *m_selectedID && !selected)
            selected = &element;
    }
    if (selected) {
        painter.setOpacity(1);
        painter.setPen(QPen(namedColor(NamedColor::blue), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(layout.elementBox(*selected));
    }
}

void CanvasPreview::drawElement(QPainter& painter, const DesignElementDTO& element, const QRectF& box) const {
    painter.save();
    painter.setOpacity(element.isLocked ? 0.7 : 1);
    const QColor color = designerColor(element.fillColorHex);
    if (element.kind != DesignElementKind::line && !element.rotationDegrees.isZero()) {
        painter.translate(box.center());
        painter.rotate(element.rotationDegrees.doubleValue());
        painter.translate(-box.center());
    }
    switch (element.kind) {
    case DesignElementKind::text:
    case DesignElementKind::uploadedArtwork: {
        QFont font = this->font();
        font.setWeight(QFont::DemiBold);
        // The page is measured in the widget's pixels, so the font is too.
        font.setPointSizeF(PreviewLayout::textPointSize(box) * 72.0 / logicalDpiY());
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap,
                         element.text.isEmpty() ? element.name : element.text);
        break;
    }
    case DesignElementKind::rectangle:
        painter.fillRect(box, color);
        break;
    case DesignElementKind::ellipse:
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(box);
        break;
    case DesignElementKind::line: {
        QPen stroke(color, PreviewLayout::lineWidth(box), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        stroke.setMiterLimit(10);
        painter.setPen(stroke);
        painter.drawLine(box.topLeft(), box.bottomRight());
        break;
    }
    }
    painter.restore();
}

} // namespace tallowmere
