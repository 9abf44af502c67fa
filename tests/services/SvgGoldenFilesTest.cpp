/*
 * Runs the SVG exporter and the Cricut handoff packager over every golden case folder and compares
 * their output byte for byte with the stored files, then checks each SVG they produce with
 * expectReadableSvg. Each family helper reads its inputs from JSON and stored files in the case
 * folder, builds output through the production services and passes the bytes to expectGolden.
 * Package cases first write the package through AppCricutHandoffService into a temporary folder
 * chosen by a fake desktop, so the list of written files is compared as well. When
 * TALLOWMERE_UPDATE_GOLDEN is 1, each expected package folder is cleared first and the file-list
 * comparison is skipped. The last test reruns all three families under locales with other digits
 * and separators, to show that the output does not follow the default locale.
 */
#include "GoldenFiles.h"
#include "ScopedDefaultLocale.h"
#include "core/Json.h"
#include "platform/FakeDesktop.h"
#include "services/AppCricutHandoffService.h"
#include "services/CricutHandoffPackage.h"
#include "services/DesignExportService.h"
#include "services/SafeFileNames.h"
#include "services/SvgChecks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

// Every exported SVG and handoff file is compared byte for byte with the folders under tests/golden/:
//   svg/<case>/              design.json (size), elements.json (stored element list) -> expected.svg
//   handoff-designer/<case>/ design.json (title, size, printableNotes), elements.json -> expected/
//   handoff-paste/<case>/    build.json, master.svg -> expected/ (the whole package folder)

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

// Only the exact value 1 turns on update mode; an unset or non-numeric variable reads as 0.
bool updating() {
    return qEnvironmentVariableIntValue("TALLOWMERE_UPDATE_GOLDEN") == 1;
}

// A missing file records a failure and yields an empty array, so the comparison that follows fails
// instead of the whole test stopping.
QByteArray readFile(const QString& path) {
    const std::optional<QByteArray> bytes = readGoldenFile(path);
    EXPECT_TRUE(bytes) << "cannot read " << path.toStdString();
    return bytes.value_or(QByteArray());
}

// Relative paths of every file below a folder, sorted.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    // Hidden files are included so that a stray dot-file in either folder shows up as a
    // difference; relative paths let the temporary folder and the expected folder compare as plain
    // lists.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // Sorting takes the iterator's file-system order, which is not fixed, out of the comparison.
    files.sort();
    return files;
}

Json readJson(const QString& path) {
    // A parse error becomes a test failure and an empty Json, so one bad case file does not abort
    // the remaining cases.
    try {
        return Json::parse(readFile(path));
    } catch (const JsonError& error) {
        ADD_FAILURE() << path.toStdString() << ": " << error.what();
        return {};
    }
}

// A missing or non-numeric value becomes a default Decimal rather than failing.
Decimal decimalOf(const Json& json) {
    return json.toDecimal().value_or(Decimal());
}

// A missing or unreadable size records a failure and falls back to a default DesignSize, so the
// case still runs to its byte comparison.
DesignSize sizeOf(const Json& design) {
    const std::optional<DesignSize> size = DesignSize::fromJson(design["size"]);
    EXPECT_TRUE(size.has_value());
    return size.value_or(DesignSize{});
}

std::vector<DesignElementDTO> elementsOf(const QString& folder) {
    const QByteArray stored = readFile(folder + QStringLiteral("/elements.json"));
    std::vector<DesignElementDTO> elements = decodeDesignElements(stored);
    // An empty list counts as a decode failure, because each stored case is expected to hold at
    // least one element.
    EXPECT_FALSE(elements.empty()) << folder.toStdString() << ": elements.json does not decode";
    return elements;
}

