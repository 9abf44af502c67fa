/*
 * Turns pasted project text into a local build. Text naming the built-in sample gets that sample's
 * result, and any other text gets a generic one-layer build. The generic path takes the first
 * non-blank line as the title and the first "W x H" size found, or 12 by 12 when none is found,
 * and caps each side. From that one width and height it then derives the layer, its mat-sized
 * panels, the SVG, one text design element, and the plan and guide texts.
 */
#include "services/PastePromptProjectBuilderService.h"

#include "core/GraphemeText.h"
#include "core/MoneyText.h"
#include "core/SingleLineText.h"
#include "services/PasteBuildSvg.h"
#include "services/SVGDocumentBuilder.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tallowmere {

// Panels are at most 11.5 inches a side: a 24-inch-wide layer takes ceil(24/11.5) = 3 columns, of
// 11.5, 11.5 and 1 inches.
const Decimal PastePromptProjectBuilderService::maxPanelWidth = *Decimal::fromString("11.5");
const Decimal PastePromptProjectBuilderService::maxPanelHeight = *Decimal::fromString("11.5");
// Larger sides are cut to 480 in genericResult, which says so in the plan.
const Decimal PastePromptProjectBuilderService::maxSideInches = Decimal(480);

namespace {

constexpr qsizetype maxTitleLength = 64;

// A size such as "24 x 36", "24in x 36in", "24 inches wide x 36 inches tall" or "12.5×8". Possessive and
// look-behind parts keep the search linear on long runs of digits or blanks; they change nothing about
// which text matches, because a number always ends where its digits end.
const QRegularExpression& sizeExpression() {
    // Built once, on first use, and shared by every call; optimize() compiles the pattern now
    // rather than at the first match.
    static const QRegularExpression expression = [] {
        // The look-behind stops a match from starting inside a number, so "124 x 36" gives 124 and
        // not 24; units and the words wide or tall are optional in any case.
        QRegularExpression made(
            QStringLiteral(R"((?<![0-9])([0-9]++(?:\.[0-9]++)?+)\s*+(?:inches|inch|in)?\s*+(?:wide|w)?\s*+)"
                           R"([x×]\s*+([0-9]++(?:\.[0-9]++)?+)\s*+(?:inches|inch|in)?\s*+(?:tall|high|h)?)"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        made.optimize();
        return made;
    }();
    return expression;
}

// A number of plain digits with an optional fraction, when a Decimal holds it exactly.
std::optional<Decimal> exactNumber(QStringView text) {
    const qsizetype point = text.indexOf(u'.');
    QStringView whole = point < 0 ? text : text.first(point);
    QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    while (!whole.isEmpty() && whole.front() == u'0') {
        whole = whole.sliced(1);
    }
    while (!fraction.isEmpty() && fraction.back() == u'0') {
        fraction.chop(1);
    }
    // Checked first so that a long run of digits is refused without being read.
    if (whole.size() + fraction.size() > Decimal::maxDigits + Decimal::maxExponent - Decimal::minExponent) {
        return std::nullopt;
    }
    const std::optional<Decimal> value = Decimal::fromString(text);
    // An empty whole part reads as "0", so "000.50" and "0.5" both compare as "0.5".
    QString plain = whole.isEmpty() ? QStringLiteral("0") : whole.toString();
    if (!fraction.isEmpty()) {
        plain += u'.' + fraction.toString();
    }
    // Decimal's own text must equal the stripped digits exactly; any difference, such as from
    // rounding, refuses the number.
    if (!value || value->toString() != plain) {
        return std::nullopt;
    }
    return value;
}

QString padded(int number) {
    // At least two digits: 3 gives "03", 12 gives "12" and 123 gives "123".
    return QString::asprintf("%02d", number);
}

// Whether a text holds anything but white space and line breaks, without copying it.
bool isBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// The built-in sample is recognised by these words, in any case.
bool isSampleWording(const QString& trimmed) {
    // All three phrases must appear, anywhere and in any order; a text naming only some of them
    // gets the generic build.
    const QString lower = trimmed.toLower();
    return lower.contains(u"ardenne of") && lower.contains(u"millbrook") && lower.contains(u"bridge");
}

QString untitledText() {
    return QStringLiteral("Untitled Cricut project");
}

// Windows (CRLF) and old Mac (CR) line ends written as line feeds, like every other line of the texts.
QString withLineFeeds(QString text) {
    // CRLF is replaced first; replacing single CRs first would turn each CRLF into two line feeds.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

} // namespace

PastePromptBuildResult PastePromptProjectBuilderService::build(const QString& pastedText) {
    // White space around the paste is dropped before the sample test and the generic build; an
    // all-blank paste becomes the untitled text, so the title and build are read from that.
    const QString trimmed = pastedText.trimmed();
    if (isSampleWording(trimmed)) {
        return ardenneOfMillbrookResult(trimmed);
    }
    return genericResult(trimmed.isEmpty() ? untitledText() : trimmed);
}

// Gives the same title that build would give. In the generic case the rest of the build is not
// made, while the sample result is still made in full to read its title.
QString PastePromptProjectBuilderService::title(const QString& pastedText) {
    const QString trimmed = pastedText.trimmed();
    if (isSampleWording(trimmed)) {
        return ardenneOfMillbrookResult(trimmed).title;
    }
    return parsedTitle(trimmed.isEmpty() ? untitledText() : trimmed);
}

QString PastePromptProjectBuilderService::parsedTitle(const QString& text) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        // A CR and an LF each end a line, so a CRLF yields an empty line between them, which the
        // blank test skips.
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') {
            ++end;
        }
        const QString line = singleLineText(QStringView(text).sliced(start, end - start).toString());
        if (!isBlank(line)) {
            return leadingGraphemes(line.trimmed(), maxTitleLength);
        }
        start = end + 1;
    }
    return QStringLiteral("Pasted Cricut Project");
}

