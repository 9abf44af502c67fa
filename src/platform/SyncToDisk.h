#pragma once

#include <QString>

#include <optional>

namespace tallowmere {

// Makes what was written to the open file or folder reach the disk. A file system that cannot sync at
// all counts as synced: what it holds is as safe as it gets there. Returns why not, in the system's words.
std::optional<QString> syncToDisk(int fileDescriptor);

// Syncs a file or folder as open() gave it, then closes it: -1, with errno saying why, when it could not
// be opened.
std::optional<QString> syncAndClose(int fileDescriptor);

// Syncs the folder at `path`, through a link as well, so that the names last given in it (a file renamed
// into it) outlast a power cut.
std::optional<QString> syncFolder(const QString& path);

} // namespace tallowmere