// Rebuilds a paste-prompt result from build.json and takes the SVG body from master.svg beside it;
// absent fields fall back to empty strings, default decimals or 0.
PastePromptBuildResult buildOf(const QString& folder) {
    const Json json = readJson(folder + QStringLiteral("/build.json"));
    PastePromptBuildResult build;
    build.title = json["title"].toString().value_or(QString());
    build.finishedWidthInches = decimalOf(json["finishedWidthInches"]);
    build.finishedHeightInches = decimalOf(json["finishedHeightInches"]);
    build.projectPlan = json["projectPlan"].toString().value_or(QString());
    build.layerPlan = json["layerPlan"].toString().value_or(QString());
    build.tiledPanelGuide = json["tiledPanelGuide"].toString().value_or(QString());
    build.assemblyGuide = json["assemblyGuide"].toString().value_or(QString());
    build.svgString = QString::fromUtf8(readFile(folder + QStringLiteral("/master.svg")));
    for (const Json& layer : json["layers"].toArray()) {
        PastePromptBuildLayer buildLayer;
        buildLayer.id = layer["id"].toString().value_or(QString());
        buildLayer.name = layer["name"].toString().value_or(QString());
        build.layers.push_back(buildLayer);
    }
    for (const Json& panel : json["panels"].toArray()) {
        build.panels.push_back(PastePromptBuildPanel{
            panel["id"].toString().value_or(QString()), panel["layerName"].toString().value_or(QString()),
            int(panel["column"].toInt64().value_or(0)), int(panel["row"].toInt64().value_or(0)),
            decimalOf(panel["originXInches"]), decimalOf(panel["originYInches"]),
            decimalOf(panel["widthInches"]), decimalOf(panel["heightInches"])});
    }
    return build;
}

// Writes the package through the handoff writer and compares the folder it made with expected/.
void expectPackageFolder(const QString& caseFolder, const CricutHandoffPackage& package) {
    // The temporary folder lives until this function returns, after every written file has been
    // read.
    QTemporaryDir parent;
    FakeDesktop fake;
    // The fake folder chooser answers with the temporary folder, so exportPackage writes there
    // without a dialog, and folderPath names where it wrote.
    fake.folderChooser.answer = parent.path();
    const QString written = AppCricutHandoffService::exportPackage(package, fake.desktop).folderPath;
    const QString expected = caseFolder + QStringLiteral("/expected");
    // In update mode the old expected folder is removed first, so files the writer no longer
    // produces do not linger there.
    if (updating())
        QDir(expected).removeRecursively();
    const QStringList files = filesBelow(written);
    if (!updating()) {
        // The file lists are compared before any contents, so an extra or missing file is reported
        // even when every shared file matches.
        EXPECT_EQ(files, filesBelow(expected)) << caseFolder.toStdString();
    }
    // Contents are compared only for files that were written; a file present only in expected/ is
    // caught by the list check above.
    for (const QString& file : files) {
        const QByteArray bytes = readFile(written + u'/' + file);
        expectGolden(bytes, expected + u'/' + file);
    }
}

// Turns each case name of a family into its folder path; an empty family is a failure, so a
// misplaced golden folder cannot pass silently.
std::vector<QString> cases(const char* family) {
    std::vector<QString> folders;
    for (const QString& name : goldenCases(family))
        folders.push_back(goldenFamily(family).filePath(name));
    EXPECT_FALSE(folders.empty()) << "no golden cases for " << family;
    return folders;
}

void expectDesignSVGs() {
    for (const QString& folder : cases("svg")) {
        const Json design = readJson(folder + QStringLiteral("/design.json"));
        const QString svg = DesignExportService::svgString(sizeOf(design), elementsOf(folder));
        expectGolden(svg.toUtf8(), folder + QStringLiteral("/expected.svg"));
        // The readability check uses the same size that was given to the export, so the root
        // attributes must match the design.
        expectReadableSvg(svg, sizeOf(design));
    }
}

