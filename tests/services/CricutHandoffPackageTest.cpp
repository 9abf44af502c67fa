/*
 * Tests CricutHandoffPackageService: how titles become safe file names, the order and contents of
 * package files, layer files cut from the master SVG by their group lines, the readiness warnings,
 * and tiled panels from a paste build. Helpers build a master SVG with DesignExportService, one
 * rectangle per name, and list package paths or read a file's contents by path. Each test builds a
 * package from a title, master SVG, size, layer names and notes, or from a paste-build result, and
 * checks the file list, instructions and warnings.
 */
#include "services/CricutHandoffPackage.h"

#include "DecimalText.h"
#include "services/DesignExportService.h"
#include "services/SafeFileNames.h"
#include "services/SvgChecks.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using tallowmere::testing::dec;
using tallowmere::testing::expectReadableSvg;

namespace {

// Expected text of the oversize warning; it appears for a 12 by 1 inch design and for 300 mm, but
// not for 11.5 inches square.
const QString mat =
    QStringLiteral("Finished design is larger than a single cutting mat. Use layer files, tiled panel "
                   "files, and printed registration guidance for assembly.");
// Expected warning for text elements, including "<textPath".
const QString editableText =
    QStringLiteral("SVG contains editable text. If Design Space changes fonts or sizing, "
                   "convert text to shapes/paths before final cutting.");

DesignSize inches(const char* width, const char* height) {
    return DesignSize{dec(width), dec(height), MeasurementUnit::inches};
}

// Relative paths in package order.
QStringList paths(const CricutHandoffPackage& package) {
    QStringList result;
    for (const CricutHandoffFile& file : package.files)
        result << file.relativePath;
    return result;
}

// Records a non-fatal failure and returns an empty string, so the rest of the test still runs when
// a file is missing.
QString contentsOf(const CricutHandoffPackage& package, const QString& path) {
    for (const CricutHandoffFile& file : package.files)
        if (file.relativePath == path)
            return file.contents;
    ADD_FAILURE() << "no file " << path.toStdString();
    return {};
}

// A master in user units of 72 per inch with one rectangle group per name.
QString master(const QStringList& names, const char* width = "10") {
    // Each rectangle gets an id, a y position and a fill from its 1-based index, so the first name
    // has fill "#000001" and layer files can be told apart by colour.
    std::vector<DesignElementDTO> elements;
    int index = 0;
    for (const QString& name : names) {
        ++index;
        elements.push_back(DesignElementDTO{
            QUuid(QStringLiteral("00000000-0000-4000-8000-%1").arg(index, 12, 10, QChar(u'0'))),
            DesignElementKind::rectangle, name, dec("72"), Decimal(index * 10), dec("100"), dec("100"),
            dec("0"), false, false, QString(), QString(),
            QStringLiteral("#%1").arg(index, 6, 10, QChar(u'0'))});
    }
    // The master is square, width by width inches.
    return DesignExportService::svgString(inches(width, width), elements);
}

TEST(CricutHandoffPackage, SafeNames) {
    // "!!!" keeps no usable characters: the handoff name falls back to "Cricut-Project" while the
    // export stem stays empty, unlike blank text, which falls back to "Tallowmere-Design".
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        // text, handoff name, designer export stem
        {"", "Cricut-Project", "Tallowmere-Design"},
        {"   ", "Cricut-Project", "Tallowmere-Design"},
        {"!!!", "Cricut-Project", ""},
        {"Smith & Jones: Welcome Sign", "Smith-Jones-Welcome-Sign", "Smith-Jones-Welcome-Sign"},
        {"Café 2025", "Café-2025", "Café-2025"},
        {"a__b--c", "a-b-c", "a-b-c"},
        {"  Holiday Sign 2024!  ", "Holiday-Sign-2024", "Holiday-Sign-2024"},
        {"../../etc/passwd", "etc-passwd", "etc-passwd"},
        {"日本語 ½ x²", "日本語-½-x²", "日本語-½-x²"},
        {"e\u0301t\u00e9 𝒳", "e\u0301t\u00e9-𝒳", "e\u0301t\u00e9-𝒳"},
        {"tab\tnew\nline", "tab-new-line", "tab-new-line"},
    };
    for (const auto& [text, handoff, stem] : cases) {
        EXPECT_EQ(handoffSafeName(QString::fromUtf8(text)), QString::fromUtf8(handoff)) << text;
        EXPECT_EQ(designExportFileStem(QString::fromUtf8(text)), QString::fromUtf8(stem)) << text;
    }
}

