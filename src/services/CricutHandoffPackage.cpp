/*
 * Assembles the file list of a Cricut handoff folder around one master SVG. Both public entry
 * points parse the master once into handoff::MasterGroups and share corePackage, which fills the
 * names derived from the title, the master copy, the readiness report, the optional packet and the
 * per-layer files. The paste-build entry then appends tile panel files and recomputes the warnings
 * with the panel count. withReadMe must run last, because the read-me lists every file after it
 * and quotes the final warnings; it is then placed first in the file list.
 */
#include "services/CricutHandoffPackage.h"

#include "core/MoneyText.h"
#include "services/CricutHandoffContents.h"
#include "services/SafeFileNames.h"

namespace tallowmere {

namespace {

const QString readMePath = QStringLiteral("00-READ-ME-FIRST.txt");
// The master group with this data-name, when present, is copied into every layer file ahead of
// that layer's group; panel files never carry it.
const QString registrationMarks = QStringLiteral("Registration Marks");

// Zero-pads a one-based position to at least two digits: 3 gives "03", 12 gives "12", and 123
// stays "123".
QString layerNumber(qsizetype position) {
    return QStringLiteral("%1").arg(position, 2, 10, QChar(u'0'));
}

std::vector<CricutHandoffFile> layerFiles(const QString& title, const handoff::MasterGroups& master,
                                          const DesignSize& size, const QStringList& layerNames) {
    const QString width = plainNumber(size.widthInches());
    const QString height = plainNumber(size.heightInches());
    // Without a root viewBox in the master, the view box is the size in inches: width 12 and
    // height 6 give "0 0 12 6".
    const QString viewBox = master.rootViewBox().value_or(QStringLiteral("0 0 %1 %2").arg(width, height));
    const std::optional<QString> marks = master.group(registrationMarks);
    std::vector<CricutHandoffFile> files;
    // Counts how often each name has been asked for, so repeated names step through the master's
    // groups: names [Base, Base] look up occurrence 0, then 1.
    QHash<QString, int> occurrences;
    for (qsizetype i = 0; i < layerNames.size(); ++i) {
        const QString& name = layerNames[i];
        // The count advances even when the group is missing, so a later layer of the same name
        // still maps to its own occurrence.
        const std::optional<QString> group = master.group(name, occurrences[name]++);
        if (!group)
            continue;
        QStringList groups;
        if (marks)
            groups << *marks;
        groups << *group;
        // Numbered by position in layerNames, not by files made: the second name "Top" gives
        // "02-Layers/02-" plus its safe name plus ".svg".
        files.push_back(
            {QStringLiteral("02-Layers/") + layerNumber(i + 1) + u'-' + handoffSafeName(name) +
                 QStringLiteral(".svg"),
             handoff::groupFile(title + QStringLiteral(" - ") + name, width, height, viewBox,
                                QStringLiteral("Single-layer Cricut handoff file exported by Tallowmere."),
                                groups)});
    }
    return files;
}

// Several panels cut from one layer, so every panel takes the first group of its layer's name.
std::vector<CricutHandoffFile> panelFiles(const PastePromptBuildResult& build,
                                          const handoff::MasterGroups& master) {
    std::vector<CricutHandoffFile> files;
    for (const PastePromptBuildPanel& panel : build.panels) {
        const std::optional<QString> group = master.group(panel.layerName);
        if (!group)
            continue;
        // Each panel file's view box is the panel's origin and size in inches, and its root is
        // sized by the same width and height.
        const QString x = plainNumber(panel.originXInches);
        const QString y = plainNumber(panel.originYInches);
        const QString width = plainNumber(panel.widthInches);
        const QString height = plainNumber(panel.heightInches);
        files.push_back(
            {QStringLiteral("03-Tiled-Panels/") + handoffSafeName(panel.layerName) + u'/' +
                 handoffSafeName(panel.id) + QStringLiteral(".svg"),
             handoff::groupFile(
                 build.title + QStringLiteral(" - ") + panel.id, width, height,
                 QStringList{x, y, width, height}.join(u' '),
                 QStringLiteral("Tile panel %1. Original origin: x %2 in, y %3 in.").arg(panel.id, x, y),
                 {*group})});
    }
    return files;
}

// The package's files after the read-me, and the parts every package shares.
struct CorePackage {
    CricutHandoffPackage package;
    // Held apart from package.files so the paste path can append panel files before the read-me,
    // which lists them, is written.
    std::vector<CricutHandoffFile> filesAfterReadMe;
};

// The warnings set here use a panel count of 0, and the readiness report is built from them, so
// the report keeps the master's warnings even when the caller later replaces package.warnings.
CorePackage corePackage(const QString& title, const QString& svgString, const DesignSize& size,
                        const QStringList& layerNames, const QString& printableNotes,
                        const handoff::MasterGroups& master) {
    const QString safeTitle = handoffSafeName(title);
    CorePackage core;
    CricutHandoffPackage& package = core.package;
    package.title = title;
    package.folderName = safeTitle + QStringLiteral("-Cricut-Handoff");
    package.primarySVGPath = QStringLiteral("01-Master-SVG/") + safeTitle + QStringLiteral(".svg");
    package.warnings = handoff::warnings(svgString, size, 0);

    std::vector<CricutHandoffFile>& files = core.filesAfterReadMe;
    files.push_back({package.primarySVGPath, svgString});
    files.push_back({QStringLiteral("04-Validation/cricut-readiness.txt"),
                     handoff::readinessReport(svgString, size, package.warnings)});
    // Notes that are only white space are left out; other notes go in unchanged.
    if (!printableNotes.trimmed().isEmpty())
        files.push_back({QStringLiteral("00-Project-Packet.txt"), printableNotes});
    for (CricutHandoffFile& file : layerFiles(title, master, size, layerNames))
        files.push_back(std::move(file));
    return core;
}

// Takes the package by value and clears its files first, so the result holds exactly the read-me
// followed by filesAfterReadMe; the read-me text and the first file's contents are the same
// string.
CricutHandoffPackage withReadMe(CricutHandoffPackage package,
                                const std::vector<CricutHandoffFile>& filesAfterReadMe) {
    package.uploadInstructions =
        handoff::readMe(package.title, package.primarySVGPath, filesAfterReadMe, package.warnings);
    package.files.clear();
    package.files.reserve(filesAfterReadMe.size() + 1);
    package.files.push_back({readMePath, package.uploadInstructions});
    package.files.insert(package.files.end(), filesAfterReadMe.begin(), filesAfterReadMe.end());
    return package;
}

} // namespace

CricutHandoffPackage CricutHandoffPackageService::package(const QString& title, const QString& svgString,
                                                          const DesignSize& size,
                                                          const QStringList& layerNames,
                                                          const QString& printableNotes) {
    const handoff::MasterGroups master(svgString);
    CorePackage core = corePackage(title, svgString, size, layerNames, printableNotes, master);
    return withReadMe(std::move(core.package), core.filesAfterReadMe);
}

CricutHandoffPackage CricutHandoffPackageService::package(const PastePromptBuildResult& build) {
    // The build's finished size is already in inches, so widthInches() and heightInches() return
    // it unchanged.
    const DesignSize size{build.finishedWidthInches, build.finishedHeightInches, MeasurementUnit::inches};
    QStringList layerNames;
    for (const PastePromptBuildLayer& layer : build.layers)
        layerNames << layer.name;
    const handoff::MasterGroups master(build.svgString);
    CorePackage core =
        corePackage(build.title, build.svgString, size, layerNames, build.printablePacket(), master);
    for (CricutHandoffFile& file : panelFiles(build, master))
        core.filesAfterReadMe.push_back(std::move(file));
    // The readiness report inside keeps the warnings of the master alone; the read-me counts the panels.
    core.package.warnings = handoff::warnings(build.svgString, size, int(build.panels.size()));
    return withReadMe(std::move(core.package), core.filesAfterReadMe);
}

} // namespace tallowmere
