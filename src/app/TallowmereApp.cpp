#include "app/TallowmereApp.h"

#include "app/LastSave.h"
#include "app/MainWindow.h"
#include "app/StartupNotice.h"
#include "app/StoreOpening.h"
#include "services/BundleIdentityMigrationService.h"

#include <QApplication>

namespace tallowmere {

TallowmereApp::TallowmereApp(FileManager& fileManager, QSettings& userDefaults)
    : m_fileManager(fileManager), m_userDefaults(userDefaults) {
    // A signal never leaves the application running: one that comes while the owner is asked what to
    // do about a failed last save answers that the application quits without saving.
    QObject::connect(&m_quitSignals, &QuitSignals::quitRequested, qApp, [] {
        if (!quitWithoutSavingIfAsked())
            QApplication::closeAllWindows();
    });
}

// The windows go before the store they use.
TallowmereApp::~TallowmereApp() {
    m_windows.reset();
}

bool TallowmereApp::start() {
    // Legacy store files must be in place before the store opens.
    BundleIdentityMigrationService migration(m_fileManager, m_userDefaults);
    migration.prepareMigrationIfNeeded();
    const QString& migrationNotice = migration.ownerNotice();
    if (migration.storeStaysClosed()) {
        explainStartFailure(migrationNotice);
        return false;
    }
    // The window opens while the records are read; a store found damaged on the way ends the run.
    m_container = openStoreOrExplain(
        m_fileManager.applicationSupportDirectory(), BackgroundLoad{}, [] { QCoreApplication::exit(1); },
        migrationNotice);
    if (!m_container)
        return false;
    m_windows = std::make_unique<WindowGroup>(
        SharedServices{m_container->mainContext(), m_desktop.desktop(), systemClock()});
    MainWindow* window = m_windows->openWindow();
    if (!migrationNotice.isEmpty())
        showStartupNotice(window, migrationNotice);
    return true;
}

} // namespace tallowmere
