#include "app/MainWindow.h"
#include "app/SaveFailureBanner.h"
#include "app/StoreOpening.h"
#include "app/WindowGroup.h"

#include "platform/QtTestPrinters.h"
#include "views/ModalDialogs.h"
#include "views/RootView.h"
#include "views/TestScreenEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace tallowmere {
namespace {

// The window opens within the available screen, no larger than its content's smallest size needs.
TEST(MainWindowTest, OpensWithinTheAvailableScreen) {
    TestScreenEnvironment env;
    MainWindow window(env.services());
    window.show();
    const QSize available = window.screen()->availableGeometry().size();
    const QSize smallest = window.minimumSizeHint();
    EXPECT_LE(window.width(), std::max(available.width(), smallest.width()));
    EXPECT_LE(window.height(), std::max(available.height(), smallest.height()));
}

TEST(MainWindowTest, NewWindowOpensAnotherWindowOnTheDashboard) {
    TestScreenEnvironment env;
    WindowGroup group(env.services());
    MainWindow* first = group.openWindow();
    first->rootView()->setSelectedSection(AppSection::reports);
    EXPECT_EQ(first->windowTitle(), "Reports");

    QApplication::setActiveWindow(first);
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    QTest::keyClick(first, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);

    const QList<MainWindow*> windows = group.windows();
    ASSERT_EQ(windows.size(), 2);
    MainWindow* second = windows[1];
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->rootView()->selectedSection(), AppSection::dashboard);
    EXPECT_EQ(second->windowTitle(), "Business Dashboard");
    EXPECT_EQ(first->rootView()->selectedSection(), AppSection::reports);

    first->rootView()->setSelectedSection(std::nullopt);
    EXPECT_EQ(first->windowTitle(), "Tallowmere Workshop");

    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(group.windows(), QList<MainWindow*>{second});
}

TEST(MainWindowTest, AFailedSaveIsShownOnceUntilASaveSucceeds) {
    TestScreenEnvironment env;
    MainWindow window(env.services());
    SaveFailureBanner* banner = window.saveFailureBanner();
    EXPECT_TRUE(banner->isHidden());

    emit env.context().saveFailed(QStringLiteral("The disk is full."));
    EXPECT_FALSE(banner->isHidden());
    EXPECT_EQ(banner->text(),
              "Your changes could not be saved: The disk is full. Tallowmere keeps them and tries again.");
    emit env.context().saveFailed(QStringLiteral("Still full."));
    EXPECT_TRUE(banner->text().contains("The disk is full."));

    emit env.context().saved();
    EXPECT_TRUE(banner->isHidden());
}

TEST(StoreOpeningTest, AStoreInUseByAnotherTallowmereIsExplained) {
    QTemporaryDir folder;
    auto first = openStoreOrExplain(folder.path());
    ASSERT_NE(first, nullptr);

    NextMessageBox box;
    EXPECT_EQ(openStoreOrExplain(folder.path()), nullptr);
    ASSERT_TRUE(box.shown());
    EXPECT_TRUE(box.text().contains(folder.filePath("default.store")));
    EXPECT_TRUE(box.text().contains("in use"));
}

TEST(StoreOpeningTest, ADamagedStoreIsExplainedAndLeftAsItIs) {
    QTemporaryDir folder;
    const QByteArray garbage("this is not a database, just some bytes that are long enough to matter....");
    QFile file(folder.filePath("default.store"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();

    NextMessageBox box;
    EXPECT_EQ(openStoreOrExplain(folder.path()), nullptr);
    ASSERT_TRUE(box.shown());
    EXPECT_TRUE(box.text().contains(folder.filePath("default.store")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
}

} // namespace
} // namespace tallowmere
