/*
 * Owns one concrete instance of each desktop service alongside a Desktop built over them, and
 * hands callers only that Desktop.
 */
#pragma once

#include "platform/ApplicationLauncher.h"
#include "platform/Clipboard.h"
#include "platform/Desktop.h"
#include "platform/FileBrowser.h"
#include "views/AppPrintService.h"
#include "views/DesktopDialogs.h"

namespace tallowmere {

// The real desktop services, owned by the application for its whole run.
class SystemDesktop {
public:
    Desktop& desktop() { return m_desktop; }

private:
    FileSaveDialog m_saveDialog;
    FileFolderChooser m_folderChooser;
    SystemClipboard m_clipboard;
    SystemFileBrowser m_fileBrowser;
    SystemApplicationLauncher m_applicationLauncher;
    AppPrintService m_printer;
    // Declared after the six services, so it is constructed after them and destroyed before them.
    Desktop m_desktop{m_saveDialog,  m_folderChooser,       m_clipboard,
                      m_fileBrowser, m_applicationLauncher, m_printer};
};

} // namespace tallowmere
