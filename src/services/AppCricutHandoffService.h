#pragma once

#include "platform/Desktop.h"
#include "services/CricutHandoffPackage.h"

#include <QString>

class QWidget;

namespace tallowmere {

struct CricutHandoffResult {
    // The package folder that was created.
    QString folderPath;
    // Whether Cricut Design Space was brought forward or started.
    bool openedDesignSpace = false;
};

// Puts a Cricut handoff package on disk and hands over to Cricut Design Space.
struct AppCricutHandoffService {
    static const QString designSpaceIdentifier;
    static const QString designSpaceFallbackPath;

    // Asks the owner for a parent folder, creates a package folder in it under a name not yet taken
    // (the package's folder name, or "Cricut-Handoff" when it is blank, then with "-2", "-3", …),
    // writes every file atomically as UTF-8, puts the read-me on the clipboard, reveals the folder and
    // brings Cricut Design Space forward or starts it. A folder name too long for the file system is
    // shortened at the end of its title, whole characters at a time, keeping "-Cricut-Handoff".
    //
    // Throws UserCancelledError when the owner cancels the folder dialog (nothing is written), and
    // UserFacingError naming the path and the reason when a folder or file cannot be made or the parent
    // folder cannot be searched. A handoff that fails part way removes the package folder and every file
    // it wrote, so older packages stay as they were and a later try takes the same name; a file not
    // written whole never appears under its name, and the clipboard, the reveal and Design Space are
    // skipped. A file whose path is absolute, climbs out of the package folder or leads through a link
    // is refused the same way.
    static CricutHandoffResult exportPackage(const CricutHandoffPackage& package, Desktop& desktop,
                                             QWidget* parent = nullptr);
};

} // namespace tallowmere
