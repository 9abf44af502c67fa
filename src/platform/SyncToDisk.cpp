/*
 * Wraps fsync for an open file or folder, counting EINVAL as synced, and closes descriptors it is
 * handed or opens itself.
 */
#include "platform/SyncToDisk.h"

#include "core/SystemReason.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace tallowmere {

// EINVAL: a file system that cannot sync at all.
std::optional<QString> syncToDisk(int fileDescriptor) {
    if (::fsync(fileDescriptor) != 0 && errno != EINVAL)
        return systemReason(errno);
    return std::nullopt;
}

std::optional<QString> syncAndClose(int fileDescriptor) {
    // A negative descriptor means open() failed, so errno still holds open's reason and nothing is
    // synced or closed.
    if (fileDescriptor < 0)
        return systemReason(errno);
    // Synced before closing, since the descriptor is needed for fsync; the sync's result is the
    // answer.
    const std::optional<QString> failure = syncToDisk(fileDescriptor);
    ::close(fileDescriptor);
    return failure;
}

std::optional<QString> syncFolder(const QString& path) {
    // No O_NOFOLLOW, so a link at `path` is followed to its folder; O_CLOEXEC keeps the descriptor
    // out of child processes.
    return syncAndClose(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

} // namespace tallowmere
