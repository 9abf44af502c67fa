#include "app/MainWindow.h"
#include "app/SaveFailureBanner.h"
#include "app/StoreOpening.h"
#include "app/WindowGroup.h"

#include "models/AIProjectModels.h"
#include "models/Customer.h"
#include "platform/FailingLook.h"
#include "platform/QtTestPrinters.h"
#include "services/IdeaActions.h"
#include "services/StudioToolsActions.h"
#include "store/FaultyDisk.h"
#include "views/ModalDialogs.h"
#include "views/Reachable.h"
#include "views/RootView.h"
#include "views/TestScreenEnvironment.h"
#include "views/customers/OrderHistoryListModel.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusLine.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>

namespace tallowmere {
namespace {

using testing::FailingLook;
using testing::FaultyDisk;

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

// Shows every section in a window on a screen of 1024 by 700 points and on one of 1400 by 900 pixels
// at 150 % (933 by 600 points), with the starter data and the seeded template library in the store,
// and hands each to `check` with where it is shown.
void forEverySectionOnASmallScreen(
    const std::function<void(MainWindow&, const QSize&, const std::string&)>& check) {
    TestScreenEnvironment env;
    ASSERT_TRUE(StudioToolsActions::insertStarterData(env.context(), env.environment().clock).saved);
    ASSERT_TRUE(StudioToolsActions::seedTemplateLibrary(env.context()).saved);
    for (const QSize available : {QSize(1024, 700), QSize(933, 600)}) {
        MainWindow window(env.services());
        RootView* root = window.rootView();
        root->fitScreenArea(available);
        window.resize(available - QSize(0, 40));
        window.show();
        for (const AppSection section : allCases<AppSection>()) {
            root->setSelectedSection(section);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            check(window, available,
                  rawValue(section).toStdString() + " at " + std::to_string(available.width()) + "x" +
                      std::to_string(available.height()));
        }
    }
}

// The window's least size stays within the screen's free area whatever section it shows; the sidebar
// scrolls, and a page larger than the room left is shown whole in a scroll area instead of being cut
// off.
TEST(MainWindowTest, FitsASmallScreenInEverySection) {
    forEverySectionOnASmallScreen([](MainWindow& window, const QSize& available, const std::string& where) {
        EXPECT_LE(window.minimumSizeHint().width(), available.width()) << where;
        EXPECT_LE(window.minimumSizeHint().height(), available.height() - 40) << where;
        QWidget* page = window.rootView()->selectedContent();
        const QSize pageLeast = page->minimumSizeHint().expandedTo(page->minimumSize());
        EXPECT_GE(page->width(), pageLeast.width()) << where;
        EXPECT_GE(page->height(), pageLeast.height()) << where;
        EXPECT_GT(window.rootView()->sidebar()->verticalScrollBar()->maximum(), 0) << where;
    });
}

// The horizontal scroll bars shown in the window's detail area: the area's own and those of the page,
// its tables and lists included.
int shownSidewaysBars(const RootView* root) {
    const QList<QAbstractScrollArea*> areas = root->findChildren<QAbstractScrollArea*>();
    return int(std::count_if(areas.begin(), areas.end(), [](const QAbstractScrollArea* area) {
        return area->horizontalScrollBar()->isVisible();
    }));
}

// The part of `widget` on screen, in its window's coordinates.
QRect shownInWindow(const QWidget* widget) {
    const QRect shown = widget->visibleRegion().boundingRect();
    return {widget->mapTo(widget->window(), shown.topLeft()), shown.size()};
}

bool isControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget);
}

// Every visible status line of `page` that lies over a control on screen, with that control, or that is
// squeezed into a column too narrow to read.
QStringList statusLinesAmiss(QWidget* page) {
    QStringList covered;
    for (const StatusLine* line : page->findChildren<StatusLine*>()) {
        if (!line->isVisible())
            continue;
        if (line->width() < 160)
            covered << line->objectName() + QStringLiteral(" squeezed");
        for (const QWidget* control : page->findChildren<QWidget*>()) {
            if (control->isVisible() && isControl(control) && !control->isAncestorOf(line) &&
                shownInWindow(control).intersects(shownInWindow(line)))
                covered << line->objectName() + u' ' + control->objectName() + u' ' +
                               control->property("text").toString();
        }
    }
    return covered;
}

// The buttons of `page` that no scrolling brings whole into view: something between them and the page
// cuts them off.
QStringList buttonsOutOfReach(const QWidget* page) {
    QStringList cut;
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !testing::reachable(button, page))
            cut << button->objectName() + u' ' + button->text();
    }
    return cut;
}