std::optional<std::pair<Decimal, Decimal>> PastePromptProjectBuilderService::parsedSize(const QString& text) {
    // Only the first match is read; if either number is not held exactly, no size is taken and the
    // caller falls back to 12 by 12, even when a later size in the text would parse.
    const QRegularExpressionMatch match = sizeExpression().match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const std::optional<Decimal> width = exactNumber(match.capturedView(1));
    const std::optional<Decimal> height = exactNumber(match.capturedView(2));
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair(*width, *height);
}

std::vector<PastePromptBuildPanel>
PastePromptProjectBuilderService::panelsFor(const std::vector<PastePromptBuildLayer>& layers) {
    std::vector<PastePromptBuildPanel> panels;
    for (const PastePromptBuildLayer& layer : layers) {
        // Counts are worked in doubles and then held to 1 through 1e6, so a zero side still gives
        // one column or row; a height of 30 gives ceil(30/11.5) = 3 rows.
        const double columnsExact = std::ceil(layer.widthInches.doubleValue() / maxPanelWidth.doubleValue());
        const double rowsExact = std::ceil(layer.heightInches.doubleValue() / maxPanelHeight.doubleValue());
        const int columns = static_cast<int>(std::clamp(columnsExact, 1.0, 1e6));
        const int rows = static_cast<int>(std::clamp(rowsExact, 1.0, 1e6));
        for (int row = 1; row <= rows; ++row) {
            for (int column = 1; column <= columns; ++column) {
                // Each panel starts a whole panel step from the layer's origin and takes what is
                // left of the side, up to 11.5; for a 24-inch width, column 3 starts at 23 and is
                // 1 inch wide.
                const Decimal left = maxPanelWidth * Decimal(column - 1);
                const Decimal top = maxPanelHeight * Decimal(row - 1);
                // Panels are listed row by row, left to right within a row, with ids such as
                // "default-cut-layer-C02-R01".
                panels.push_back(PastePromptBuildPanel{
                    layer.id + QStringLiteral("-C") + padded(column) + QStringLiteral("-R") + padded(row),
                    layer.name, column, row, layer.originXInches + left, layer.originYInches + top,
                    std::min(maxPanelWidth, layer.widthInches - left),
                    std::min(maxPanelHeight, layer.heightInches - top)});
            }
        }
    }
    return panels;
}

