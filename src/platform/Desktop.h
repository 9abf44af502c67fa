#pragma once

#include "platform/ApplicationLauncher.h"
#include "platform/Clipboard.h"
#include "platform/FileBrowser.h"
#include "platform/FolderChooser.h"
#include "platform/Printer.h"
#include "platform/SaveDialog.h"

namespace tallowmere {

// Everything a screen asks of the desktop. The application hands in the real services,
// tests hand in fakes (tests/platform/FakeDesktop.h).
struct Desktop {
    SaveDialog& saveDialog;
    FolderChooser& folderChooser;
    Clipboard& clipboard;
    FileBrowser& fileBrowser;
    ApplicationLauncher& applicationLauncher;
    Printer& printer;
};

} // namespace tallowmere
