#pragma once

#include "app/SystemDesktop.h"
#include "platform/FileManager.h"
#include "views/ScreenEnvironment.h"

#include <QList>
#include <QPointer>

namespace tallowmere {

class MainWindow;

// The application: carries legacy data over, then opens the main window. Every window shares
// the same environment.
class TallowmereApp {
public:
    TallowmereApp();
    ~TallowmereApp();
    TallowmereApp(const TallowmereApp&) = delete;
    TallowmereApp& operator=(const TallowmereApp&) = delete;

    // Runs the start-up migration and opens the first window. False when the application cannot
    // start; the owner has then been told why.
    bool start();
    // Opens another window on the same data, starting on the dashboard.
    MainWindow* openWindow();

private:
    void runStartupMigration();

    FileManager m_fileManager;
    SystemDesktop m_desktop;
    ScreenEnvironment m_environment{m_desktop.desktop()};
    QList<QPointer<MainWindow>> m_windows;
};

} // namespace tallowmere
