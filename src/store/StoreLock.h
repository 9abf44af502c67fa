#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace tallowmere {

// Takes the lock file beside the store ("default.store.lock"), which keeps a second process out. Throws
// StoreError saying what stands in the way: another copy of the application, a folder or other item
// where the lock file belongs, a lock file of another user, or a lock file that cannot be written (a
// folder that cannot be written, a full or failing disk), with the system's reason.
std::unique_ptr<QLockFile> lockStore(const QString& storePath);

// The path of the lock file beside the store at `storePath` (or its name, given the store's name).
QString lockFilePath(const QString& storePath);

} // namespace tallowmere
