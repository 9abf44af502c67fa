/*
 * Drives SVGValidator::validate with small hand-written SVG fragments and checks every counter in
 * the returned report, the weeding grade derived from those counters, and the unsupported-content
 * messages. The table rows pin down how markup is matched. Attribute values are read only in
 * double quotes and are compared as written. Numeric attributes are gathered per attribute name
 * and paired by position. Every row uses a 10 by 8 inch design, which at 72 units per inch gives a
 * canvas of 720 by 576.
 */
#include "services/SVGValidator.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

// Builds a size in inches from decimal text, so the expected finishedSize can be compared exactly
// with the size passed in.
DesignSize inches(const char* width, const char* height) {
    return DesignSize{dec(width), dec(height), MeasurementUnit::inches};
}

// Concatenates the text the given number of times; a count of zero or less gives an empty string.
QString repeated(const QString& text, int times) {
    QString result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// Expected report values whose defaults describe a plain drawing: one layer even with no groups,
// nothing flagged and graded easy. Each row names only what it changes.
struct Counts {
    int layers = 1;
    int colors = 0;
    int open = 0;
    int duplicates = 0;
    int small = 0;
    int outside = 0;
    int withoutSize = 0;
    WeedingDifficulty weeding = WeedingDifficulty::easy;
};

TEST(SVGValidator, CountsAndGrades) {
    const QString big =
        QStringLiteral("<rect x=\"0\" y=\"0\" width=\"720\" height=\"720\" stroke-width=\"1\"/>");
    // One row holds a label that is printed on failure, the SVG text, and the counters the text
    // must produce.
    struct Case {
        const char* name;
        QString svg;
        Counts expected;
    };
    using W = WeedingDifficulty;
    // Traced from the rows: five to eight layers, two open paths, or one to eight very small
    // elements give moderate. Nine layers, five open paths, or nine very small elements give
    // difficult. Unreadable widths are dropped before pairing, so widths 5 and .5 meet heights 1
    // and 2, and both count as very small. Pairing as written would meet heights 50 and 3 instead
    // and count only one.
    const std::vector<Case> cases = {
        {"empty text", "", {}},
        {"one group", "<g id=\"a\"></g>", {}},
        {"capital group and glyph are no groups", "<G></G><glyph/><g\n></g>", {}},
        {"five groups", repeated("<g>", 5), {.layers = 5, .weeding = W::moderate}},
        {"eight groups", repeated("<g>", 8), {.layers = 8, .weeding = W::moderate}},
        {"nine groups", repeated("<g>", 9), {.layers = 9, .weeding = W::difficult}},
        {"colours as written",
         "<a fill=\"none\" stroke=\"NONE\"/><b fill=\"#FFF\" stroke=\"#fff\"/><c fill=\"#FFF\"/><d "
         "fill='red'/>",
         {.colors = 2}},
        {"one value as fill and stroke is one colour",
         "<a fill=\"#111111\" stroke=\"#111111\"/>",
         {.colors = 1}},
        {"closed and open outlines",
         "<path d=\"M0 0 L1 1 z \"/><path id=\"p\" d=\"M0 0 Z M1 1 L 10 10\"/><path d=\"M0 0 L 10 10\"/>",
         {.open = 2, .duplicates = 0, .weeding = W::moderate}},
        {"an outline three times adds two",
         repeated("<path d=\"M0 0Z\"/>", 3) + "<path d=\"M0 0Z \"/><pathx d=\"M0 0Z\"/>",
         {.duplicates = 2}},
        {"five open paths",
         repeated("<path d=\"M0 0 L1 1\"/>", 5),
         {.open = 5, .duplicates = 4, .weeding = W::difficult}},
        {"very small sides",
         "<a width=\"2.5\" height=\"10\"/><a width=\"0\" height=\"2\"/><a width=\"3\" height=\"3\"/>",
         {.small = 1, .weeding = W::moderate}},
        {"stroke widths are not widths", big + "<rect width=\"100\" height=\"100\" stroke-width=\"1\"/>", {}},
        {"ellipse stroke width then a rectangle",
         "<ellipse rx=\"1\" stroke-width=\"1\"/><rect x=\"0\" y=\"0\" width=\"720\" height=\"720\"/>",
         {}},
        {"widths with units or signs are not read",
         "<a width=\"12in\" height=\"1\"/><a width=\"-3\" height=\"1\"/>",
         {}},
        {"unreadable numbers are dropped before pairing",
         "<a width=\".\" height=\"1\"/><a width=\"1.2.3\" height=\"2\"/><a width=\"5\" height=\"50\"/>"
         "<a width=\".5\" height=\"3.\"/>",
         {.small = 2, .weeding = W::moderate}},
        {"eight very small, four layers",
         repeated("<g>", 4) + repeated("<a width=\"1\" height=\"1\"/>", 8),
         {.layers = 4, .small = 8, .weeding = W::moderate}},
        {"nine very small",
         repeated("<g>", 4) + repeated("<a width=\"1\" height=\"1\"/>", 9),
         {.layers = 4, .small = 9, .weeding = W::difficult}},
        {"negative anchor", "<a x=\"-0.5\" y=\"3\"/>", {.outside = 1}},
        {"right edge is inside",
         "<a x=\"720\" y=\"576\"/><a x=\"720.1\" y=\"1\"/><a x=\"1\" y=\"576.01\"/>",
         {.outside = 2}},
        {"cx, rx, dx and x1 are not xs", "<a cx=\"-5\" rx=\"-5\" dx=\"-5\" x1=\"-5\" y=\"1\"/>", {}},
        {"x and y pair by position", "<a x=\"-1\"/><b y=\"2\"/><c x=\"3\"/>", {.outside = 1}},
        // A corner radius of 0 and a line drawn up and to the left are fine.
        {"shapes a reader leaves out",
         "<rect width=\"-200\" height=\"100\"/><rect width=\"10\" height=\"0\"/><ellipse rx=\"0\" "
         "ry=\"5\"/><circle r=\"-1\"/><rect width=\"10\" height=\"10\" rx=\"0\"/><line x1=\"9\" y1=\"9\" "
         "x2=\"-5\" y2=\"-5\"/><a width=\"0\" height=\"0\"/>",
         {.withoutSize = 4}},
    };
    // Every row is checked against the same 10 by 8 inch size. The 720 by 720 rectangle anchored
    // at the origin is never outside, because only x and y anchors are checked against the 720 by
    // 576 canvas.
    for (const Case& c : cases) {
        const SVGValidationReport report = SVGValidator::validate(c.svg, inches("10", "8"));
        EXPECT_EQ(report.finishedSize, inches("10", "8")) << c.name;
        EXPECT_EQ(report.layerCount, c.expected.layers) << c.name;
        EXPECT_EQ(report.cutColorCount, c.expected.colors) << c.name;
        EXPECT_EQ(report.openPathCount, c.expected.open) << c.name;
        EXPECT_EQ(report.duplicatePathCount, c.expected.duplicates) << c.name;
        EXPECT_EQ(report.verySmallElementCount, c.expected.small) << c.name;
        EXPECT_EQ(report.elementsOutsideCanvasCount, c.expected.outside) << c.name;
        EXPECT_EQ(report.shapesWithoutSizeCount, c.expected.withoutSize) << c.name;
        EXPECT_EQ(report.weedingDifficulty, c.expected.weeding) << c.name;
        // No row holds a script, filter, external reference or foreignObject, so any message here
        // means ordinary markup was misread.
        EXPECT_TRUE(report.unsupportedContent.isEmpty()) << c.name;
    }
}

// Each kind of unsupported content yields its message once, in the order script, filters, external
// references, foreignObject, wherever and however often it appears.
TEST(SVGValidator, UnsupportedContentOncePerKindInFixedOrder) {
    const QString script = QStringLiteral("Embedded scripts are not supported.");
    const QString filters = QStringLiteral("SVG filters may not import cleanly into Cricut Design Space.");
    const QString external = QStringLiteral("External file references are not supported.");
    const QString foreign = QStringLiteral("foreignObject content is not supported.");
    // Uppercase SCRIPT and both spellings of foreignObject are caught. An href starting with # is
    // a local reference, while http and HTTPS links are external. Single-quoted values are not
    // read, so the last row reports nothing.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"<SCRIPT>", {script}},
        {"<use href=\"#part\"/>", {}},
        {"<use xlink:href=\"HTTPS://x\"/><image href=\"http://y\"/>", {external}},
        {"<g filter=\"url(#f)\"/><filter id=\"f\"/>", {filters}},
        {"<foreignObject/><foreignobject/><image href=\"https://x\"/><filter/><script/><script/>",
         {script, filters, external, foreign}},
        {"<use href='http://x'/>", {}},
    };
    for (const auto& [svg, expected] : cases)
        EXPECT_EQ(SVGValidator::validate(svg, inches("1", "1")).unsupportedContent, expected)
            << svg.toStdString();
}

// Raw values are capitalised and parsing is case-sensitive, so lowercase easy yields no value.
TEST(WeedingDifficulty, RawValues) {
    EXPECT_EQ(rawValue(WeedingDifficulty::moderate), QStringLiteral("Moderate"));
    EXPECT_EQ(parseRawValue<WeedingDifficulty>(QStringLiteral("Difficult")), WeedingDifficulty::difficult);
    EXPECT_EQ(parseRawValue<WeedingDifficulty>(QStringLiteral("easy")), std::nullopt);
}

} // namespace
