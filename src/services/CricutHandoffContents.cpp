/*
 * Builds the text files of a Cricut handoff package from one SVG. The warnings are the validator's
 * unsupported content plus checks for object count, editable text, mat size and raster images,
 * deduplicated and sorted. They then feed both the readiness report and the read-me. MasterGroups
 * indexes the master SVG's lines by their data-name values, so that single groups can be cut out
 * of it and wrapped by groupFile in a root element of their own.
 */
#include "services/CricutHandoffContents.h"

#include "core/MoneyText.h"
#include "services/SVGDocumentBuilder.h"
#include "services/SVGValidator.h"

#include <QRegularExpression>

#include <algorithm>

namespace tallowmere::handoff {

namespace {

// The warning text states this same number, so the two change together.
constexpr int mostVectorObjects = 5000;
// In inches, compared with the design's width and height. A side of exactly 11.5 does not warn.
const Decimal largestMatSide = Decimal::fromString("11.5").value();

// The word boundary after the name keeps longer element names out of the count: "<linearGradient"
// and "<textPath" are not counted.
int vectorObjectCount(const QString& svg) {
    static const QRegularExpression objectTag(
        QStringLiteral(R"re(<(?:path|rect|circle|ellipse|line|polyline|polygon|text)\b)re"),
        QRegularExpression::CaseInsensitiveOption);
    return SVGValidator::matchCount(objectTag, svg);
}

// Also treats vertical tab, form feed, next line and the Unicode line and paragraph separators as
// line ends, not only LF and CR.
bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case 0x0A: // line feed
    case 0x0B: // vertical tab
    case 0x0C: // form feed
    case 0x0D: // carriage return
    case 0x85: // next line
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// Every line-break character ends a line, so CR LF leaves an empty line between them.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text[i])) {
            lines.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    // The last segment is added even when empty, so text that ends in a break gives a trailing
    // empty line, and empty text gives one empty line.
    lines.append(text.mid(start));
    return lines;
}

// Looks only in the first "<svg" tag, and only at a double-quoted viewBox preceded by whitespace.
// Either missing gives nullopt. The tag ends at its first ">".
std::optional<QString> rootViewBoxOf(const QString& svg) {
    static const QRegularExpression rootTag(QStringLiteral(R"re(<svg\b[^>]*>)re"));
    static const QRegularExpression viewBox(QStringLiteral(R"re(\sviewBox="([^"]*)")re"));
    const QRegularExpressionMatch root = rootTag.match(svg);
    if (!root.hasMatch())
        return std::nullopt;
    const QRegularExpressionMatch box = viewBox.match(root.captured());
    if (!box.hasMatch())
        return std::nullopt;
    return box.captured(1);
}

} // namespace

QStringList warnings(const QString& svg, const DesignSize& size, int panelCount) {
    QStringList found = SVGValidator::validate(svg, size).unsupportedContent;
    const int objects = vectorObjectCount(svg);
    if (objects > mostVectorObjects) {
        found << QStringLiteral("SVG has %1 vector objects. Cricut recommends keeping uploads under 5000 "
                                "paths/objects.")
                     .arg(objects);
    }
    // Lowercasing makes the text and image checks case-insensitive. Unlike the object count,
    // "<text" here also matches "<textPath".
    const QString lowered = svg.toLower();
    if (lowered.contains(QStringLiteral("<text"))) {
        found << QStringLiteral(
            "SVG contains editable text. If Design Space changes fonts or sizing, convert "
            "text to shapes/paths before final cutting.");
    }
    // Two or more panels warn even when the design itself fits on one mat.
    if (size.widthInches() > largestMatSide || size.heightInches() > largestMatSide || panelCount >= 2) {
        found << QStringLiteral("Finished design is larger than a single cutting mat. Use layer files, tiled "
                                "panel files, and printed registration guidance for assembly.");
    }
    if (lowered.contains(QStringLiteral("<image"))) {
        found << QStringLiteral(
            "SVG contains image content. For cutting, use vector paths instead of raster artwork.");
    }
    // Duplicates go first and the rest are sorted, so the result does not depend on the order of
    // the checks.
    found.removeDuplicates();
    std::sort(found.begin(), found.end());
    return found;
}

QString readinessReport(const QString& svg, const DesignSize& size, const QStringList& warnings) {
    // Validates again to get the counts; only the warnings come from the caller. An empty list
    // becomes a single placeholder line.
    const SVGValidationReport report = SVGValidator::validate(svg, size);
    QStringList lines = {
        QStringLiteral("Cricut Readiness"),
        QString(),
        QStringLiteral("Finished size: %1 in x %2 in")
            .arg(plainNumber(size.widthInches()), plainNumber(size.heightInches())),
        QStringLiteral("Layers: %1").arg(report.layerCount),
        QStringLiteral("Cut colors: %1").arg(report.cutColorCount),
        QStringLiteral("Open paths: %1").arg(report.openPathCount),
        QStringLiteral("Duplicate paths: %1").arg(report.duplicatePathCount),
        QStringLiteral("Very small elements: %1").arg(report.verySmallElementCount),
        QStringLiteral("Outside-canvas elements: %1").arg(report.elementsOutsideCanvasCount),
        QStringLiteral("Vector object count: %1").arg(vectorObjectCount(svg)),
        QStringLiteral("Weeding difficulty: ") + rawValue(report.weedingDifficulty),
        QString(),
        QStringLiteral("Warnings:"),
    };
    if (warnings.isEmpty())
        lines << QStringLiteral("- No blocking warnings found.");
    for (const QString& warning : warnings)
        lines << QStringLiteral("- ") + warning;
    return lines.join(u'\n');
}

// The primary path and each file's relative path are written as given. The lines are joined with
// LF and there is no final newline.
QString readMe(const QString& title, const QString& primarySVGPath,
               const std::vector<CricutHandoffFile>& files, const QStringList& warnings) {
    QStringList lines = {
        QStringLiteral("Cricut Handoff"),
        QStringLiteral("Project: ") + title,
        QString(),
        QStringLiteral("Supported handoff workflow:"),
        QStringLiteral("1. Cricut Design Space should open automatically if it is installed on this Mac."),
        QStringLiteral("2. In Design Space, choose New Project."),
        QStringLiteral("3. Choose Upload, then Upload Image."),
        QStringLiteral("4. Choose Browse and select:"),
        QStringLiteral("   ") + primarySVGPath,
        QStringLiteral("5. Save the upload, add it to Canvas, then review layer colors before Make It."),
        QStringLiteral("6. For large wall displays, use the layer files and tiled panel files when the full "
                       "design is larger than your mat."),
        QString(),
        QStringLiteral("Files in this package:"),
    };
    for (const CricutHandoffFile& file : files)
        lines << QStringLiteral("- ") + file.relativePath;
    lines << QString() << QStringLiteral("Cricut readiness notes:");
    if (warnings.isEmpty())
        lines << QStringLiteral("- No blocking SVG warnings found by Tallowmere.");
    for (const QString& warning : warnings)
        lines << QStringLiteral("- ") + warning;
    lines << QString() << QStringLiteral("Boundary:")
          << QStringLiteral(
                 "Tallowmere exports Cricut-ready SVG handoff files and opens Design Space. It does "
                 "not log in to Cricut, upload to your account, control the machine, or send cut jobs "
                 "directly.");
    return lines.join(u'\n');
}

// Width and height get "in" appended. Title and metadata are XML-escaped, while viewBox and each
// group line are inserted unchanged.
QString groupFile(const QString& title, const QString& widthInches, const QString& heightInches,
                  const QString& viewBox, const QString& metadata, const QStringList& groups) {
    QStringList lines = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral(
            "<svg xmlns=\"%1\" width=\"%2in\" height=\"%3in\" viewBox=\"%4\" data-source=\"Tallowmere "
            "Cricut handoff\">")
            .arg(QString::fromUtf16(svgNamespace), widthInches, heightInches, viewBox),
        QStringLiteral("  <title>") + SVGDocumentBuilder::xmlEscape(title) + QStringLiteral("</title>"),
        QStringLiteral("  <metadata>") + SVGDocumentBuilder::xmlEscape(metadata) +
            QStringLiteral("</metadata>"),
    };
    lines << groups << QStringLiteral("</svg>");
    return lines.join(u'\n');
}

// Each value is keyed as it is written in the source, still escaped, which is why group escapes
// the name it looks up.
MasterGroups::MasterGroups(const QString& svg) : m_lines(splitLines(svg)), m_rootViewBox(rootViewBoxOf(svg)) {
    static const QString attribute = QStringLiteral("data-name=\"");
    for (qsizetype line = 0; line < m_lines.size(); ++line) {
        const QString& text = m_lines[line];
        // The search resumes one past the last match, so every data-name on a line is found.
        for (qsizetype at = text.indexOf(attribute); at >= 0; at = text.indexOf(attribute, at + 1)) {
            const qsizetype valueStart = at + attribute.size();
            const qsizetype valueEnd = text.indexOf(u'"', valueStart);
            // A value with no closing quote ends the scan of that line.
            if (valueEnd < 0)
                break;
            std::vector<qsizetype>& lines = m_linesByName[text.mid(valueStart, valueEnd - valueStart)];
            // A name that appears twice on one line is recorded once, so occurrences count lines,
            // not attributes.
            if (lines.empty() || lines.back() != line)
                lines.push_back(line);
        }
    }
}

// The occurrence is zero-based, among the lines that carry the name. A negative or too-large
// occurrence gives nullopt.
std::optional<QString> MasterGroups::group(const QString& name, int occurrence) const {
    const auto found = m_linesByName.constFind(SVGDocumentBuilder::xmlEscape(name));
    if (found == m_linesByName.cend() || occurrence < 0 || std::size_t(occurrence) >= found->size())
        return std::nullopt;
    const qsizetype first = (*found)[occurrence];
    // The search for the closing "</g>" starts after the group's own line, and the first such line
    // ends the group, whichever group it closes.
    qsizetype last = first + 1;
    while (last < m_lines.size() && m_lines[last].trimmed() != QStringLiteral("</g>"))
        ++last;
    return m_lines.mid(first, std::min(last, m_lines.size() - 1) - first + 1).join(u'\n');
}

} // namespace tallowmere::handoff
