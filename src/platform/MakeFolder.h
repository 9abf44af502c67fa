#pragma once

#include <QString>

#include <optional>

namespace tallowmere {

// Makes the folder at `path` with every missing folder above it. Returns why it could not, in the
// system's words ("Not a directory", "No space left on device"), or nothing when the folder is there.
std::optional<QString> makeFolderWithParents(const QString& path);

} // namespace tallowmere
