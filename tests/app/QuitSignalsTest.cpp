#include "app/MainWindow.h"
#include "app/TallowmereApp.h"

#include "models/AIProjectModels.h"
#include "models/TallowmereSchema.h"
#include "services/IdeaActions.h"
#include "store/FaultyDisk.h"
#include "store/ModelContainer.h"
#include "store/ModelContext.h"
#include "views/RootView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace tallowmere {
namespace {

// The real file manager in a temporary home.
class TemporaryHome : public FileManager {
    QTemporaryDir m_folder;

public:
    QString homeDirectory() const override { return m_folder.path(); }
    QString applicationSupportDirectory() const override {
        return m_folder.path() + QStringLiteral("/.local/share/Tallowmere/Tallowmere");
    }
    QSettings defaults{m_folder.path() + QStringLiteral("/defaults.ini"), QSettings::IniFormat};
};

QString storedIdeaTitle(const QString& folder) {
    ModelContainer store(folder, recordTypes(TallowmereSchema()));
    const std::vector<AIProjectIdea*> ideas = store.mainContext().fetch<AIProjectIdea>();
    return ideas.size() == 1 ? ideas.front()->title : QStringLiteral("(%1 ideas)").arg(ideas.size());
}

MainWindow* openWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<MainWindow*>(window); main && main->isVisible())
            return main;
    }
    return nullptr;
}

// A real start on a store holding one idea, in the Ideas section with " in oak" typed after the idea's
// title; gives its window.
QPointer<MainWindow> startAndTypeIntoAnIdea(TallowmereApp& application) {
    if (!application.start())
        return nullptr;
    const QPointer<MainWindow> window = openWindow();
    if (!window)
        return nullptr;
    window->rootView()->setSelectedSection(AppSection::ideas);
    QLineEdit* title = nullptr;
    if (!QTest::qWaitFor([&] {
            title = window->findChild<QLineEdit*>(QStringLiteral("ideaTitle"));
            return title && title->isVisible();
        }))
        return nullptr;
    title->end(false);
    QTest::keyClicks(title, " in oak");
    return window;
}

void storeOneIdea(const TemporaryHome& home) {
    ModelContainer store(home.applicationSupportDirectory(), recordTypes(TallowmereSchema()));
    IdeaActions::createQuickIdea(store.mainContext(), QStringLiteral("Porch sign"), systemClock());
    ASSERT_TRUE(store.mainContext().save());
}

bool ends(const QPointer<MainWindow>& window) {
    return QTest::qWaitFor([&] { return !window || !window->isVisible(); }, 5000);
}

// A signal that asks the application to end (a logout, a shutdown, `kill`, Ctrl+C in its terminal)
// ends a real start as Quit does: what was typed a moment before is in the store afterwards.
TEST(QuitSignalsTest, ASignalToEndSavesWhatWasTypedJustBefore) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        TemporaryHome home;
        storeOneIdea(home);
        {
            TallowmereApp application(home, home.defaults);
            const QPointer<MainWindow> window = startAndTypeIntoAnIdea(application);
            ASSERT_NE(window, nullptr);
            ASSERT_EQ(std::raise(signal), 0);
            EXPECT_TRUE(ends(window));
        }
        EXPECT_EQ(storedIdeaTitle(home.applicationSupportDirectory()), "Porch sign in oak");
    }
}

// Started with the hang-up and the interrupt ignored (`nohup`, a shell's background job), the
// application outlives them, and still ends at SIGTERM; they stay ignored after it.
TEST(QuitSignalsTest, ASignalIgnoredAtTheStartStaysIgnored) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction hangUpBefore {
    }, interruptBefore{};
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &hangUpBefore), 0);
    ASSERT_EQ(::sigaction(SIGINT, &ignore, &interruptBefore), 0);
    TemporaryHome home;
    storeOneIdea(home);
    {
        TallowmereApp application(home, home.defaults);
        const QPointer<MainWindow> window = startAndTypeIntoAnIdea(application);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(std::raise(SIGHUP), 0);
        ASSERT_EQ(std::raise(SIGINT), 0);
        QTest::qWait(50);
        EXPECT_TRUE(window && window->isVisible());
        ASSERT_EQ(std::raise(SIGTERM), 0);
        EXPECT_TRUE(ends(window));
    }
    EXPECT_EQ(storedIdeaTitle(home.applicationSupportDirectory()), "Porch sign in oak");
    for (const int signal : {SIGHUP, SIGINT}) {
        struct sigaction now {};
        ASSERT_EQ(::sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_IGN) << signal;
    }
    ::sigaction(SIGHUP, &hangUpBefore, nullptr);
    ::sigaction(SIGINT, &interruptBefore, nullptr);
}

// When the last save fails, the first signal asks as Quit does; a second one while the owner is asked
// ends the application without saving, as the signal means.
TEST(QuitSignalsTest, ASecondSignalWhileAFailedSaveAsksQuitsWithoutSaving) {
    testing::FaultyDisk disk;
    TemporaryHome home;
    storeOneIdea(home);
    {
        TallowmereApp application(home, home.defaults);
        const QPointer<MainWindow> window = startAndTypeIntoAnIdea(application);
        ASSERT_NE(window, nullptr);
        disk.inject(testing::FaultyDisk::Fault::syncFull);
        QString asked;
        QTimer secondSignal;
        QObject::connect(&secondSignal, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                secondSignal.stop();
                asked = box->text();
                std::raise(SIGTERM);
            }
        });
        secondSignal.start(10);
        ASSERT_EQ(std::raise(SIGTERM), 0);
        EXPECT_TRUE(ends(window));
        EXPECT_EQ(asked, "Your latest changes could not be saved.");
    }
    disk.inject(testing::FaultyDisk::Fault::none);
    EXPECT_EQ(storedIdeaTitle(home.applicationSupportDirectory()), "Porch sign");
}

} // namespace
} // namespace tallowmere