// Every name in a package fits a file name: a long one is cut to 120 bytes of UTF-8 between two
// characters, without a dangling "-".
TEST(CricutHandoffPackage, ALongNameIsCutBetweenCharacters) {
    // Cut points by example: 90 CJK characters of 3 UTF-8 bytes each keep 40 (120 bytes); "e" plus
    // a 2-byte combining mark is 3 bytes, so 40 pairs fit; 119 "a" then " b c" becomes "a…a-b-c",
    // which is cut to 119 "a" and a dash that is then dropped; exactly 120 bytes is left as it is.
    const std::vector<std::tuple<QString, QString>> cases = {
        {QString(90, QChar(u'\u65e5')), QString(40, QChar(u'\u65e5'))},
        {QString(300, QChar(u'a')), QString(120, QChar(u'a'))},
        {QStringLiteral("e\u0301").repeated(100), QStringLiteral("e\u0301").repeated(40)},
        {QString(119, QChar(u'a')) + QStringLiteral(" b c"), QString(119, QChar(u'a'))},
        {QString(120, QChar(u'a')), QString(120, QChar(u'a'))},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(handoffSafeName(text), expected) << text.toStdString();
        // No case may exceed 120 bytes, whatever the expected text.
        EXPECT_LE(handoffSafeName(text).toUtf8().size(), 120);
    }
    // The designer's export names are chosen again in the save dialog and are not cut.
    EXPECT_EQ(designExportFileStem(QString(300, QChar(u'a'))), QString(300, QChar(u'a')));
}

// The layer list names "Missing", which has no group in the master, so it gets no file, and the
// files of A and B are numbered by their place in the list: 01 and 03.
TEST(CricutHandoffPackage, FilesInPackageOrder) {
    const QString svg = master({"A", "B"});
    const CricutHandoffPackage package = CricutHandoffPackageService::package(
        QStringLiteral("!!!"), svg, inches("10", "10"), {"A", "Missing", "B"}, QStringLiteral("  notes  "));
    // The folder name is the fallback handoff name plus a fixed suffix.
    EXPECT_EQ(package.folderName, QStringLiteral("Cricut-Project-Cricut-Handoff"));
    EXPECT_EQ(package.primarySVGPath, QStringLiteral("01-Master-SVG/Cricut-Project.svg"));
    EXPECT_EQ(paths(package), QStringList({"00-READ-ME-FIRST.txt", "01-Master-SVG/Cricut-Project.svg",
                                           "04-Validation/cricut-readiness.txt", "00-Project-Packet.txt",
                                           "02-Layers/01-A.svg", "02-Layers/03-B.svg"}));
    // The read-me file holds exactly the upload instructions.
    EXPECT_EQ(package.files[0].contents, package.uploadInstructions);
    EXPECT_EQ(package.files[1].contents, svg);
    EXPECT_EQ(package.files[3].contents, QStringLiteral("  notes  "));
    EXPECT_TRUE(package.uploadInstructions.contains(
        QStringLiteral("\n\nFiles in this package:\n- 01-Master-SVG/Cricut-Project.svg\n")));
    // The instructions end without a trailing newline.
    EXPECT_FALSE(package.uploadInstructions.endsWith(u'\n'));

    // Empty and whitespace-only notes both leave out the packet file, leaving the three fixed
    // files.
    for (const char* notes : {"", " \n\t "}) {
        const CricutHandoffPackage without = CricutHandoffPackageService::package(
            QStringLiteral("T"), svg, inches("10", "10"), {}, QString::fromUtf8(notes));
        EXPECT_FALSE(paths(without).contains(QStringLiteral("00-Project-Packet.txt")));
        EXPECT_EQ(without.files.size(), 3u);
    }
}

// The master holds three "Text Layer" groups, but the list names it four times.
TEST(CricutHandoffPackage, LayersSharingANameTakeTheirOwnGroups) {
    const QString svg = master({"Text Layer", "Text Layer", "Other", "Text Layer"});
    const CricutHandoffPackage package = CricutHandoffPackageService::package(
        QStringLiteral("Sign"), svg, inches("10", "10"),
        {"Text Layer", "Text Layer", "Other", "Text Layer", "Text Layer"}, QString());
    // Each repeat of a name takes the next group with that name; the fifth entry, a fourth "Text
    // Layer", finds no group left and gets no file.
    EXPECT_EQ(paths(package).mid(3),
              QStringList({"02-Layers/01-Text-Layer.svg", "02-Layers/02-Text-Layer.svg",
                           "02-Layers/03-Other.svg", "02-Layers/04-Text-Layer.svg"}));
    // Fills of the master's groups in order, so file i must hold group i.
    const QStringList fills = {"#000001", "#000002", "#000003", "#000004"};
    for (int i = 0; i < 4; ++i) {
        const QString layer = package.files[3 + i].contents;
        EXPECT_TRUE(layer.contains(QStringLiteral("fill=\"%1\"").arg(fills[i]))) << i;
        // Each layer file holds exactly one group.
        EXPECT_EQ(layer.count(QStringLiteral("<g ")), 1) << i;
        // The designer's master is drawn at 72 units per inch; its layer files keep its view box.
        expectReadableSvg(layer, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("0 0 720 720"));
    }
}

