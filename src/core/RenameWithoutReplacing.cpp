#include "core/RenameWithoutReplacing.h"

#include "core/SystemReason.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallowmere {

namespace {

// ENOSYS: a kernel without it; EPERM: a sandbox that forbids it; EINVAL: a file system without the flag.
bool refusingToReplaceIsUnavailable(int errorNumber) {
    return errorNumber == ENOSYS || errorNumber == EPERM || errorNumber == EINVAL;
}

// EPERM: a folder, or a file system without links; EOPNOTSUPP: one that says so.
bool linkingIsUnavailable(int errorNumber) {
    return errorNumber == EPERM || errorNumber == EOPNOTSUPP;
}

// A file linked under its new name loses its old one; where it cannot, it loses the new one again.
std::optional<QString> unlinkOldName(const char* from, const char* to) {
    if (::unlink(from) == 0)
        return std::nullopt;
    const int error = errno;
    ::unlink(to);
    return systemReason(error);
}

// Renames once a look has found nothing at `to`.
std::optional<QString> lookThenRename(const char* from, const char* to) {
    struct stat existing {};
    if (::lstat(to, &existing) == 0)
        return systemReason(EEXIST);
    if (errno != ENOENT)
        return systemReason(errno);
    if (::rename(from, to) != 0)
        return systemReason(errno);
    return std::nullopt;
}

} // namespace

std::optional<QString> renameWithoutReplacing(const QString& source, const QString& destination) {
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(destination);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return std::nullopt;
    if (!refusingToReplaceIsUnavailable(errno))
        return systemReason(errno);
    if (::link(from.constData(), to.constData()) == 0)
        return unlinkOldName(from.constData(), to.constData());
    if (!linkingIsUnavailable(errno))
        return systemReason(errno);
    return lookThenRename(from.constData(), to.constData());
}

} // namespace tallowmere
