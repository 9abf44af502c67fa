/*
 * Builds a fixed guidance page: a header with a green badge, then two list panels, one for the
 * export steps and one for the preflight rules. Nothing is read or refreshed after construction,
 * so changing the text means editing this constructor.
 */
#include "views/svgexport/SvgExportCenterView.h"

#include "views/commercial/CommercialListPanel.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include <QVBoxLayout>

namespace tallowmere {

SvgExportCenterView::SvgExportCenterView(QWidget* parent) : QWidget(parent) {
    QVBoxLayout* page = scrollingPageLayout(this);
    page->addWidget(
        new PageHeader(tr("SVG Export Center"),
                       tr("Prepare Cricut-ready files, handoff folders, and cut-safe validation notes."),
                       new StatusBadge(tr("Cricut Handoff"), namedColor(NamedColor::green))));
    page->addWidget(new CommercialListPanel(
        tr("Supported Export Workflow"),
        {tr("Create or generate an SVG in Designer or AI Project Builder."),
         tr("Use Cricut Handoff to write a local package with master, layer, and tiled files."),
         tr("Open Cricut Design Space, choose Upload, then select the SVG manually."),
         tr("Review colors, sizing, and layer grouping before cutting.")}));
    page->addWidget(new CommercialListPanel(
        tr("Preflight Rules"),
        {tr("No scripts, filters, remote references, or embedded executable content."),
         tr("Large projects should use tiled panel exports."),
         tr("Editable text may need conversion to outlines before final commercial cutting."),
         tr("The app does not control Cricut hardware or upload to a Cricut account.")}));
    // The trailing stretch keeps the panels at their natural height at the top of the page instead
    // of spreading them down it.
    page->addStretch(1);
}

} // namespace tallowmere
