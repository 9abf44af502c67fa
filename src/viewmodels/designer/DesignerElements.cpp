/*
 * Builds the designer's new layers and maps element kinds to display text and symbol names. Every
 * element is made by the local element() helper, which gives it a fresh id, no rotation, unlocked
 * and visible state and the default font, so callers choose only the kind, name, frame, text and
 * fill colour. Shapes added later are sized as fixed fractions of the view box.
 */
#include "viewmodels/designer/DesignerElements.h"

#include "core/Enumeration.h"

namespace tallowmere {

namespace {

const QString defaultFont = QStringLiteral("Helvetica Neue");

// Parses exact decimal fractions from text. The text must parse, since value() is taken without a
// check.
Decimal fraction(const char* text) {
    return Decimal::fromString(text).value();
}

DesignElementDTO element(DesignElementKind kind, const QString& name, Decimal x, Decimal y, Decimal width,
                         Decimal height, const QString& text, const QString& fillColorHex) {
    return DesignElementDTO{.id = QUuid::createUuid(),
                            .kind = kind,
                            .name = name,
                            .x = x,
                            .y = y,
                            .width = width,
                            .height = height,
                            .rotationDegrees = 0,
                            .isLocked = false,
                            .isHidden = false,
                            .text = text,
                            .fontName = defaultFont,
                            .fillColorHex = fillColorHex};
}

} // namespace

std::vector<DesignElementDTO> starterElements() {
    return {element(DesignElementKind::rectangle, QStringLiteral("Background Shape"), 72, 72, 720, 720, {},
                    QStringLiteral("#EEF4F2")),
            element(DesignElementKind::text, QStringLiteral("Personalization"), 144, 330, 576, 120,
                    QStringLiteral("Custom Name"), QStringLiteral("#111111"))};
}

DesignElementDTO newDesignElement(DesignElementKind kind, const SVGViewBox& viewBox) {
    const Decimal& w = viewBox.width;
    const Decimal& h = viewBox.height;
    // Example: on an 864 by 864 view box a rectangle starts at 172.8, 172.8 and is 518.4 by 172.8.
    // A line's height stays 1 and a text's 72 whatever the box.
    switch (kind) {
    case DesignElementKind::rectangle:
        return element(kind, QStringLiteral("Rectangle"), fraction("0.2") * w, fraction("0.2") * h,
                       fraction("0.6") * w, fraction("0.2") * h, {}, QStringLiteral("#DCE7F7"));
    case DesignElementKind::ellipse:
        return element(kind, QStringLiteral("Oval"), fraction("0.3") * w, fraction("0.3") * h,
                       fraction("0.4") * w, fraction("0.25") * h, {}, QStringLiteral("#E8D7B9"));
    case DesignElementKind::line:
        return element(kind, QStringLiteral("Line"), fraction("0.25") * w, fraction("0.55") * h,
                       fraction("0.5") * w, 1, {}, QStringLiteral("#111111"));
    case DesignElementKind::text:
    // Text and uploaded artwork leave the switch and share the text layer below, named Text Layer
    // and holding Custom Text.
    case DesignElementKind::uploadedArtwork:
        break;
    }
    return element(kind, QStringLiteral("Text Layer"), fraction("0.25") * w, fraction("0.42") * h,
                   fraction("0.5") * w, 72, QStringLiteral("Custom Text"), QStringLiteral("#111111"));
}

bool isLeftOutOfCut(const DesignElementDTO& element) {
    const bool shape =
        element.kind == DesignElementKind::rectangle || element.kind == DesignElementKind::ellipse;
    return shape && (element.width <= 0 || element.height <= 0);
}

QString kindText(DesignElementKind kind) {
    const QString raw = rawValue(kind);
    // An empty raw value gives an empty string, since left and mid of it are empty.
    return raw.left(1).toUpper() + raw.mid(1).toLower();
}

QString kindSymbol(DesignElementKind kind) {
    switch (kind) {
    case DesignElementKind::text:
        return QStringLiteral("textformat");
    case DesignElementKind::rectangle:
        return QStringLiteral("rectangle");
    case DesignElementKind::ellipse:
        return QStringLiteral("circle");
    case DesignElementKind::line:
        return QStringLiteral("line.diagonal");
    // Uploaded artwork, and any value outside the listed cases, gets the photo symbol.
    case DesignElementKind::uploadedArtwork:
        break;
    }
    return QStringLiteral("photo");
}

} // namespace tallowmere