// Groups are found in the master by a line holding data-name with the escaped name in double
// quotes, and end at the first line that is a closing tag once trimmed.
TEST(CricutHandoffPackage, GroupsAreFoundByTheirEscapedNameLineByLine) {
    struct Case {
        const char* name;
        QString master;
        QString layerName;
        QString expectedGroup; // empty when no file is made
    };
    // A master header whose viewBox each layer file must keep.
    const QString head = QStringLiteral("<?xml version=\"1.0\"?>\n<svg viewBox=\"0 0 5 5\">\n");
    const std::vector<Case> cases = {
        {"escaped name", head + "  <g data-name=\"A&amp;B &lt;1&gt;\">\n    <rect/>\n  </g>\n</svg>",
         "A&B <1>", "  <g data-name=\"A&amp;B &lt;1&gt;\">\n    <rect/>\n  </g>"},
        {"control character dropped as in the writer", head + "  <g data-name=\"AB\">\n  </g>\n</svg>",
         QStringLiteral("A\u0001B"), "  <g data-name=\"AB\">\n  </g>"},
        {"nested group ends at the first closing line",
         head + "<g data-name=\"N\">\n<g>\n<rect/>\n </g> \n</g>\n</svg>", "N",
         "<g data-name=\"N\">\n<g>\n<rect/>\n </g> "},
        {"no closing line runs to the end", head + "<g data-name=\"N\">\n<rect/>", "N",
         "<g data-name=\"N\">\n<rect/>"},
        {"CR LF leaves empty lines", head + "<g data-name=\"N\">\r\n<rect/>\r\n</g>\r\n</svg>", "N",
         "<g data-name=\"N\">\n\n<rect/>\n\n</g>"},
        {"other line breaks end lines",
         head + QStringLiteral("<g data-name=\"N\">\u2028<rect/>\u0085</g>\u000b</svg>"), "N",
         "<g data-name=\"N\">\n<rect/>\n</g>"},
        {"case matters", head + "<g data-name=\"n\">\n</g>\n</svg>", "N", ""},
        {"single quotes are not the marker", head + "<g data-name='N'>\n</g>\n</svg>", "N", ""},
    };
    // Each case passes a single layer name, so a match gives exactly one layer file after the
    // three fixed files.
    for (const Case& c : cases) {
        const CricutHandoffPackage package = CricutHandoffPackageService::package(
            QStringLiteral("T"), c.master, inches("5", "5"), {c.layerName}, {});
        // No matching group: no layer file is made.
        if (c.expectedGroup.isEmpty()) {
            EXPECT_EQ(package.files.size(), 3u) << c.name;
            continue;
        }
        ASSERT_EQ(package.files.size(), 4u) << c.name;
        const QStringList lines = package.files[3].contents.split(u'\n');
        // Drops the file's first four lines and its last, leaving just the copied group lines.
        EXPECT_EQ(lines.mid(4, lines.size() - 5).join(u'\n'), c.expectedGroup) << c.name;
        // The layer file gets its own root element: width and height from the given size in inches
        // and the master's viewBox.
        EXPECT_EQ(lines.value(1),
                  QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"5in\" height=\"5in\" "
                                 "viewBox=\"0 0 5 5\" data-source=\"Tallowmere Cricut handoff\">"))
            << c.name;
    }
}