QString PastePromptProjectBuilderService::layerPlan(const std::vector<PastePromptBuildLayer>& layers) {
    // Each layer adds seven lines and a blank one, so the joined plan ends in a line feed.
    QStringList lines = {QStringLiteral("Cricut Layers"), QString()};
    for (const PastePromptBuildLayer& layer : layers) {
        lines << layer.name << QStringLiteral("Color: ") + layer.colorName
              << QStringLiteral("Material: ") + layer.material
              << QStringLiteral("Size: ") + plainNumber(layer.widthInches) + QStringLiteral(" in x ") +
                     plainNumber(layer.heightInches) + QStringLiteral(" in")
              << QStringLiteral("Position: x ") + plainNumber(layer.originXInches) +
                     QStringLiteral(" in, y ") + plainNumber(layer.originYInches) + QStringLiteral(" in")
              << QStringLiteral("Optional: ") +
                     (layer.isOptional ? QStringLiteral("Yes") : QStringLiteral("No"))
              << QStringLiteral("Notes: ") + layer.notes << QString();
    }
    return lines.join(u'\n');
}

QString PastePromptProjectBuilderService::tiledPanelGuide(const std::vector<PastePromptBuildPanel>& panels) {
    // The header is four lines, the fourth one empty, followed by one line per panel in the order
    // given.
    QStringList lines = {
        QStringLiteral("Tiled Panels"),
        QStringLiteral("Safe panel size: ") + plainNumber(maxPanelWidth) + QStringLiteral(" in x ") +
            plainNumber(maxPanelHeight) + QStringLiteral(" in for Cricut Maker 4 mat planning."),
        QStringLiteral("Keep registration marks/alignment squares with each section until the wall layout is "
                       "assembled."),
        QString(),
    };
    for (const PastePromptBuildPanel& panel : panels) {
        lines << panel.id + QStringLiteral(": ") + panel.layerName + QStringLiteral(", column ") +
                     QString::number(panel.column) + QStringLiteral(", row ") + QString::number(panel.row) +
                     QStringLiteral(", origin ") + plainNumber(panel.originXInches) +
                     QStringLiteral(" in x ") + plainNumber(panel.originYInches) +
                     QStringLiteral(" in, size ") + plainNumber(panel.widthInches) +
                     QStringLiteral(" in x ") + plainNumber(panel.heightInches) + QStringLiteral(" in");
    }
    return lines.join(u'\n');
}

