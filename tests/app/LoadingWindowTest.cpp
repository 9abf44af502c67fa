/*
 * Tests what the windows do while a held background load keeps the store's records from them. A
 * HeldLoad gives the store's context to a WindowGroup, and its load waits until release() is
 * called; waitUntilDone() then reports whether the load succeeded. Each test first writes a store
 * on disk, opens windows over the held load, checks them while loading, then releases the load and
 * checks the result. Message boxes are caught by a NextMessageBox rather than shown. The store
 * file is reopened or reread at the end to prove that loading left the data untouched.
 */
#include "app/MainWindow.h"
#include "app/StoreOpening.h"
#include "app/WindowGroup.h"

#include "platform/FakeDesktop.h"
#include "platform/QtTestPrinters.h"
#include "store/HeldLoad.h"
#include "store/StoreTestSupport.h"
#include "views/LoadingScreen.h"
#include "views/ModalDialogs.h"
#include "views/RootView.h"
#include "views/customers/CustomersView.h"
#include "views/dashboard/DashboardView.h"
#include "views/orders/OrdersView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace tallowmere {
namespace {

using testing::HeldLoad;
using testing::ShopFixture;

// A store with one customer and her order, closed.
void writeShop(const QString& folder) {
    // The container is a local, so the store is closed again when the function returns, before the
    // test opens the folder.
    ModelContainer container(folder, recordTypes(TallowmereSchema()));
    ShopFixture fixture(container.mainContext());
}

bool isLoading(QWidget* screen) {
    return qobject_cast<LoadingScreen*>(screen) != nullptr;
}

// A key pressed while the window's sidebar has the focus.
void pressInWindow(MainWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The key click goes to the sidebar, which only takes it once the window is active; the wait
    // fails the test if that never happens.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->rootView()->sidebar()->setFocus();
    QTest::keyClick(window->rootView()->sidebar(), key, modifiers);
}

// While the records load, no screen reads them (the store refuses every read then, so one that did
// would end the test) and no command changes them; once they are there, every window shows its
// section's screen.
TEST(LoadingWindowTest, SectionsShowLoadingUntilTheRecordsAreThereAndNoCommandReachesThem) {
    // The store is written before the held load opens it, so there are records for the load to
    // bring in.
    QTemporaryDir folder;
    writeShop(folder.path());
    HeldLoad held(folder.path());
    FakeDesktop desktop;
    WindowGroup group(SharedServices{held.context(), desktop.desktop, systemClock()});
    MainWindow* first = group.openWindow();
    RootView* root = first->rootView();
    auto* loading = qobject_cast<LoadingScreen*>(root->selectedContent());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->text(), "Loading…");
    EXPECT_TRUE(loading->isVisible());

    // The title must follow the section even while loading; sections still showing the loading
    // screen are collected to check which ones wait.
    std::vector<AppSection> waiting;
    for (const AppSection section : allCases<AppSection>()) {
        root->setSelectedSection(section);
        QCoreApplication::processEvents();
        EXPECT_EQ(first->windowTitle(), rawValue(section));
        if (isLoading(root->selectedContent()))
            waiting.push_back(section);
    }
    for (const AppSection section : {AppSection::dashboard, AppSection::customers, AppSection::orders,
                                     AppSection::productionBoard, AppSection::settings, AppSection::reports})
        EXPECT_NE(std::find(waiting.begin(), waiting.end(), section), waiting.end())
            << qPrintable(rawValue(section));
    // Help and training reads no records, so it must never show the loading screen.
    EXPECT_EQ(std::find(waiting.begin(), waiting.end(), AppSection::helpTraining), waiting.end());

