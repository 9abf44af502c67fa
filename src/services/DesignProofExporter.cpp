/*
 * Draws an SVGCanvas from its element values onto a white QImage with QPainter, then encodes that
 * picture as PNG, JPEG or a one-page PDF. placement() derives one scale and centring offset from
 * the canvas's view box. ElementPainter holds the painter and that Placement and is applied with
 * std::visit to every element of every visible layer in stored order, so later elements paint over
 * earlier ones. Every encoder starts from renderImage() and answers any failure with empty bytes,
 * which proofData() turns into a UserFacingError.
 */
#include "services/DesignProofExporter.h"

#include "core/UserFacingError.h"
#include "services/DesignColors.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace tallowmere {

namespace {

// Floors in image pixels, applied after scaling: text is never set below 8 px and a stroke is
// never thinner than 1 px, so a zero stroke width still draws a 1 px outline.
constexpr double smallestFontPixels = 8;
constexpr double thinnestStroke = 1;

// Canvas units to image pixels: the canvas fitted into the image and centred.
struct Placement {
    double scale;
    double offsetX;
    double offsetY;

    QPointF point(const Decimal& x, const Decimal& y) const {
        return {x.doubleValue() * scale + offsetX, y.doubleValue() * scale + offsetY};
    }
    QRectF rect(const Decimal& x, const Decimal& y, const Decimal& width, const Decimal& height) const {
        return QRectF(point(x, y), QSizeF(width.doubleValue() * scale, height.doubleValue() * scale))
            .normalized();
    }
    double length(const Decimal& value) const { return value.doubleValue() * scale; }
};

// Fits the view box inside the image, keeping its proportions. Example: 12 by 12 inches gives an
// 864 by 864 view box. In 1600 by 1200 pixels the scale is min(1600/864, 1200/864) = 1200/864,
// about 1.389, so offsetX is (1600 - 1200) / 2 = 200 and offsetY is 0. The view box origin is not
// subtracted from points.
Placement placement(const SVGCanvas& canvas, QSizeF pixelSize) {
    const SVGViewBox viewBox = canvas.size.viewBox();
    const double width = std::max(1.0, viewBox.width.doubleValue());
    const double height = std::max(1.0, viewBox.height.doubleValue());
    const double scale = std::min(pixelSize.width() / width, pixelSize.height() / height);
    return {scale, (pixelSize.width() - width * scale) / 2, (pixelSize.height() - height * scale) / 2};
}

QColor colorOf(const QString& text) {
    return proofColor(text, QGuiApplication::palette().color(QPalette::WindowText));
}

QPen strokePen(const QString& color, double width) {
    QPen pen(colorOf(color), std::max(thinnestStroke, width));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// A family that is not installed falls back to the general system font. The pixel size is rounded
// and kept at least 1, since QFont takes only a positive pixel size.
QFont proofFont(const QString& family, double pixels) {
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family)
                                                  : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    return font;
}

struct ElementPainter {
    QPainter& painter;
    const Placement& place;

    // The text is centred on its point: its measured box is moved up and left by half its size, so
    // a 100 by 20 px label at (500, 300) fills (450, 290) to (550, 310).
    void operator()(const SVGTextElement& text) const {
        const QFont font =
            proofFont(text.fontFamily, std::max(smallestFontPixels, place.length(text.fontSize)));
        const QSizeF size = QFontMetricsF(font).size(0, text.text);
        const QPointF anchor = place.point(text.x, text.y);
        painter.setFont(font);
        painter.setPen(colorOf(text.fillColor));
        painter.drawText(QRectF(anchor - QPointF(size.width() / 2, size.height() / 2), size),
                         Qt::AlignLeft | Qt::AlignTop, text.text);
    }
    void operator()(const SVGRectangleElement& rect) const {
        const double radius = place.length(rect.cornerRadius);
        fillAndStroke(rect.fillColor, rect.strokeColor, rect.strokeWidth, [&] {
            painter.drawRoundedRect(place.rect(rect.x, rect.y, rect.width, rect.height), radius, radius);
        });
    }
    // Centre and radii become the bounding rectangle: cx 100 and rx 30 give x 70 and width 60.
    void operator()(const SVGEllipseElement& ellipse) const {
        fillAndStroke(ellipse.fillColor, ellipse.strokeColor, ellipse.strokeWidth, [&] {
            painter.drawEllipse(
                place.rect(ellipse.cx - ellipse.rx, ellipse.cy - ellipse.ry, ellipse.rx * 2, ellipse.ry * 2));
        });
    }
    void operator()(const SVGLineElement& line) const {
        painter.setPen(strokePen(line.strokeColor, place.length(line.strokeWidth)));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(place.point(line.x1, line.y1), place.point(line.x2, line.y2));
    }

