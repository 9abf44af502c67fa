#pragma once

#include "views/ScreenEnvironment.h"

#include <QList>
#include <QPointer>

namespace tallowmere {

class MainWindow;

// The application's main windows. All share the same services, so a change made in one window
// shows in every other; each window has its own section selection.
class WindowGroup {
public:
    explicit WindowGroup(SharedServices services) : m_services(services) {}
    ~WindowGroup();
    WindowGroup(const WindowGroup&) = delete;
    WindowGroup& operator=(const WindowGroup&) = delete;

    // Opens and shows a new window on the dashboard.
    MainWindow* openWindow();
    QList<MainWindow*> windows() const;

private:
    SharedServices m_services;
    QList<QPointer<MainWindow>> m_windows;
};

} // namespace tallowmere
