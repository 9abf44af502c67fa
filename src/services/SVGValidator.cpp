/*
 * Inspects SVG text with regular expressions rather than an XML parser and fills an
 * SVGValidationReport. validate counts groups, distinct colours and path outlines itself, then
 * calls one helper per remaining measure. The difficulty rating is derived last from the layer,
 * tiny-element and open-path counts. Numbers are read in the C locale, so a decimal comma never
 * parses. Since only the text is examined, any SVG can be checked, not just the builder's output.
 */
#include "services/SVGValidator.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

namespace tallowmere {

namespace {

// The first capture group of every match, in order; matches whose group took no part are skipped.
QStringList captures(const QRegularExpression& pattern, const QString& text) {
    QStringList found;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // capturedStart is -1 when group 1 did not take part, which keeps empty placeholders out
        // of the list.
        if (match.capturedStart(1) >= 0)
            found.append(match.captured(1));
    }
    return found;
}

// The captured texts that read as whole floating-point numbers in the C locale; others are dropped.
std::vector<double> numbers(const QStringList& texts) {
    std::vector<double> values;
    values.reserve(texts.size());
    for (const QString& text : texts) {
        bool ok = false;
        // Texts the pattern allows but that are not numbers, such as "1.2.3", fail here and are
        // dropped.
        const double value = QLocale::c().toDouble(text, &ok);
        if (ok)
            values.push_back(value);
    }
    return values;
}

// Each text after its first occurrence counts once, so three identical outlines give 2.
int duplicateCount(const QStringList& texts) {
    QSet<QString> seen;
    int duplicates = 0;
    for (const QString& text : texts) {
        if (seen.contains(text))
            ++duplicates;
        else
            seen.insert(text);
    }
    return duplicates;
}

int countVerySmallElements(const QString& svg) {
    // Only the attribute named exactly "width": stroke-width and other longer names are not widths.
    static const QRegularExpression widthPattern(QStringLiteral(R"re((?<=\s)width="([0-9.]+)")re"));
    // Widths and heights are paired by position in the order they appear. An element counts when
    // both are positive and either is under 3 units. A root width="3in" is never captured, because
    // "in" stands between the digits and the quote.
    static const QRegularExpression heightPattern(QStringLiteral(R"re(height="([0-9.]+)")re"));
    const std::vector<double> widths = numbers(captures(widthPattern, svg));
    const std::vector<double> heights = numbers(captures(heightPattern, svg));
    int count = 0;
    for (std::size_t i = 0; i < std::min(widths.size(), heights.size()); ++i) {
        if (widths[i] > 0 && heights[i] > 0 && (widths[i] < 3.0 || heights[i] < 3.0))
            ++count;
    }
    return count;
}

int countElementsOutsideCanvas(const QString& svg, const SVGViewBox& viewBox) {
    // The word boundary keeps rx, cx and similar names out, so only plain x and y attributes are
    // checked. A value below 0 or beyond the viewBox width or height counts.
    static const QRegularExpression xPattern(QStringLiteral(R"re(\bx="(-?[0-9.]+)")re"));
    static const QRegularExpression yPattern(QStringLiteral(R"re(\by="(-?[0-9.]+)")re"));
    const std::vector<double> xs = numbers(captures(xPattern, svg));
    const std::vector<double> ys = numbers(captures(yPattern, svg));
    const double width = viewBox.width.doubleValue();
    const double height = viewBox.height.doubleValue();
    int count = 0;
    for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) {
        if (xs[i] < 0 || ys[i] < 0 || xs[i] > width || ys[i] > height)
            ++count;
    }
    return count;
}

