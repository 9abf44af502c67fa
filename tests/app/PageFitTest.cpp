#include "app/MainWindow.h"

#include "views/RootView.h"
#include "views/TestScreenEnvironment.h"
#include "views/shared/PageLayout.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace tallowmere {
namespace {

// The horizontal scroll bars shown in the window's detail area: the area's own and those of the page.
int shownSidewaysBars(const RootView* root) {
    const QList<QScrollArea*> areas = root->findChildren<QScrollArea*>();
    return int(std::count_if(areas.begin(), areas.end(), [](const QScrollArea* area) {
        return area->horizontalScrollBar()->isVisible();
    }));
}

// On a screen of 1400 by 900 pixels at 150 % (933 by 600 points) and on one of 1024 by 700, every
// section shows one horizontal scroll bar at most, and the buttons of its page header in view as the
// page opens, without scrolling sideways.
TEST(PageFitTest, EveryPageHasOneSidewaysScrollBarAtMostAndItsHeaderButtonsInView) {
    TestScreenEnvironment env;
    for (const QSize available : {QSize(933, 600), QSize(1024, 700)}) {
        MainWindow window(env.services());
        RootView* root = window.rootView();
        root->fitScreenArea(available);
        window.resize(available - QSize(0, 40));
        window.show();
        for (const AppSection section : allCases<AppSection>()) {
            root->setSelectedSection(section);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            SCOPED_TRACE(rawValue(section).toStdString() + " on " + std::to_string(available.width()) + "x" +
                         std::to_string(available.height()));
            EXPECT_LE(shownSidewaysBars(root), 1);
            const QList<PageHeader*> headers = root->selectedContent()->findChildren<PageHeader*>();
            EXPECT_FALSE(headers.isEmpty());
            for (const PageHeader* header : headers) {
                for (const QAbstractButton* button : header->findChildren<QAbstractButton*>()) {
                    if (button->isVisible()) {
                        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect())
                            << button->text().toStdString();
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace tallowmere
