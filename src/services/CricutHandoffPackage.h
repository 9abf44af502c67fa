#pragma once

#include "services/DesignMeasurement.h"
#include "services/PastePromptBuildResult.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tallowmere {

struct CricutHandoffFile {
    // Below the package folder, folder names separated by "/".
    QString relativePath;
    QString contents;

    friend bool operator==(const CricutHandoffFile&, const CricutHandoffFile&) = default;
};

// The files of a Cricut handoff folder, ready to be written: the read-me, the master SVG, the
// readiness report, the project packet when there are notes, one single-layer SVG per layer whose
// group the master holds and, for paste builds, one SVG per tiled panel.
struct CricutHandoffPackage {
    QString title;
    // The safe title followed by "-Cricut-Handoff".
    QString folderName;
    QString primarySVGPath;
    // The read-me text; the first file carries the same text.
    QString uploadInstructions;
    // Distinct, sorted by code point.
    QStringList warnings;
    std::vector<CricutHandoffFile> files;

    friend bool operator==(const CricutHandoffPackage&, const CricutHandoffPackage&) = default;
};

// Builds handoff packages. Pure: reads its arguments only and always succeeds. Every text it builds
// uses LF line breaks and ends without a final LF; the master SVG and the notes are carried unchanged.
struct CricutHandoffPackageService {
    // For any master SVG. A layer name that several layers share takes, for its k-th layer, the k-th
    // group of that name in the master; a layer whose group is missing gets no file, and the numbers of
    // the later layer files leave a gap.
    static CricutHandoffPackage package(const QString& title, const QString& svgString,
                                        const DesignSize& size, const QStringList& layerNames,
                                        const QString& printableNotes);

    // For a paste build: the core package of its master, layers and packet, with one tile file per
    // panel whose layer group the master holds, and a read-me and warnings that count the panels.
    static CricutHandoffPackage package(const PastePromptBuildResult& build);
};

} // namespace tallowmere
