/*
 * Turns an SVGCanvas into SVG markup. buildSVG writes the root element from the canvas size, then
 * one group per visible layer, and hands each element to the markup overload for its variant type.
 * Attribute values pass through one of three helpers: raw for fixed or already formatted values,
 * escaped for texts, plainNumber for Decimals.
 */
#include "services/SVGDocumentBuilder.h"

#include "core/MoneyText.h"

#include <QStringList>

namespace tallowmere {

namespace {

// The value is written unescaped, so callers must pass only numbers or fixed strings; free text
// goes through textAttribute.
QString attribute(const char* name, const QString& value) {
    return u' ' + QLatin1String(name) + QStringLiteral("=\"") + value + u'"';
}

QString textAttribute(const char* name, const QString& value) {
    return attribute(name, SVGDocumentBuilder::xmlEscape(value));
}

QString numberAttribute(const char* name, const Decimal& value) {
    return attribute(name, plainNumber(value));
}

QString markup(const SVGTextElement& text) {
    QString rotation;
    // A zero rotation writes no transform attribute. Otherwise the value is "rotate(degrees x y)",
    // turning the text about its own anchor point rather than the canvas origin.
    if (!text.rotationDegrees.isZero()) {
        rotation = attribute("transform", QStringLiteral("rotate(") + plainNumber(text.rotationDegrees) +
                                              u' ' + plainNumber(text.x) + u' ' + plainNumber(text.y) + u')');
    }
    return QStringLiteral("<text") + textAttribute("id", text.id) + numberAttribute("x", text.x) +
           numberAttribute("y", text.y) + textAttribute("font-family", text.fontFamily) +
           numberAttribute("font-size", text.fontSize) + textAttribute("fill", text.fillColor) +
           textAttribute("text-anchor", text.alignment) + rotation + u'>' +
           SVGDocumentBuilder::xmlEscape(text.text) + QStringLiteral("</text>");
}

QString markup(const SVGRectangleElement& rect) {
    return QStringLiteral("<rect") + textAttribute("id", rect.id) + numberAttribute("x", rect.x) +
           numberAttribute("y", rect.y) + numberAttribute("width", rect.width) +
           numberAttribute("height", rect.height) + numberAttribute("rx", rect.cornerRadius) +
           textAttribute("fill", rect.fillColor) + textAttribute("stroke", rect.strokeColor) +
           numberAttribute("stroke-width", rect.strokeWidth) + QStringLiteral(" />");
}

QString markup(const SVGEllipseElement& ellipse) {
    return QStringLiteral("<ellipse") + textAttribute("id", ellipse.id) + numberAttribute("cx", ellipse.cx) +
           numberAttribute("cy", ellipse.cy) + numberAttribute("rx", ellipse.rx) +
           numberAttribute("ry", ellipse.ry) + textAttribute("fill", ellipse.fillColor) +
           textAttribute("stroke", ellipse.strokeColor) +
           numberAttribute("stroke-width", ellipse.strokeWidth) + QStringLiteral(" />");
}

// Every line gets a round linecap; it is the only attribute whose value is fixed here rather than
// taken from the element.
QString markup(const SVGLineElement& line) {
    return QStringLiteral("<line") + textAttribute("id", line.id) + numberAttribute("x1", line.x1) +
           numberAttribute("y1", line.y1) + numberAttribute("x2", line.x2) + numberAttribute("y2", line.y2) +
           textAttribute("stroke", line.strokeColor) + numberAttribute("stroke-width", line.strokeWidth) +
           attribute("stroke-linecap", QStringLiteral("round")) + QStringLiteral(" />");
}

// Characters XML 1.0 does not allow at all: control characters other than tab, LF and CR, U+FFFE and
// U+FFFF. Surrogates are judged in pairs by the caller.
bool isForbiddenInXml(QChar c) {
    // For example, NUL, form feed and escape are dropped, while tab, LF and CR are kept.
    const char16_t code = c.unicode();
    return (code < 0x20 && code != u'\t' && code != u'\n' && code != u'\r') || code == 0xFFFE ||
           code == 0xFFFF;
}

} // namespace

QString SVGDocumentBuilder::xmlEscape(const QString& text) {
    QString escaped;
    // Reserves an eighth more than the input to leave room for entity expansions without
    // reallocating in the common case.
    escaped.reserve(text.size() + text.size() / 8);
    // One pass over the input means an entity already present is escaped again: "&lt;" becomes
    // "&amp;lt;".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&':
            escaped += QStringLiteral("&amp;");
            break;
        case u'"':
            escaped += QStringLiteral("&quot;");
            break;
        case u'\'':
            escaped += QStringLiteral("&apos;");
            break;
        case u'<':
            escaped += QStringLiteral("&lt;");
            break;
        case u'>':
            escaped += QStringLiteral("&gt;");
            break;
        default:
            // A valid pair is copied whole and the index steps past the low half; a lone surrogate
            // of either kind falls through and is dropped.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                escaped += c;
                escaped += text[++i];
            } else if (!c.isSurrogate() && !isForbiddenInXml(c)) {
                escaped += c;
            }
        }
    }
    return escaped;
}

QString SVGDocumentBuilder::buildSVG(const SVGCanvas& canvas) {
    QStringList lines;
    lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // Width and height are given in inches, while the viewBox keeps the user units the elements
    // use, so readers scale the drawing to the finished size.
    lines << QStringLiteral("<svg") + attribute("xmlns", QString::fromUtf16(svgNamespace)) +
                 attribute("width", plainNumber(canvas.size.widthInches()) + QStringLiteral("in")) +
                 attribute("height", plainNumber(canvas.size.heightInches()) + QStringLiteral("in")) +
                 attribute("viewBox", canvas.size.viewBox().attributeValue()) + u'>';
    for (const SVGLayer& layer : canvas.layers) {
        // Hidden layers are left out entirely, group and elements alike, so they cannot reach the
        // cut file.
        if (layer.isHidden)
            continue;
        lines << QStringLiteral("  <g") + textAttribute("id", layer.id) +
                     textAttribute("data-name", layer.name) + u'>';
        for (const SVGRenderableElement& element : layer.elements)
            lines << QStringLiteral("    ") + std::visit([](const auto& e) { return markup(e); }, element);
        lines << QStringLiteral("  </g>");
    }
    lines << QStringLiteral("</svg>");
    // Joining with LF leaves no newline after the closing tag.
    return lines.join(u'\n');
}

} // namespace tallowmere