PastePromptBuildResult PastePromptProjectBuilderService::genericResult(const QString& prompt) {
    const auto parsed = parsedSize(prompt);
    // 12 by 12 inches when no exact size was found.
    Decimal width = parsed ? parsed->first : Decimal(12);
    Decimal height = parsed ? parsed->second : Decimal(12);
    // Whether the size was capped is worked out before the sides are cut down, so the plan can say
    // the pasted size was larger; 600 x 24 becomes 480 x 24.
    const bool capped = width > maxSideInches || height > maxSideInches;
    width = std::min(width, maxSideInches);
    height = std::min(height, maxSideInches);
    const QString title = parsedTitle(prompt);
    const QString w = plainNumber(width);
    const QString h = plainNumber(height);

    // There is only one layer, at the origin and as large as the piece, so its panels tile the
    // whole piece.
    const std::vector<PastePromptBuildLayer> layers = {{
        QStringLiteral("default-cut-layer"),
        QStringLiteral("Cut Layer - Project"),
        QStringLiteral("Black"),
        QStringLiteral("Confirm vinyl, stencil vinyl, cardstock, acrylic, or other craft material"),
        Decimal(0),
        Decimal(0),
        width,
        height,
        QStringLiteral("Local build created from pasted prompt. Add more explicit layer/color details for a "
                       "richer cut plan."),
        false,
    }};

    PasteBuildSvg svg;
    svg.declaration();
    // The view box equals the size in inches, so one user unit is one inch, matching the inch
    // coordinates of the marks and text below.
    svg.start(0, "svg",
              {{"xmlns", QString::fromUtf16(svgNamespace)},
               {"width", w + QStringLiteral("in")},
               {"height", h + QStringLiteral("in")},
               {"viewBox", QStringLiteral("0 0 ") + w + u' ' + h},
               {"data-grid-size", QStringLiteral("1in")},
               {"data-source", QStringLiteral("Tallowmere local paste build")}});
    svg.element(1, "title", {}, title);
    svg.start(
        1, "g",
        {{"id", QStringLiteral("registration_marks")}, {"data-name", QStringLiteral("Registration Marks")}});
    svg.empty(2, "rect",
              {{"id", QStringLiteral("registration_top_left")},
               {"x", QStringLiteral("0.25")},
               {"y", QStringLiteral("0.25")},
               {"width", QStringLiteral("0.35")},
               {"height", QStringLiteral("0.35")},
               {"fill", QStringLiteral("#111111")}});
    // Placed 0.6 from the right edge, so its 0.35 square ends 0.25 from that edge, mirroring the
    // left mark; held at 0 for pieces narrower than 0.6.
    svg.empty(2, "rect",
              {{"id", QStringLiteral("registration_top_right")},
               {"x", plainNumber(std::max(Decimal(0), width - *Decimal::fromString("0.6")))},
               {"y", QStringLiteral("0.25")},
               {"width", QStringLiteral("0.35")},
               {"height", QStringLiteral("0.35")},
               {"fill", QStringLiteral("#111111")}});
    svg.end(1, "g");
    svg.start(1, "g",
              {{"id", QStringLiteral("default_cut_layer")},
               {"data-name", QStringLiteral("Cut Layer - Project")},
               {"data-material", QStringLiteral("confirm material")}});
    // The text sits at the centre of the piece and is centred on its x by text-anchor.
    svg.element(2, "text",
                {{"x", (width / Decimal(2)).toString()},
                 {"y", (height / Decimal(2)).toString()},
                 {"font-family", QStringLiteral("Helvetica Neue, Arial, sans-serif")},
                 {"font-size", QStringLiteral("1")},
                 {"text-anchor", QStringLiteral("middle")},
                 {"fill", QStringLiteral("#111111")}},
                title);
    svg.end(1, "g");
    svg.end(0, "svg");

    // The element's amounts are 0.12, 0.42 and 0.76 of the sides in 72nds of an inch, and 0.16 of
    // the height held to at least 18; for a 12 by 12 piece they are 103.68, 362.88, 656.64 and
    // 138.24.
    const Decimal unitsPerInch(72);
    const DesignElementDTO element{
        QUuid::createUuid(),
        DesignElementKind::text,
        title,
        width * unitsPerInch * *Decimal::fromString("0.12"),
        height * unitsPerInch * *Decimal::fromString("0.42"),
        width * unitsPerInch * *Decimal::fromString("0.76"),
        std::max(Decimal(18), height * unitsPerInch * *Decimal::fromString("0.16")),
        Decimal(0),
        false,
        false,
        title,
        QStringLiteral("Helvetica Neue"),
        QStringLiteral("#111111"),
    };

    QStringList plan = {
        QStringLiteral("Project Plan"),
        QStringLiteral("Title: ") + title,
        QStringLiteral("Finished size: ") + w + QStringLiteral(" inches wide x ") + h +
            QStringLiteral(" inches tall"),
    };
    if (capped) {
        plan << QStringLiteral("Size capped: each side of a local build is limited to ") +
                    plainNumber(maxSideInches) + QStringLiteral(" inches.");
    }
    // The prompt comes last, with its line ends made line feeds, so its own lines follow the
    // summary.
    plan << QString() << QStringLiteral("Local build summary:")
         << QStringLiteral("- Pasted prompt was captured as the project source.")
         << QStringLiteral("- One default cut layer was created.")
         << QStringLiteral(
                "- Add explicit layer names, colors, dimensions, materials, and assembly notes for "
                "richer local output.")
         << QStringLiteral("- No production AI request was sent.") << QString()
         << QStringLiteral("Source Prompt") << withLineFeeds(prompt);

    const QString assembly =
        QStringList{
            QStringLiteral("Assembly Guide"),
            QStringLiteral("1. Confirm the generated size and material."),
            QStringLiteral("2. Cut panels in the order listed in the Tiled Panels tab."),
            QStringLiteral("3. Use registration marks to align multi-panel sections."),
            QStringLiteral("4. Test cut a small area before cutting the full project."),
        }
            .join(u'\n');

    // The panels come from the same capped layer, so the panel guide and the result's panel list
    // agree.
    std::vector<PastePromptBuildPanel> panels = panelsFor(layers);
    return PastePromptBuildResult{
        title,
        width,
        height,
        plan.join(u'\n'),
        layerPlan(layers),
        svg.text(),
        tiledPanelGuide(panels),
        assembly,
        layers,
        std::move(panels),
        {element},
    };
}

} // namespace tallowmere
