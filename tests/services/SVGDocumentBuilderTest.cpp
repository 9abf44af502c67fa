/*
 * Checks the builder that writes a canvas of layers and shape elements as SVG text, one element
 * per line. Tests compare the exact output and also pass it to expectReadableSvg with the intended
 * size. Covered are the document frame, hidden and empty layers, unit conversion, number
 * formatting, the markup for each element kind, and XML escaping of every written string.
 */
#include "services/SVGDocumentBuilder.h"

#include "DecimalText.h"
#include "services/SvgChecks.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using tallowmere::testing::dec;
using tallowmere::testing::expectReadableSvg;

namespace {

// Every document starts with this declaration on its own line.
const QString header = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

DesignSize inches(const char* width, const char* height) {
    return DesignSize{dec(width), dec(height), MeasurementUnit::inches};
}

// A centred text element used as the base for most cases; tests copy it and change single fields.
SVGTextElement customName() {
    return SVGTextElement{QStringLiteral("B"),
                          QStringLiteral("Custom Name"),
                          dec("360"),
                          dec("360"),
                          dec("48"),
                          QStringLiteral("Helvetica Neue"),
                          QStringLiteral("#111111"),
                          dec("0"),
                          QStringLiteral("middle")};
}

SVGLayer layer(const char* id, const char* name, std::vector<SVGRenderableElement> elements,
               bool hidden = false) {
    return SVGLayer{QString::fromUtf8(id), QString::fromUtf8(name), hidden, std::move(elements)};
}

// The element line of a one-layer document.
QString elementLine(const SVGRenderableElement& element) {
    // Index 3 skips the declaration, the svg root and the group opening, landing on the layer's
    // single element.
    const QString svg =
        SVGDocumentBuilder::buildSVG(SVGCanvas{inches("10", "10"), {layer("L", "n", {element})}});
    return svg.split(u'\n').at(3);
}

TEST(SVGDocumentBuilder, WritesTheDocumentLineByLine) {
    const QString svg = SVGDocumentBuilder::buildSVG(
        SVGCanvas{inches("10", "10"), {layer("A", "Personalization", {customName()})}});
    // Worked size: 10 inches at 72 units per inch gives the 720 by 720 view box; the document ends
    // without a trailing newline.
    EXPECT_EQ(svg, header + QStringLiteral(
                                "\n"
                                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10in\" height=\"10in\" "
                                "viewBox=\"0 0 720 720\">\n"
                                "  <g id=\"A\" data-name=\"Personalization\">\n"
                                "    <text id=\"B\" x=\"360\" y=\"360\" font-family=\"Helvetica Neue\" "
                                "font-size=\"48\" fill=\"#111111\" text-anchor=\"middle\">Custom "
                                "Name</text>\n"
                                "  </g>\n"
                                "</svg>"));
    expectReadableSvg(svg, inches("10", "10"));
}

TEST(SVGDocumentBuilder, LayersHiddenOrEmpty) {
    const QString root = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2in\" height=\"1in\" viewBox=\"0 0 144 72\">");
    struct Case {
        const char* name;
        std::vector<SVGLayer> layers;
        QStringList lines;
    };
    // A hidden layer writes nothing, not even its group, while a visible empty layer still writes
    // its opening and closing group lines.
    const std::vector<Case> cases = {
        {"no layers", {}, {header, root, "</svg>"}},
        {"all hidden", {layer("A", "a", {customName()}, true)}, {header, root, "</svg>"}},
        {"empty layer",
         {layer("A", "a", {})},
         {header, root, "  <g id=\"A\" data-name=\"a\">", "  </g>", "</svg>"}},
        {"hidden between visible ones",
         {layer("A", "a", {}), layer("H", "h", {customName()}, true), layer("C", "c", {})},
         {header, root, "  <g id=\"A\" data-name=\"a\">", "  </g>", "  <g id=\"C\" data-name=\"c\">",
          "  </g>", "</svg>"}},
    };
    for (const Case& c : cases) {
        const QString svg = SVGDocumentBuilder::buildSVG(SVGCanvas{inches("2", "1"), c.layers});
        EXPECT_EQ(svg, c.lines.join(u'\n')) << c.name;
        expectReadableSvg(svg, inches("2", "1"));
    }
}

