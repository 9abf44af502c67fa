/*
 * Maps design elements to SVG canvas parts and hands the canvas to SVGDocumentBuilder for text.
 * canvas builds one layer per element, each holding a single element made by renderableElement
 * from the element's kind, and svgString only serializes that canvas.
 */
#include "services/DesignExportService.h"

#include "services/SVGDocumentBuilder.h"

#include <algorithm>

namespace tallowmere {

namespace {

const QString outlineColor = QStringLiteral("#111111");
// Text size is 0.62 of the box height, at least 10: height 40 gives 24.8, height 10 gives 6.2 and
// so 10.
const Decimal fontSizePerHeight = Decimal::fromString("0.62").value();
const Decimal smallestFontSize = 10;

// Upper case and without braces, so layer and element ids match for the same element.
QString uuidText(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

SVGTextElement textElement(const DesignElementDTO& element, const QString& id) {
    // An element with empty text shows its name instead.
    return SVGTextElement{.id = id,
                          .text = element.text.isEmpty() ? element.name : element.text,
                          .x = element.x + element.width / 2,
                          .y = element.y + element.height / 2,
                          .fontSize = std::max(smallestFontSize, element.height * fontSizePerHeight),
                          .fontFamily = element.fontName,
                          .fillColor = element.fillColorHex,
                          .rotationDegrees = element.rotationDegrees,
                          .alignment = QStringLiteral("middle")};
}

SVGRenderableElement renderableElement(const DesignElementDTO& element) {
    const QString id = uuidText(element.id);
    switch (element.kind) {
    case DesignElementKind::text:
    // Uploaded artwork takes the text path too, so it renders as its text or name centred on its
    // box.
    case DesignElementKind::uploadedArtwork:
        return textElement(element, id);
    case DesignElementKind::rectangle:
        return SVGRectangleElement{.id = id,
                                   .x = element.x,
                                   .y = element.y,
                                   .width = element.width,
                                   .height = element.height,
                                   .cornerRadius = 0,
                                   .fillColor = element.fillColorHex,
                                   .strokeColor = outlineColor,
                                   .strokeWidth = 1};
    // Centre and radii come from the box: x 10 and width 20 give cx 20 and rx 10.
    case DesignElementKind::ellipse:
        return SVGEllipseElement{.id = id,
                                 .cx = element.x + element.width / 2,
                                 .cy = element.y + element.height / 2,
                                 .rx = element.width / 2,
                                 .ry = element.height / 2,
                                 .fillColor = element.fillColorHex,
                                 .strokeColor = outlineColor,
                                 .strokeWidth = 1};
    // The stroke width is a twelfth of the shorter side, at least 1, with abs allowing negative
    // extents: width 60 and height 24 give 2; width 100 and height 0 give 0 and so 1.
    case DesignElementKind::line:
        return SVGLineElement{
            .id = id,
            .x1 = element.x,
            .y1 = element.y,
            .x2 = element.x + element.width,
            .y2 = element.y + element.height,
            .strokeColor = element.fillColorHex,
            .strokeWidth = std::max(Decimal(1), std::min(element.width.abs(), element.height.abs()) / 12)};
    }
    // Reached only when kind holds a value outside the listed cases; such elements render as text.
    return textElement(element, id);
}

} // namespace

SVGCanvas DesignExportService::canvas(const DesignSize& size, const std::vector<DesignElementDTO>& elements) {
    SVGCanvas canvas{.size = size, .layers = {}};
    // One layer per element, so reserving the element count avoids regrowth.
    canvas.layers.reserve(elements.size());
    for (const DesignElementDTO& element : elements) {
        canvas.layers.push_back(SVGLayer{.id = uuidText(element.id),
                                         .name = element.name,
                                         .isHidden = element.isHidden,
                                         .elements = {renderableElement(element)}});
    }
    return canvas;
}

QString DesignExportService::svgString(const DesignSize& size,
                                       const std::vector<DesignElementDTO>& elements) {
    return SVGDocumentBuilder::buildSVG(canvas(size, elements));
}

} // namespace tallowmere
