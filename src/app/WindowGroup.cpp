/*
 * Creates main windows over one set of shared services and tracks them through guarded pointers,
 * which become null when a window is deleted elsewhere.
 */
#include "app/WindowGroup.h"

#include "app/MainWindow.h"

namespace tallowmere {

WindowGroup::~WindowGroup() {
    for (const QPointer<MainWindow>& window : m_windows)
        delete window.data();
}

MainWindow* WindowGroup::openWindow() {
    auto* window = new MainWindow(m_services);
    QObject::connect(window, &MainWindow::newWindowRequested, window, [this] { openWindow(); });
    // Drops the entries of windows already deleted, so the list does not keep growing.
    m_windows.removeAll(nullptr);
    m_windows.append(window);
    window->show();
    return window;
}

QList<MainWindow*> WindowGroup::windows() const {
    QList<MainWindow*> open;
    for (const QPointer<MainWindow>& window : m_windows) {
        if (!window.isNull())
            open.append(window.data());
    }
    return open;
}

} // namespace tallowmere
