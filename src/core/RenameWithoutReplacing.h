#pragma once

#include <QString>

#include <optional>

namespace tallowmere {

// Gives the file or folder at `source` the name `destination`, never over anything that is already there.
// It renames in one step that refuses to replace; where the system cannot refuse in that step (an older
// kernel, a sandbox, a file system that does not offer it), a file is linked under its new name, which
// never replaces either, and then loses its old one, and a folder (which cannot be linked) is renamed once
// a look has found nothing in its way. A look that fails is a failure, never an answer that nothing is
// there. Returns why not, in the system's words, or nothing when it was renamed; the item keeps its old
// name where it fails.
std::optional<QString> renameWithoutReplacing(const QString& source, const QString& destination);

} // namespace tallowmere
