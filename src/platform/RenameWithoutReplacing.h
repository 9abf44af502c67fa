#pragma once

#include <QString>

#include <optional>

namespace tallowmere {

// Gives the file or folder at `source` the name `destination`, in one step and never over anything that is
// already there. Where the system cannot refuse to replace in the same step (an older kernel, a sandbox, a
// file system that does not offer it), it looks first, then renames. Returns why not, in the system's
// words, or nothing when it was renamed.
std::optional<QString> renameWithoutReplacing(const QString& source, const QString& destination);

} // namespace tallowmere
