#include "app/TallowmereApp.h"

#include "app/MainWindow.h"
#include "services/BundleIdentityMigrationService.h"

#include <QSettings>

namespace tallowmere {

TallowmereApp::TallowmereApp() = default;

TallowmereApp::~TallowmereApp() {
    for (const QPointer<MainWindow>& window : m_windows)
        delete window.data();
}

bool TallowmereApp::start() {
    runStartupMigration();
    openWindow();
    return true;
}

MainWindow* TallowmereApp::openWindow() {
    auto* window = new MainWindow(m_environment);
    QObject::connect(window, &MainWindow::newWindowRequested, window, [this] { openWindow(); });
    m_windows.removeAll(nullptr);
    m_windows.append(window);
    window->show();
    return window;
}

void TallowmereApp::runStartupMigration() {
    QSettings userDefaults;
    BundleIdentityMigrationService migration(m_fileManager, userDefaults);
    migration.prepareMigrationIfNeeded();
}

} // namespace tallowmere
