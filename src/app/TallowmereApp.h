#pragma once

#include "app/QuitSignals.h"
#include "app/SystemDesktop.h"
#include "app/WindowGroup.h"
#include "platform/FileManager.h"
#include "store/ModelContainer.h"
#include "views/ScreenEnvironment.h"
#include "views/WheelGuard.h"

#include <QSettings>

#include <memory>

namespace tallowmere {

// The application: carries legacy data over, opens the store in the data folder, then opens the
// first main window while the store reads its records, and tells the owner there when the legacy data
// could not be carried over. While it runs, no picker or number field of any window
// takes the mouse wheel unless it has focus, and a signal that asks it to end (a logout, a shutdown,
// `kill`, Ctrl+C in its terminal) closes its windows as its Quit command does, saving what was typed
// first; a further one while the owner is asked about a failed save quits without saving.
class TallowmereApp {
public:
    // On the file system and with the user-defaults store given.
    TallowmereApp(FileManager& fileManager, QSettings& userDefaults);
    ~TallowmereApp();
    TallowmereApp(const TallowmereApp&) = delete;
    TallowmereApp& operator=(const TallowmereApp&) = delete;

    // False when the start cannot go on: the store cannot be opened, or the legacy store is half in
    // place; the owner has then been told why in a message and the application should quit. When its
    // records turn out to be unreadable later, the owner is told so too and the event loop ends with 1.
    bool start();

private:
    WheelGuard m_wheelGuard;
    QuitSignals m_quitSignals;
    FileManager& m_fileManager;
    QSettings& m_userDefaults;
    SystemDesktop m_desktop;
    std::unique_ptr<ModelContainer> m_container;
    std::unique_ptr<WindowGroup> m_windows;
};

} // namespace tallowmere
