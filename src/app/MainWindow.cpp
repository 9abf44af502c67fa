/*
 * Builds a main window whose content stacks the save-failure banner above the root view, sets up
 * the File menu, and sizes the window to fit its screen. On close, pending typing is written into
 * the records first. When no other visible MainWindow remains, the close then goes through
 * saveBeforeLastWindowCloses, and the close is ignored when that returns false.
 */
#include "app/MainWindow.h"

#include "app/LastSave.h"
#include "app/SaveFailureBanner.h"
#include "views/RootView.h"
#include "views/TypingPause.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace tallowmere {

MainWindow::MainWindow(SharedServices services, QWidget* parent)
    : QMainWindow(parent), m_context(services.modelContext) {
    TypingPause::watchActions();
    // The window deletes itself once a close is accepted. The child widgets, parented to it, go
    // with it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_saveFailureBanner = new SaveFailureBanner(services.modelContext, content);
    m_rootView = new RootView(services, content);
    layout->addWidget(m_saveFailureBanner);
    // Stretch 1 gives all extra height to the root view, while the banner keeps its own height.
    layout->addWidget(m_rootView, 1);
    setCentralWidget(content);
    setWindowTitle(m_rootView->title());
    // The window title follows every title change of the root view.
    connect(m_rootView, &RootView::titleChanged, this, &QMainWindow::setWindowTitle);

    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* newWindow = fileMenu->addAction(QStringLiteral("New Window"));
    newWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    connect(newWindow, &QAction::triggered, this, &MainWindow::newWindowRequested);
    QAction* closeWindow = fileMenu->addAction(QStringLiteral("Close Window"));
    closeWindow->setShortcut(QKeySequence::Close);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    fileMenu->addSeparator();
    QAction* quit = fileMenu->addAction(QStringLiteral("Quit"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    // closeAllWindows sends each window a close event and stops at the first one that ignores it.
    // So when the last window's save is refused, the application keeps running.
    connect(quit, &QAction::triggered, qApp, &QApplication::closeAllWindows);

    // The default size, within the screen it opens on as far as the smallest size of its content allows.
    const QSize preferred(RootView::sidebarDefaultWidth + RootView::detailDefaultWidth + 20,
                          RootView::detailMinimumHeight + 140);
    // When screen() is null, the preferred size is used as it is. boundedTo takes the smaller
    // value per dimension, so a preferred 1200×900 on an available 1440×800 becomes 1200×800.
    const QSize available = screen() ? screen()->availableGeometry().size() : preferred;
    resize(preferred.boundedTo(available));
}

bool MainWindow::isLastOpenWindow() const {
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Only visible MainWindows other than this one count. Dialogs, other top-level widgets and
    // hidden windows do not keep this window from being the last.
    return std::none_of(windows.begin(), windows.end(), [this](QWidget* window) {
        return window != this && qobject_cast<MainWindow*>(window) && window->isVisible();
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // What the owner typed last goes into the records before they are saved.
    TypingPause::writeAllNow();
    // The check is short-circuited, so windows that are not the last close without a save.
    if (isLastOpenWindow() && !saveBeforeLastWindowCloses(m_context, this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace tallowmere
