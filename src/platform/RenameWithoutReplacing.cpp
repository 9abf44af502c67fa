#include "platform/RenameWithoutReplacing.h"

#include "platform/SystemReason.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

namespace tallowmere {

namespace {

// ENOSYS: a kernel without it; EPERM: a sandbox that forbids it; EINVAL: a file system without the flag.
bool refusingToReplaceIsUnavailable(int errorNumber) {
    return errorNumber == ENOSYS || errorNumber == EPERM || errorNumber == EINVAL;
}

} // namespace

std::optional<QString> renameWithoutReplacing(const QString& source, const QString& destination) {
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(destination);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return std::nullopt;
    if (!refusingToReplaceIsUnavailable(errno))
        return systemReason(errno);
    struct stat existing {};
    if (::lstat(to.constData(), &existing) == 0)
        return systemReason(EEXIST);
    if (::rename(from.constData(), to.constData()) != 0)
        return systemReason(errno);
    return std::nullopt;
}

} // namespace tallowmere