// The buttons of `page` that are cut off at a side as the page opens, so that only scrolling sideways
// would bring them whole into view; the Duplicate buttons that an order history draws in its rows
// included.
QStringList buttonsCutAtTheSide(const QWidget* page) {
    const QWidget* window = page->window();
    QStringList cut;
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !testing::inViewSideways(button, window))
            cut << button->objectName() + u' ' + button->text();
    }
    for (const QListView* list : page->findChildren<QListView*>()) {
        const auto* rows = qobject_cast<const OrderHistoryRowDelegate*>(list->itemDelegate());
        if (rows == nullptr || !list->isVisible())
            continue;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            const QRect button = rows->duplicateButtonRect(list->visualRect(index));
            if (!testing::inViewSideways(list->viewport(), window, button))
                cut << QStringLiteral("Duplicate ") + index.data().toString();
        }
    }
    return cut;
}

// On a small screen, with records in the store, every section shows one horizontal scroll bar at most
// and its buttons, those of its page header and of its detail panes, in view as the page opens: none is
// cut off at a side, so that no button needs the page to scroll sideways, and every button is within
// reach of the page's and the columns' scroll bars. A long message in its status lines changes none of
// that and covers no control.
TEST(MainWindowTest, EveryPageHasOneSidewaysScrollBarAtMostAndItsHeaderButtonsInView) {
    const QString message = QStringLiteral("Export failed: Could not save \"/Users/owner/") +
                            QString(300, u'x') + QStringLiteral(".svg\": No space left on device. ") +
                            QStringLiteral("The owner can choose another folder and try again. ").repeated(4);
    forEverySectionOnASmallScreen([&](MainWindow& window, const QSize&, const std::string& where) {
        SCOPED_TRACE(where);
        const RootView* root = window.rootView();
        QWidget* page = root->selectedContent();
        EXPECT_LE(shownSidewaysBars(root), 1);
        const QList<PageHeader*> headers = page->findChildren<PageHeader*>();
        EXPECT_FALSE(headers.isEmpty());
        for (const PageHeader* header : headers) {
            for (const QAbstractButton* button : header->findChildren<QAbstractButton*>()) {
                if (button->isVisible()) {
                    EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect())
                        << button->text().toStdString();
                }
            }
        }
        EXPECT_EQ(buttonsCutAtTheSide(page), QStringList());
        EXPECT_EQ(buttonsOutOfReach(page), QStringList());

        for (StatusLine* line : page->findChildren<StatusLine*>())
            line->showMessage(message);
        QCoreApplication::processEvents();
        EXPECT_LE(shownSidewaysBars(root), 1) << "with a long status";
        EXPECT_EQ(statusLinesAmiss(page), QStringList());
        EXPECT_EQ(buttonsCutAtTheSide(page), QStringList()) << "with a long status";
        EXPECT_EQ(buttonsOutOfReach(page), QStringList()) << "with a long status";
    });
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

TEST(MainWindowTest, TheSaveFailureBannerSaysWhyAndThatSavingIsRetriedUntilASaveSucceeds) {
    TestScreenEnvironment env;
    MainWindow window(env.services());
    SaveFailureBanner* banner = window.saveFailureBanner();
    EXPECT_TRUE(banner->isHidden());
    const QString store = env.context().storePath();

    emit env.context().saveFailed(QStringLiteral("the disk is full"));
    EXPECT_FALSE(banner->isHidden());
    EXPECT_EQ(banner->text(), "Saving failed: the disk is full. Your changes are kept, and Tallowmere tries "
                              "again every few seconds to save them to “" +
                                  store + "”.");
    emit env.context().saveFailed(QStringLiteral("the disk reported an error"));
    EXPECT_TRUE(
        banner->text().startsWith("Saving failed: the disk reported an error. Your changes are kept"));

    emit env.context().saved();
    EXPECT_TRUE(banner->isHidden());
}

// Answers the message boxes shown while the code under test waits in them, one answer each: keeps
// their texts, runs the answer's action and presses the button of that name.
class AnswerBoxes {
public:
    struct Answer {
        QString button;
        std::function<void()> before = [] {};
    };
    explicit AnswerBoxes(std::vector<Answer> answers) : m_answers(std::move(answers)) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || m_answered == m_answers.size())
                return;
            texts.append(box->text() + u'\n' + box->informativeText());
            const Answer& answer = m_answers[m_answered++];
            answer.before();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == answer.button) {
                    button->click();
                    return;
                }
            }
            ADD_FAILURE() << "no button " << answer.button.toStdString();
            box->reject();
        });
        m_timer.start();
    }
    QStringList texts;

private:
    std::vector<Answer> m_answers;
    std::size_t m_answered = 0;
    QTimer m_timer;
};