// Warnings are checked for exact text, no duplicates and code-point order, so capitals sort before
// "foreignObject".
TEST(CricutHandoffPackage, WarningsAreDistinctAndSortedByCodePoint) {
    QString objects;
    // 5000 objects; the upper-case "<RECT/>" counts as one, while "<linearGradient" does not.
    for (int i = 0; i < 5000; ++i)
        objects += i % 2 ? QStringLiteral("<RECT/>") : QStringLiteral("<path d=\"M0 0Z\"/>");
    const QString fiveThousand = objects + QStringLiteral("<linearGradient/><textPath/>");
    // One "<circle/>" more passes the 5000-object limit and adds the count warning.
    const QString fiveThousandOne = fiveThousand + QStringLiteral("<circle/>");
    // "<text/>" and "<TEXT/>" both count as text but give one warning; the image with an https
    // link gives both the image and external-file warnings.
    const QString everything =
        QStringLiteral("<script/><foreignObject/><text/><TEXT/><image href=\"https://x\" filter=\"f\"/>");
    struct Case {
        const char* name;
        QString svg;
        DesignSize size;
        QStringList warnings;
    };
    const std::vector<Case> cases = {
        {"none", QString(), inches("11.5", "11.5"), {}},
        // "<textPath" is no vector object, but it is text.
        {"5000 objects", fiveThousand, inches("1", "1"), {editableText}},
        {"5001 objects",
         fiveThousandOne,
         inches("1", "1"),
         {editableText,
          "SVG has 5001 vector objects. Cricut recommends keeping uploads under 5000 paths/objects."}},
        {"300 mm", QString(), DesignSize{dec("300"), dec("10"), MeasurementUnit::millimeters}, {mat}},
        {"everything",
         everything,
         inches("12", "1"),
         {"Embedded scripts are not supported.", "External file references are not supported.", mat,
          "SVG contains editable text. If Design Space changes fonts or sizing, convert text to shapes/paths "
          "before "
          "final cutting.",
          "SVG contains image content. For cutting, use vector paths instead of raster artwork.",
          "SVG filters may not import cleanly into Cricut Design Space.",
          "foreignObject content is not supported."}},
    };
    for (const Case& c : cases) {
        const CricutHandoffPackage package =
            CricutHandoffPackageService::package(QStringLiteral("T"), c.svg, c.size, {}, {});
        EXPECT_EQ(package.warnings, c.warnings) << c.name;
        const QString report = contentsOf(package, QStringLiteral("04-Validation/cricut-readiness.txt"));
        // The readiness report ends with the warning list, or with one placeholder line when there
        // are none.
        if (c.warnings.isEmpty()) {
            EXPECT_TRUE(report.endsWith(QStringLiteral("\nWarnings:\n- No blocking warnings found.")))
                << c.name;
            EXPECT_TRUE(package.uploadInstructions.contains(QStringLiteral(
                "\nCricut readiness notes:\n- No blocking SVG warnings found by Tallowmere.\n")))
                << c.name;
        } else {
            EXPECT_TRUE(
                report.endsWith(QStringLiteral("\nWarnings:\n- ") + c.warnings.join(QStringLiteral("\n- "))))
                << c.name;
        }
    }
}

// A 10 by 10 inch build with layers "A" and "B"; a 10-inch design on its own gets no oversize
// warning, as the 11.5-inch case above shows.
PastePromptBuildResult pasteBuild(const QString& svg, std::vector<PastePromptBuildPanel> panels) {
    PastePromptBuildResult build;
    build.title = QStringLiteral("Porch Sign");
    build.finishedWidthInches = dec("10");
    build.finishedHeightInches = dec("10");
    build.svgString = svg;
    build.layers = {PastePromptBuildLayer{"a", "A", {}, {}, {}, {}, {}, {}, {}, false},
                    PastePromptBuildLayer{"b", "B", {}, {}, {}, {}, {}, {}, {}, false}};
    build.panels = std::move(panels);
    return build;
}

// A panel belongs to the named layer; the numbers are the same for every panel here.
PastePromptBuildPanel panel(const char* id, const char* layer) {
    return PastePromptBuildPanel{id, layer, 1, 1, dec("0"), dec("0"), dec("5"), dec("5")};
}

TEST(CricutHandoffPackage, PasteBuildPanelsAndTheirWarning) {
    const QString svg = master({"A", "B"});
    // Two panels on layer A make the design count as larger than a mat.
    const CricutHandoffPackage twoPanels = CricutHandoffPackageService::package(
        pasteBuild(svg, {panel("a-C01-R01", "A"), panel("a-C02-R01", "A")}));
    EXPECT_TRUE(twoPanels.warnings.contains(mat));
    EXPECT_TRUE(twoPanels.uploadInstructions.contains(mat));
    // The oversize warning from panels goes into the warnings and instructions but not into the
    // readiness report.
    EXPECT_FALSE(contentsOf(twoPanels, QStringLiteral("04-Validation/cricut-readiness.txt")).contains(mat));
    // Panel files follow the layer files, under a folder named after their layer.
    EXPECT_EQ(paths(twoPanels).mid(4),
              QStringList({"02-Layers/01-A.svg", "02-Layers/02-B.svg", "03-Tiled-Panels/A/a-C01-R01.svg",
                           "03-Tiled-Panels/A/a-C02-R01.svg"}));

    const CricutHandoffPackage missing =
        CricutHandoffPackageService::package(pasteBuild(svg, {panel("x", "Nope"), panel("y", "Nope")}));
    EXPECT_EQ(paths(missing).mid(4), QStringList({"02-Layers/01-A.svg", "02-Layers/02-B.svg"}));
    EXPECT_EQ(paths(missing).front(), QStringLiteral("00-READ-ME-FIRST.txt"));
    EXPECT_EQ(paths(missing).count(QStringLiteral("00-READ-ME-FIRST.txt")), 1);
}

} // namespace
