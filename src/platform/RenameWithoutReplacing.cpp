#include "platform/RenameWithoutReplacing.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

namespace tallowmere {

namespace {

QString reason(int errorNumber) {
    return QString::fromStdString(std::generic_category().message(errorNumber));
}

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
        return reason(errno);
    struct stat existing {};
    if (::lstat(to.constData(), &existing) == 0)
        return reason(EEXIST);
    if (::rename(from.constData(), to.constData()) != 0)
        return reason(errno);
    return std::nullopt;
}

} // namespace tallowmere
