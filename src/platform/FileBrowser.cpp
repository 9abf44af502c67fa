/*
 * Shows a folder by handing its local file URL to the desktop to open.
 */
#include "platform/FileBrowser.h"

#include <QDesktopServices>
#include <QUrl>

namespace tallowmere {

void SystemFileBrowser::revealFolder(const QString& folder) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace tallowmere