    // Draws the shape twice, first filled with no outline and then outlined with no fill, so the
    // stroke lies on top of the fill.
    template <class Draw>
    void fillAndStroke(const QString& fill, const QString& stroke, const Decimal& strokeWidth,
                       Draw draw) const {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colorOf(fill));
        draw();
        painter.setPen(strokePen(stroke, place.length(strokeWidth)));
        painter.setBrush(Qt::NoBrush);
        draw();
    }
};

// Gives empty bytes for a null image or a failed save. Quality -1 lets Qt use the format's
// default.
QByteArray encoded(const QImage& image, const char* format, int quality) {
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        return {};
    return bytes;
}

} // namespace

QImage DesignProofExporter::renderImage(const SVGCanvas& canvas, QSizeF pixelSize) {
    if (!(pixelSize.width() >= 1 && pixelSize.height() >= 1))
        return {};
    QImage image(pixelSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const Placement place = placement(canvas, pixelSize);
    const ElementPainter draw{painter, place};
    for (const SVGLayer& layer : canvas.layers) {
        if (layer.isHidden)
            continue;
        for (const SVGRenderableElement& element : layer.elements)
            std::visit(draw, element);
    }
    return image;
}

QByteArray DesignProofExporter::pngData(const SVGCanvas& canvas, QSizeF pixelSize) {
    return encoded(renderImage(canvas, pixelSize), "PNG", -1);
}

QByteArray DesignProofExporter::jpegData(const SVGCanvas& canvas, QSizeF pixelSize, double compression) {
    // Compression maps to Qt's 0 to 100 quality, so 0.9 becomes 90. Values outside 0 to 1 are
    // clamped first, so 1.4 becomes 100.
    return encoded(renderImage(canvas, pixelSize), "JPEG",
                   int(std::lround(std::clamp(compression, 0.0, 1.0) * 100)));
}

QByteArray DesignProofExporter::pdfData(const SVGCanvas& canvas, QSizeF pixelSize) {
    const QImage image = renderImage(canvas, pixelSize);
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QString());
    // At 72 dots per inch one point is one image pixel, so a 1600 by 1200 pixel proof becomes a
    // 1600 by 1200 point page filled edge to edge.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(pixelSize, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    painter.drawImage(QRectF(QPointF(0, 0), pixelSize), image);
    // end() finishes writing the PDF into the buffer, and the bytes are complete only after it
    // succeeds.
    if (!painter.end())
        return {};
    return bytes;
}

QByteArray DesignProofExporter::proofData(const SVGCanvas& canvas, ProofImageFormat format,
                                          QSizeF pixelSize) {
    QByteArray bytes;
    switch (format) {
    case ProofImageFormat::png:
        bytes = pngData(canvas, pixelSize);
        break;
    case ProofImageFormat::jpeg:
        bytes = jpegData(canvas, pixelSize, designerJpegCompression);
        break;
    case ProofImageFormat::pdf:
        bytes = pdfData(canvas, pixelSize);
        break;
    }
    if (bytes.isEmpty())
        throw UserFacingError(QStringLiteral("The proof image could not be drawn."));
    return bytes;
}

} // namespace tallowmere