TEST(SVGDocumentBuilder, SizesInEveryUnit) {
    struct Case {
        DesignSize size;
        const char* width;
        const char* height;
        const char* viewBox;
    };
    // Millimetres are divided by 25.4 and centimetres by 2.54 to get inches, then multiplied by 72
    // for the view box. For example, 100 mm is 3.93700… in, written 3.937, and 283.46456… units,
    // written 283.4646; values round to four decimals and drop trailing zeros.
    const std::vector<Case> cases = {
        {{dec("254"), dec("127"), MeasurementUnit::millimeters}, "10in", "5in", "0 0 720 360"},
        {{dec("100"), dec("50"), MeasurementUnit::millimeters},
         "3.937in",
         "1.9685in",
         "0 0 283.4646 141.7323"},
        {{dec("30"), dec("20"), MeasurementUnit::centimeters},
         "11.811in",
         "7.874in",
         "0 0 850.3937 566.9291"},
        {{dec("12"), dec("12"), MeasurementUnit::inches}, "12in", "12in", "0 0 864 864"},
    };
    for (const Case& c : cases) {
        const QString svg = SVGDocumentBuilder::buildSVG(SVGCanvas{c.size, {}});
        EXPECT_EQ(svg.split(u'\n').at(1),
                  QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                 "height=\"%2\" viewBox=\"%3\">")
                      .arg(c.width, c.height, c.viewBox));
        expectReadableSvg(svg, c.size);
    }
}

TEST(SVGDocumentBuilder, ElementMarkup) {
    // The rotation transform takes the element's own x and y as its centre.
    SVGTextElement rotated = customName();
    rotated.x = dec("432");
    rotated.y = dec("390");
    rotated.rotationDegrees = dec("-15");
    // Four-decimal rounding: 1.23445 becomes 1.2345, 72.0 becomes 72, and a font size of 0.00004
    // becomes 0; a rotation of 0.00 writes no transform.
    SVGTextElement rounded = customName();
    rounded.x = dec("1.23445");
    rounded.y = dec("72.0");
    rounded.fontSize = dec("0.00004");
    rounded.rotationDegrees = dec("0.00");
    // −0.00004 rounds to 0 and is written without a minus sign.
    SVGTextElement negativeZero = customName();
    negativeZero.x = dec("-0.00004");
    negativeZero.y = dec("0.5");
    negativeZero.rotationDegrees = dec("-0.00004");
    SVGTextElement twoLines = customName();
    twoLines.text = QStringLiteral("Line one\nLine two");

    const std::vector<std::pair<SVGRenderableElement, const char*>> cases = {
        {rotated,
         "    <text id=\"B\" x=\"432\" y=\"390\" font-family=\"Helvetica Neue\" font-size=\"48\" "
         "fill=\"#111111\" text-anchor=\"middle\" transform=\"rotate(-15 432 390)\">Custom Name</text>"},
        {rounded, "    <text id=\"B\" x=\"1.2345\" y=\"72\" font-family=\"Helvetica Neue\" font-size=\"0\" "
                  "fill=\"#111111\" text-anchor=\"middle\">Custom Name</text>"},
        // A rotation that is not zero but writes as 0 still carries its transform.
        {negativeZero,
         "    <text id=\"B\" x=\"0\" y=\"0.5\" font-family=\"Helvetica Neue\" font-size=\"48\" "
         "fill=\"#111111\" text-anchor=\"middle\" transform=\"rotate(0 0 0.5)\">Custom Name</text>"},
        {SVGRectangleElement{"R", dec("72"), dec("72"), dec("720"), dec("720"), dec("0"), "#EEF4F2",
                             "#111111", dec("1")},
         "    <rect id=\"R\" x=\"72\" y=\"72\" width=\"720\" height=\"720\" rx=\"0\" fill=\"#EEF4F2\" "
         "stroke=\"#111111\" stroke-width=\"1\" />"},
        {SVGRectangleElement{"R", dec("-5"), dec("0"), dec("0"), dec("-2"), dec("3"), "", "none",
                             dec("0.25")},
         "    <rect id=\"R\" x=\"-5\" y=\"0\" width=\"0\" height=\"-2\" rx=\"3\" fill=\"\" stroke=\"none\" "
         "stroke-width=\"0.25\" />"},
        {SVGEllipseElement{"E", dec("130"), dec("70"), dec("30"), dec("20"), "#fff", "#111111", dec("1")},
         "    <ellipse id=\"E\" cx=\"130\" cy=\"70\" rx=\"30\" ry=\"20\" fill=\"#fff\" stroke=\"#111111\" "
         "stroke-width=\"1\" />"},
        {SVGLineElement{"L", dec("0"), dec("1"), dec("100"), dec("101"), "#123456", dec("8.33333")},
         "    <line id=\"L\" x1=\"0\" y1=\"1\" x2=\"100\" y2=\"101\" stroke=\"#123456\" "
         "stroke-width=\"8.3333\" "
         "stroke-linecap=\"round\" />"},
    };
    for (const auto& [element, expected] : cases)
        EXPECT_EQ(elementLine(element), QString::fromUtf8(expected));
    // A newline in the text is written as it is, so the element spans the fourth and fifth lines
    // of the document.
    EXPECT_EQ(
        SVGDocumentBuilder::buildSVG(SVGCanvas{inches("10", "10"), {layer("L", "n", {twoLines})}})
            .split(u'\n')
            .mid(3, 2),
        QStringList({QStringLiteral("    <text id=\"B\" x=\"360\" y=\"360\" font-family=\"Helvetica Neue\" "
                                    "font-size=\"48\" fill=\"#111111\" text-anchor=\"middle\">Line one"),
                     QStringLiteral("Line two</text>")}));
}

