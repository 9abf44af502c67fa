#pragma once

#include "views/ScreenEnvironment.h"

#include <QList>
#include <QPointer>

namespace tallowmere {

class MainWindow;

// The application's main windows. All share one environment, so a change made in one window
// shows in every other; each window has its own section selection.
class WindowGroup {
public:
    explicit WindowGroup(ScreenEnvironment& environment) : m_environment(environment) {}
    ~WindowGroup();
    WindowGroup(const WindowGroup&) = delete;
    WindowGroup& operator=(const WindowGroup&) = delete;

    // Opens and shows a new window on the dashboard.
    MainWindow* openWindow();
    QList<MainWindow*> windows() const;

private:
    ScreenEnvironment& m_environment;
    QList<QPointer<MainWindow>> m_windows;
};

} // namespace tallowmere