// The size attributes of each shape a reader draws nothing of when one of them is zero or negative.
int countShapesWithoutSize(const QString& svg) {
    static const QRegularExpression shapePattern(QStringLiteral(R"re(<(rect|ellipse|circle)\b[^>]*>)re"));
    // The leading whitespace keeps stroke-width from matching. A rect's rx corner radius is
    // captured but not counted, since only width and height are a rect's size names; rx="0" on a
    // rect is not an error.
    static const QRegularExpression sizePattern(QStringLiteral(R"re(\s(width|height|rx|ry|r)="([^"]*)")re"));
    const QHash<QString, QStringList> sizeNames = {
        {QStringLiteral("rect"), {QStringLiteral("width"), QStringLiteral("height")}},
        {QStringLiteral("ellipse"), {QStringLiteral("rx"), QStringLiteral("ry")}},
        {QStringLiteral("circle"), {QStringLiteral("r")}},
    };
    int count = 0;
    QRegularExpressionMatchIterator shapes = shapePattern.globalMatch(svg);
    while (shapes.hasNext()) {
        const QRegularExpressionMatch shape = shapes.next();
        const QStringList names = sizeNames.value(shape.captured(1));
        QRegularExpressionMatchIterator sizes = sizePattern.globalMatch(shape.captured(0));
        while (sizes.hasNext()) {
            const QRegularExpressionMatch size = sizes.next();
            bool ok = false;
            const double value = QLocale::c().toDouble(size.captured(2), &ok);
            if (ok && value <= 0 && names.contains(size.captured(1))) {
                ++count;
                // The break counts a shape once, even when several of its sizes are zero.
                break;
            }
        }
    }
    return count;
}

QStringList unsupportedContent(const QString& svg) {
    // Searching the lowercased copy makes each check case-insensitive, so <Script and
    // <foreignObject are both caught.
    const QString lowered = svg.toLower();
    QStringList messages;
    if (lowered.contains(QStringLiteral("<script")))
        messages << QStringLiteral("Embedded scripts are not supported.");
    if (lowered.contains(QStringLiteral("<filter")) || lowered.contains(QStringLiteral("filter=")))
        messages << QStringLiteral("SVG filters may not import cleanly into Cricut Design Space.");
    if (lowered.contains(QStringLiteral(R"re(href="http://)re")) ||
        lowered.contains(QStringLiteral(R"re(href="https://)re")))
        messages << QStringLiteral("External file references are not supported.");
    if (lowered.contains(QStringLiteral("<foreignobject")))
        messages << QStringLiteral("foreignObject content is not supported.");
    return messages;
}

// The first threshold met decides the rating. For example, 2 tiny elements, 0 open paths and 3
// layers give moderate; 9 layers alone give difficult.
WeedingDifficulty weedingDifficulty(int layerCount, int tinyElements, int openPaths) {
    if (tinyElements >= 9 || openPaths >= 5 || layerCount >= 9)
        return WeedingDifficulty::difficult;
    if (tinyElements >= 1 || openPaths >= 1 || layerCount >= 5)
        return WeedingDifficulty::moderate;
    return WeedingDifficulty::easy;
}

} // namespace

// Counts non-overlapping matches.
int SVGValidator::matchCount(const QRegularExpression& pattern, const QString& text) {
    int count = 0;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        matches.next();
        ++count;
    }
    return count;
}

SVGValidationReport SVGValidator::validate(const QString& svg, const DesignSize& expectedSize) {
    static const QRegularExpression groupPattern(QStringLiteral(R"re(<g\b)re"));
    static const QRegularExpression colorPattern(QStringLiteral(R"re((?:fill|stroke)="([^"]+)")re"));
    static const QRegularExpression pathPattern(QStringLiteral(R"re(<path\b[^>]*\bd="([^"]+)")re"));

    SVGValidationReport report;
    report.finishedSize = expectedSize;
    // An SVG without any <g> still reports one layer.
    report.layerCount = std::max(1, matchCount(groupPattern, svg));

    QSet<QString> colors;
    // Fill and stroke values alike count as colours, and each distinct spelling counts separately:
    // "#FFF" and "#fff" make two. Only "none", in any case, is left out.
    for (const QString& color : captures(colorPattern, svg)) {
        if (color.toLower() != QStringLiteral("none"))
            colors.insert(color);
    }
    report.cutColorCount = int(colors.size());

    const QStringList outlines = captures(pathPattern, svg);
    report.duplicatePathCount = duplicateCount(outlines);
    for (const QString& outline : outlines) {
        // An outline is open unless its d value, trimmed, ends with Z or z.
        if (!outline.trimmed().toUpper().endsWith(u'Z'))
            ++report.openPathCount;
    }
    report.verySmallElementCount = countVerySmallElements(svg);
    report.elementsOutsideCanvasCount = countElementsOutsideCanvas(svg, expectedSize.viewBox());
    report.shapesWithoutSizeCount = countShapesWithoutSize(svg);
    report.unsupportedContent = unsupportedContent(svg);
    report.weedingDifficulty =
        weedingDifficulty(report.layerCount, report.verySmallElementCount, report.openPathCount);
    return report;
}

} // namespace tallowmere
