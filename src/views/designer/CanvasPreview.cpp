#include "views/designer/CanvasPreview.h"

#include "views/designer/ColorSwatch.h"
#include "views/shared/Typography.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace tallowmere {

namespace {

// Up to this many characters a text is laid out whole, exactly as the font draws it.
constexpr qsizetype longestWholeLine = 2000;

// Characters of a line, from `start`, and where the first of them starts.
struct LineStretch {
    qsizetype start = 0;
    qsizetype length = 0;
    double x = 0;
};

// The characters of a line that lie between `from` and `to`, with `anchorShare` of the line's width
// before 0. Placed by the advances of single characters, without laying the line out.
LineStretch stretchBetween(const QString& line, const QFontMetricsF& metrics, double anchorShare, double from,
                           double to) {
    // Each character's advance once; a surrogate pair as a whole.
    std::vector<float> advances(0x10000, -1);
    const auto advanceAt = [&](qsizetype i) -> double {
        const QChar c = line[i];
        if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
            return metrics.horizontalAdvance(line.sliced(i, 2));
        if (c.isLowSurrogate() && i > 0 && line[i - 1].isHighSurrogate())
            return 0;
        float& advance = advances[c.unicode()];
        if (advance < 0)
            advance = float(metrics.horizontalAdvance(c));
        return advance;
    };
    double width = 0;
    for (qsizetype i = 0; i < line.size(); ++i)
        width += advanceAt(i);
    LineStretch stretch;
    double x = -width * anchorShare;
    qsizetype i = 0;
    for (; i < line.size() && x + advanceAt(i) < from; ++i)
        x += advanceAt(i);
    if (i < line.size() && line[i].isLowSurrogate() && i > 0)
        x -= advanceAt(--i);
    stretch.start = i;
    stretch.x = x;
    for (; i < line.size() && x <= to; ++i)
        x += advanceAt(i);
    if (i < line.size() && line[i].isLowSurrogate())
        ++i;
    stretch.length = i - stretch.start;
    return stretch;
}

} // namespace

CanvasPreview::CanvasPreview(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(440);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CanvasPreview::showDesign(const SVGCanvas& canvas, const std::vector<DesignElementDTO>& elements,
                               std::optional<QUuid> selectedID) {
    m_canvas = canvas;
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

    const PreviewLayout layout(m_canvas.size, QSizeF(size()));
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
    for (std::size_t i = 0; i < m_elements.size() && i < m_canvas.layers.size(); ++i) {
        const DesignElementDTO& element = m_elements[i];
        if (element.isHidden)
            continue;
        drawElement(painter, element, m_canvas.layers[i], layout);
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

void CanvasPreview::drawElement(QPainter& painter, const DesignElementDTO& element, const SVGLayer& layer,
                                const PreviewLayout& layout) const {
    painter.save();
    painter.setOpacity(element.isLocked ? 0.7 : 1);
    const QColor color = designerColor(element.fillColorHex);
    const QRectF box = layout.elementBox(element);
    // Texts turn about their anchor (drawText), lines never turn.
    const bool turnsAboutBox =
        element.kind == DesignElementKind::rectangle || element.kind == DesignElementKind::ellipse;
    if (turnsAboutBox && !element.rotationDegrees.isZero()) {
        painter.translate(box.center());
        painter.rotate(element.rotationDegrees.doubleValue());
        painter.translate(-box.center());
    }
    switch (element.kind) {
    case DesignElementKind::text:
    case DesignElementKind::uploadedArtwork:
        if (const auto* text =
                layer.elements.empty() ? nullptr : std::get_if<SVGTextElement>(&layer.elements[0])) {
            painter.setPen(color);
            drawText(painter, layout.text(*text));
        }
        break;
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

// Turned about its anchor as the SVG turns it.
void CanvasPreview::drawText(QPainter& painter, const PreviewText& text) const {
    if (text.fontSize <= 0 || text.text.isEmpty())
        return;
    QFont font = this->font();
    font.setWeight(QFont::DemiBold);
    // The page is measured in the widget's pixels, so the font is too.
    font.setPointSizeF(text.fontSize * 72.0 / logicalDpiY());
    painter.setFont(font);
    painter.translate(text.anchor);
    painter.rotate(text.rotationDegrees);
    const QFontMetricsF metrics(font, this);
    if (text.text.size() <= longestWholeLine) {
        const double width = metrics.horizontalAdvance(text.text);
        painter.drawText(QPointF(-width * text.anchorShare, 0), text.text);
        return;
    }
    // Only the stretch of a far longer line that lies in the widget is laid out.
    const QRectF seen = painter.transform().inverted().mapRect(QRectF(rect()));
    const LineStretch stretch =
        stretchBetween(text.text, metrics, text.anchorShare, seen.left(), seen.right());
    painter.drawText(QPointF(stretch.x, 0), text.text.sliced(stretch.start, stretch.length));
}

} // namespace tallowmere
