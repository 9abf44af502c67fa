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

    // Asks the owner for a parent folder (made, with its missing parents, when it is not there), creates a
    // package folder in it under a name not yet taken (the package's folder name, or "Cricut-Handoff" when
    // it is blank, then with "-2", "-3", …), writes every file as UTF-8, puts the read-me on the clipboard,
    // reveals the folder and brings Cricut Design Space forward or starts it. A folder name too long for
    // the file system is shortened at the end of its title, whole characters at a time, keeping
    // "-Cricut-Handoff".
    //
    // The files are written into a hidden unfinished folder that gets the package's name only once every
    // file and folder is synced to the disk, so a package folder is whole or absent, even when the
    // application ends part way; such an unfinished folder left by an earlier run goes with the next
    // handoff into the same parent folder and never takes a number.
    //
    // Throws UserCancelledError when the owner cancels the folder dialog (nothing is written), and
    // UserFacingError naming the path and the reason when a folder or file cannot be made or the parent
    // folder cannot be searched. A handoff that fails part way removes what it wrote and the folders it
    // made for the chosen path, so older packages stay as they were and a later try takes the same name;
    // the clipboard, the reveal and Design Space are then skipped. A file whose path is absolute, climbs
    // out of the package folder or leads through a link is refused the same way. A package folder that
    // has its name is never removed: when the chosen folder (synced as chosen, through a link as well)
    // cannot then be synced to the disk, UserFacingError says so and where the package is, and the
    // clipboard, the reveal and Design Space are skipped.
    static CricutHandoffResult exportPackage(const CricutHandoffPackage& package, Desktop& desktop,
                                             QWidget* parent = nullptr);
};

} // namespace tallowmere
