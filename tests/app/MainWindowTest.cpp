#include "app/MainWindow.h"
#include "app/TallowmereApp.h"

#include "platform/QtTestPrinters.h"
#include "views/RootView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace tallowmere {
namespace {

QList<MainWindow*> openMainWindows() {
    QList<MainWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow*>(widget); window != nullptr && window->isVisible())
            windows.append(window);
    }
    return windows;
}

TEST(MainWindowTest, NewWindowOpensAnotherWindowOnTheDashboard) {
    TallowmereApp app;
    MainWindow* first = app.openWindow();
    first->rootView()->setSelectedSection(AppSection::reports);
    EXPECT_EQ(first->windowTitle(), "Reports");

    QApplication::setActiveWindow(first);
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    QTest::keyClick(first, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);

    const QList<MainWindow*> windows = openMainWindows();
    ASSERT_EQ(windows.size(), 2);
    MainWindow* second = windows[0] == first ? windows[1] : windows[0];
    EXPECT_EQ(second->rootView()->selectedSection(), AppSection::dashboard);
    EXPECT_EQ(second->windowTitle(), "Business Dashboard");
    EXPECT_EQ(first->rootView()->selectedSection(), AppSection::reports);

    first->rootView()->setSelectedSection(std::nullopt);
    EXPECT_EQ(first->windowTitle(), "Tallowmere Workshop");
}

} // namespace
} // namespace tallowmere