// The save made as the last window closes: when it fails the owner hears why and chooses to keep the
// window open, try again, or quit without saving.
TEST(MainWindowTest, AFailedLastSaveAsksBeforeTheWindowCloses) {
    FaultyDisk disk;
    TestScreenEnvironment env;
    ModelContext& context = env.context();
    QPointer<MainWindow> window = new MainWindow(env.services());
    window->show();
    const auto change = [&context](const QString& name) {
        context.insert(Customer(QUuid(), name, {}, {}, {}, {}, {}, PreferredContactMethod::email,
                                CustomerType::other, {}, QDateTime::currentDateTimeUtc()));
    };
    disk.inject(FaultyDisk::Fault::syncFull);
    change(QStringLiteral("Ann"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(context.hasUnsavedChanges());

    {
        AnswerBoxes boxes({{QStringLiteral("Keep Window Open")}});
        EXPECT_FALSE(window->close());
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_EQ(boxes.texts[0],
                  "Your latest changes could not be saved.\nSaving failed: the disk is full. If "
                  "you quit now, the changes made since the last successful save are lost.");
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(context.hasUnsavedChanges());
    }
    {
        AnswerBoxes boxes({{QStringLiteral("Try Again")},
                           {QStringLiteral("Try Again"), [&disk] { disk.inject(FaultyDisk::Fault::none); }}});
        EXPECT_TRUE(window->close());
        EXPECT_EQ(boxes.texts.size(), 2);
        EXPECT_FALSE(context.hasUnsavedChanges());
    }
    window = new MainWindow(env.services());
    window->show();
    disk.inject(FaultyDisk::Fault::writeError);
    change(QStringLiteral("Bea"));
    {
        AnswerBoxes boxes({{QStringLiteral("Quit Without Saving")}});
        EXPECT_TRUE(window->close());
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].contains("Saving failed: the disk reported an error."));
        EXPECT_TRUE(context.hasUnsavedChanges());
    }
    disk.inject(FaultyDisk::Fault::none);
}

// Only the last window saves on closing: another one closes at once, its changes shown in the rest.
TEST(MainWindowTest, ClosingOneOfSeveralWindowsAsksNothing) {
    FaultyDisk disk;
    TestScreenEnvironment env;
    WindowGroup group(env.services());
    MainWindow* first = group.openWindow();
    group.openWindow();
    disk.inject(FaultyDisk::Fault::writeFull);
    env.context().insert(Customer(QUuid(), QStringLiteral("Ann"), {}, {}, {}, {}, {},
                                  PreferredContactMethod::email, CustomerType::other, {},
                                  QDateTime::currentDateTimeUtc()));
    AnswerBoxes boxes({});
    EXPECT_TRUE(first->close());
    EXPECT_TRUE(boxes.texts.isEmpty());
    disk.inject(FaultyDisk::Fault::none);
}

// What the owner typed last, not yet written into its record when the window closes, is written and
// saved before the window goes.
TEST(MainWindowTest, ClosingWritesAndSavesWhatWasTypedLast) {
    TestScreenEnvironment env;
    ModelContext& context = env.context();
    AIProjectIdea* idea = IdeaActions::createQuickIdea(context, QStringLiteral("Porch sign"), systemClock());
    QPointer<MainWindow> window = new MainWindow(env.services());
    window->rootView()->setSelectedSection(AppSection::ideas);
    window->show();
    ASSERT_TRUE(context.save());
    auto* field = window->findChild<QPlainTextEdit*>(QStringLiteral("ideaResponseWorkspace"));
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, "Ship Friday");
    EXPECT_TRUE(window->close());
    EXPECT_EQ(idea->responseWorkspace, "Ship Friday");
    EXPECT_FALSE(context.hasUnsavedChanges());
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
    EXPECT_TRUE(box.text().endsWith("\n\nNothing was changed. Tallowmere will now quit."))
        << box.text().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
}

// Where there was no store, the opening makes a new, empty one; when the disk fails right after, the
// owner is told that it was made.
TEST(StoreOpeningTest, AFailureAfterANewStoreWasMadeSaysSo) {
    QTemporaryDir folder;
    const QString store = folder.filePath("default.store");
    {
        const FailingLook everyLookAfterTheFirst(store, EIO, 1);
        NextMessageBox box;
        EXPECT_EQ(openStoreOrExplain(folder.path()), nullptr);
        ASSERT_TRUE(box.shown());
        EXPECT_TRUE(box.text().contains(store)) << box.text().toStdString();
        EXPECT_TRUE(box.text().endsWith("\n\nA new, empty store was made; nothing else was changed. "
                                        "Tallowmere will now quit."))
            << box.text().toStdString();
    }
    EXPECT_NE(openStoreOrExplain(folder.path()), nullptr);
}

} // namespace
} // namespace tallowmere
