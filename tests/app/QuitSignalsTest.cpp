#include "app/MainWindow.h"
#include "app/TallowmereApp.h"

#include "models/AIProjectModels.h"
#include "models/TallowmereSchema.h"
#include "services/IdeaActions.h"
#include "store/ModelContainer.h"
#include "store/ModelContext.h"
#include "views/RootView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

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

// A signal that asks the application to end (a logout, a shutdown, `kill`, Ctrl+C in its terminal)
// ends a real start as Quit does: what was typed a moment before is in the store afterwards.
TEST(QuitSignalsTest, ASignalToEndSavesWhatWasTypedJustBefore) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        TemporaryHome home;
        {
            ModelContainer store(home.applicationSupportDirectory(), recordTypes(TallowmereSchema()));
            IdeaActions::createQuickIdea(store.mainContext(), QStringLiteral("Porch sign"), systemClock());
            ASSERT_TRUE(store.mainContext().save());
        }
        {
            TallowmereApp application(home, home.defaults);
            ASSERT_TRUE(application.start());
            const QPointer<MainWindow> window = openWindow();
            ASSERT_NE(window, nullptr);
            window->rootView()->setSelectedSection(AppSection::ideas);
            QLineEdit* title = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                title = window->findChild<QLineEdit*>(QStringLiteral("ideaTitle"));
                return title && title->isVisible();
            }));
            title->end(false);
            QTest::keyClicks(title, " in oak");

            ASSERT_EQ(std::raise(signal), 0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, 5000));
        }
        EXPECT_EQ(storedIdeaTitle(home.applicationSupportDirectory()), "Porch sign in oak");
    }
}

} // namespace
} // namespace tallowmere