    // New Order (Ctrl+N) has nothing to answer it; a new window waits as well.
    root->setSelectedSection(AppSection::dashboard);
    pressInWindow(first, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(root->selectedSection(), AppSection::dashboard);
    // Ctrl+Shift+N still works while loading: it opens a second window, which must also wait.
    pressInWindow(first, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(group.windows().size(), 2);
    MainWindow* second = group.windows()[1];
    EXPECT_TRUE(isLoading(second->rootView()->selectedContent()));
    root->setSelectedSection(AppSection::helpTraining);
    // The QPointer becomes null if the help screen is deleted, so it shows whether the release
    // replaced that screen.
    QPointer<QWidget> help = root->selectedContent();

    held.release();
    ASSERT_TRUE(held.waitUntilDone());
    QCoreApplication::processEvents();
    // Runs deletions deferred with deleteLater, which processEvents outside an event loop does not
    // run, so replaced loading screens are really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* dashboard = qobject_cast<DashboardView*>(second->rootView()->selectedContent());
    ASSERT_NE(dashboard, nullptr);
    EXPECT_TRUE(dashboard->isVisible());
    EXPECT_EQ(root->selectedContent(), help.data()); // a screen that did not wait stays as it was
    for (const AppSection section : allCases<AppSection>()) {
        root->setSelectedSection(section);
        EXPECT_FALSE(isLoading(root->selectedContent())) << qPrintable(rawValue(section));
    }
    root->setSelectedSection(AppSection::customers);
    EXPECT_NE(qobject_cast<CustomersView*>(root->selectedContent()), nullptr);

    // Now New Order opens the orders section.
    second->rootView()->setSelectedSection(AppSection::dashboard);
    // Ctrl+N now has records to act on, so it must switch the second window from dashboard to
    // orders.
    pressInWindow(second, Qt::Key_N, Qt::ControlModifier);

    EXPECT_EQ(second->rootView()->selectedSection(), AppSection::orders);
    EXPECT_NE(qobject_cast<OrdersView*>(second->rootView()->selectedContent()), nullptr);
}

TEST(LoadingWindowTest, TheLastWindowClosedWhileLoadingClosesAtOnceAndLosesNothing) {
    QTemporaryDir folder;
    writeShop(folder.path());
    {
        HeldLoad held(folder.path());
        FakeDesktop desktop;
        WindowGroup group(SharedServices{held.context(), desktop.desktop, systemClock()});
        QPointer<MainWindow> window = group.openWindow();
        // Any message box from the close would be caught here; none may appear.
        NextMessageBox box;
        EXPECT_TRUE(window->close());
        QCoreApplication::processEvents();
        EXPECT_FALSE(box.shown());
    }
    // The group, the desktop and the held load are gone by now, so this reopens the store from
    // disk as a fresh start would.
    ModelContainer again(folder.path(), recordTypes(TallowmereSchema()));
    EXPECT_EQ(again.mainContext().count<CustomerOrder>(), 1u);
    EXPECT_EQ(again.mainContext().fetch<Customer>().front()->orders.size(), 1u);
}

TEST(LoadingWindowTest, AStoreFoundDamagedWhileLoadingIsExplainedAndLeftAsItIs) {
    QTemporaryDir folder;
    {
        // 300 customers with 500-character notes make the file span many pages, so overwriting its
        // second half damages records while the start stays readable.
        ModelContainer container(folder.path(), recordTypes(TallowmereSchema()));
        auto batch = container.mainContext().batch();
        for (int i = 0; i < 300; ++i)
            container.mainContext().insert(Customer(QUuid(), QStringLiteral("Customer %1").arg(i), {}, {}, {},
                                                    {}, {}, PreferredContactMethod::email,
                                                    CustomerType::other, QString(500, QChar(u'x')),
                                                    QDateTime::currentDateTimeUtc()));
    }
    const QString store = folder.filePath("default.store");
    // The pages of its second half overwritten: the store opens, its records cannot be read.
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(file.size() / 2));
    // Writing size minus size/2 bytes reaches the end for odd sizes too: a 9-byte file is
    // overwritten from byte 4 for 5 bytes.
    file.write(QByteArray(int(file.size() - file.size() / 2), '\x5a'));
    file.seek(0);
    // The damaged bytes are kept to prove at the end that the failed load wrote nothing.
    const QByteArray damaged = file.readAll();
    file.close();

    bool ended = false;
    {
        NextMessageBox box;
        HeldLoad held([&](BackgroundLoad load) {
            // The load opens the store through openStoreOrExplain, whose last argument runs when
            // the app is told to end; it sets `ended`.
            return openStoreOrExplain(folder.path(), std::move(load), [&ended] { ended = true; });
        });
        // The store itself opens despite the damage; only reading its records fails later.
        ASSERT_TRUE(held.opened());
        FakeDesktop desktop;
        WindowGroup group(SharedServices{held.context(), desktop.desktop, systemClock()});
        MainWindow* window = group.openWindow();
        ASSERT_FALSE(box.shown());
        held.release();
        // Reading the overwritten pages fails, so the load reports failure, and only then is the
        // box shown.
        EXPECT_FALSE(held.waitUntilDone());
        ASSERT_TRUE(box.shown());
        EXPECT_TRUE(box.text().startsWith("Tallowmere cannot open its data."));
        EXPECT_TRUE(box.text().contains(store));
        EXPECT_TRUE(box.text().contains("damaged"));
        EXPECT_TRUE(ended);
        // The window keeps its loading screen; no screen ever got the unreadable records.
        EXPECT_TRUE(isLoading(window->rootView()->selectedContent()));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

} // namespace
} // namespace tallowmere
