#pragma once

#include "services/CricutHandoffPackage.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The texts inside a Cricut handoff package; the package service assembles them.
namespace tallowmere::handoff {

// The readiness warnings of a master: its unsupported content, too many vector objects, editable text,
// a size beyond one cutting mat (or two panels or more), raster images; distinct and sorted.
QStringList warnings(const QString& svg, const DesignSize& size, int panelCount);

// "Cricut Readiness": the validator's figures for the master and the given warnings.
QString readinessReport(const QString& svg, const DesignSize& size, const QStringList& warnings);

// "Cricut Handoff": the upload steps, the files of the package (the read-me itself not listed) and the
// warnings.
QString readMe(const QString& title, const QString& primarySVGPath,
               const std::vector<CricutHandoffFile>& files, const QStringList& warnings);

// A single-layer or tile SVG: the root sized in inches with the given view box, an escaped title and
// metadata, then the groups as copied from the master.
QString groupFile(const QString& title, const QString& widthInches, const QString& heightInches,
                  const QString& viewBox, const QString& metadata, const QStringList& groups);

// The groups of a master SVG found by their data-name, line by line: a group starts at a line holding
// `data-name="<escaped name>"` and runs to the first later line that is "</g>" once trimmed, or to the
// end of the master.
class MasterGroups {
public:
    explicit MasterGroups(const QString& svg);

    // The group of the `occurrence`-th line (from 0) that names `name`; nothing when there is none.
    std::optional<QString> group(const QString& name, int occurrence = 0) const;
    // The viewBox of the master's root element; nothing when it has none.
    const std::optional<QString>& rootViewBox() const { return m_rootViewBox; }

private:
    QStringList m_lines;
    // Escaped data-name value -> the lines that hold it, in order.
    QHash<QString, std::vector<qsizetype>> m_linesByName;
    std::optional<QString> m_rootViewBox;
};

} // namespace tallowmere::handoff