void expectDesignerHandoffs() {
    for (const QString& folder : cases("handoff-designer")) {
        const Json design = readJson(folder + QStringLiteral("/design.json"));
        const DesignSize size = sizeOf(design);
        const std::vector<DesignElementDTO> elements = elementsOf(folder);
        // Only visible elements contribute layer names, in element order.
        QStringList layerNames;
        for (const DesignElementDTO& element : elements)
            if (!element.isHidden)
                layerNames << element.name;
        const CricutHandoffPackage package = CricutHandoffPackageService::package(
            design["title"].toString().value_or(QString()), DesignExportService::svgString(size, elements),
            size, layerNames, design["printableNotes"].toString().value_or(QString()));
        expectPackageFolder(folder, package);
        // Each .svg in the package must render at the design's own size and view box.
        for (const CricutHandoffFile& file : package.files)
            if (file.relativePath.endsWith(QStringLiteral(".svg")))
                expectReadableSvg(file.contents, size);
    }
}

void expectPasteBuildHandoffs() {
    for (const QString& folder : cases("handoff-paste")) {
        const PastePromptBuildResult build = buildOf(folder);
        const CricutHandoffPackage package = CricutHandoffPackageService::package(build);
        expectPackageFolder(folder, package);
        // Paste builds carry the finished size directly, so an inch-based size is built from it
        // and formatted with plainNumber, the same way the expected attributes are formatted.
        const DesignSize size{build.finishedWidthInches, build.finishedHeightInches, MeasurementUnit::inches};
        const QString width = plainNumber(size.widthInches());
        const QString height = plainNumber(size.heightInches());
        for (const CricutHandoffFile& file : package.files) {
            // Files whose paths begin with 01- or 02- are expected at the full finished size, with
            // a view box starting at the origin.
            if (file.relativePath.startsWith(QStringLiteral("01-")) ||
                file.relativePath.startsWith(QStringLiteral("02-")))
                expectReadableSvg(file.contents, width, height,
                                  QStringLiteral("0 0 %1 %2").arg(width, height));
        }
        for (const PastePromptBuildPanel& panel : build.panels) {
            // The panel's path is rebuilt as 03-Tiled-Panels/layer/id.svg, with both parts passed
            // through handoffSafeName so that names with changed characters still match.
            const QString path = QStringLiteral("03-Tiled-Panels/%1/%2.svg")
                                     .arg(handoffSafeName(panel.layerName), handoffSafeName(panel.id));
            // A panel with no file at that path is not checked here; the file list has already
            // been held to the expected folder.
            for (const CricutHandoffFile& file : package.files) {
                if (file.relativePath == path) {
                    // A panel SVG covers only its own tile: its view box starts at the panel's
                    // origin in inches, and box[2] and box[3] double as its width and height
                    // attributes.
                    const QStringList box = {plainNumber(panel.originXInches),
                                             plainNumber(panel.originYInches), plainNumber(panel.widthInches),
                                             plainNumber(panel.heightInches)};
                    expectReadableSvg(file.contents, box[2], box[3], box.join(u' '));
                }
            }
        }
    }
}

TEST(SvgGoldenFiles, DesignSVG) {
    expectDesignSVGs();
}

TEST(SvgGoldenFiles, DesignerHandoff) {
    expectDesignerHandoffs();
}

TEST(SvgGoldenFiles, PasteBuildHandoff) {
    expectPasteBuildHandoffs();
}

// The files are machine texts: the same bytes whatever the owner's locale writes on screen.
TEST(SvgGoldenFiles, TheSameUnderLocalesWithOtherDigitsAndSeparators) {
    // The golden files come from the default locale, so in update mode this test does not run and
    // cannot rewrite them under another locale.
    if (updating())
        GTEST_SKIP() << "the golden files are written in the default locale";
    for (const QLocale& locale : {germanLocale(), QLocale(QLocale::Arabic, QLocale::Egypt),
                                  QLocale(QLocale::Persian, QLocale::Iran)}) {
        // The trace names the locale in any failure raised by the nested helpers.
        SCOPED_TRACE(locale.name().toStdString());
        // The locale is set through a scoped object whose lifetime ends with each pass of the
        // loop.
        const ScopedDefaultLocale scoped(locale);
        expectDesignSVGs();
        expectDesignerHandoffs();
        expectPasteBuildHandoffs();
    }
}

} // namespace
