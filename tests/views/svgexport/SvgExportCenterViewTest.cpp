/*
 * Checks the SVG export center page, which needs no environment: its header, badge and two list
 * panels must carry fixed text word for word, and with larger text in a short window the page must
 * scroll so the header and both panels can still be reached.
 */
#include "views/svgexport/SvgExportCenterView.h"

#include "views/Reachable.h"
#include "views/commercial/CommercialListPanel.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace tallowmere {
namespace {

// Compares every line exactly, including the order of the items in each panel.
TEST(SvgExportCenterViewTest, ShowsTheWorkflowAndThePreflightRulesWordForWord) {
    SvgExportCenterView view;
    view.resize(900, 700);
    view.show();
    const PageHeader* header = view.findChild<PageHeader*>();
    EXPECT_EQ(header->title(), "SVG Export Center");
    EXPECT_EQ(header->subtitle(),
              "Prepare Cricut-ready files, handoff folders, and cut-safe validation notes.");
    EXPECT_EQ(view.findChild<StatusBadge*>()->text(), "Cricut Handoff");
    EXPECT_EQ(view.findChild<StatusBadge*>()->color(), namedColor(NamedColor::green));

    const QList<CommercialListPanel*> panels = view.findChildren<CommercialListPanel*>();
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[0]->title(), "Supported Export Workflow");
    EXPECT_EQ(panels[0]->items(),
              (QStringList{"Create or generate an SVG in Designer or AI Project Builder.",
                           "Use Cricut Handoff to write a local package with master, layer, and tiled files.",
                           "Open Cricut Design Space, choose Upload, then select the SVG manually.",
                           "Review colors, sizing, and layer grouping before cutting."}));
    EXPECT_EQ(panels[1]->title(), "Preflight Rules");
    EXPECT_EQ(panels[1]->items(),
              (QStringList{"No scripts, filters, remote references, or embedded executable content.",
                           "Large projects should use tiled panel exports.",
                           "Editable text may need conversion to outlines before final commercial cutting.",
                           "The app does not control Cricut hardware or upload to a Cricut account."}));
}

TEST(SvgExportCenterViewTest, AShortWindowScrollsTheHeaderAndBothPanels) {
    testing::LargerFont font;
    SvgExportCenterView view;
    // A window this short with larger text is too small to show the whole page.
    view.resize(520, 300);
    view.show();
    QApplication::processEvents();
    QScrollArea* page = view.findChild<QScrollArea*>();
    ASSERT_NE(page, nullptr);
    // A maximum above zero means the content is taller than the visible area.
    EXPECT_GT(page->verticalScrollBar()->maximum(), 0);
    // The header sits inside the scrolled widget, so it scrolls away with the panels instead of
    // staying fixed above them.
    EXPECT_TRUE(page->widget()->isAncestorOf(view.findChild<PageHeader*>()));
    for (const CommercialListPanel* panel : view.findChildren<CommercialListPanel*>()) {
        EXPECT_TRUE(testing::reachable(panel, &view)) << panel->title().toStdString();
    }
}

} // namespace
} // namespace tallowmere