TEST(SVGDocumentBuilder, EscapesEveryTextAndDropsControlCharacters) {
    // Ampersand, apostrophe, quote and angle brackets become entities, and an existing entity is
    // escaped again. Tab, newline and carriage return are kept, while other control characters
    // below space are dropped; DEL and non-ASCII text, including a full surrogate pair, pass
    // through.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("A&B's \"Sign\" <2>"), QStringLiteral("A&amp;B&apos;s &quot;Sign&quot; &lt;2&gt;")},
        {QStringLiteral("&amp;"), QStringLiteral("&amp;amp;")},
        {QStringLiteral("tab\there\nLF\rCR"), QStringLiteral("tab\there\nLF\rCR")},
        {QStringLiteral("bell\u0007nul") + QChar(0) + QStringLiteral("esc\u001b\u000b\u000c."),
         QStringLiteral("bellnulesc.")},
        {QStringLiteral("Café 🎉 \u007f"), QStringLiteral("Café 🎉 \u007f")},
        // Non-characters and surrogates without their partner.
        {QStringLiteral("a") + QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xD83C) + QStringLiteral("b") +
             QChar(0xDF89) + QStringLiteral("c") + QChar(0xD83C),
         QStringLiteral("abc")},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(SVGDocumentBuilder::xmlEscape(text), escaped) << text.toStdString();

    // odd mixes markup characters, dropped controls, non-characters and lone surrogates in one
    // string.
    const QString odd = cases[0].first + cases[3].first + cases[5].first;
    SVGTextElement text = customName();
    text.id = odd;
    text.text = odd;
    text.fontFamily = odd;
    text.fillColor = odd;
    text.alignment = odd;
    // odd fills nine written strings: the layer id and name; the text id, content, font, fill and
    // anchor; and the line's id and stroke. Nine escaped copies therefore show that each one is
    // escaped.
    const QString svg = SVGDocumentBuilder::buildSVG(SVGCanvas{
        inches("1", "1"), {SVGLayer{odd, odd, false, {text, SVGLineElement{odd, {}, {}, {}, {}, odd, {}}}}}});
    const QString escaped = cases[0].second + cases[3].second + cases[5].second;
    EXPECT_EQ(svg.count(escaped), 9);
    // No bell character survives anywhere in the document.
    EXPECT_FALSE(svg.contains(QChar(7)));
    expectReadableSvg(svg, inches("1", "1"));
}

} // namespace
