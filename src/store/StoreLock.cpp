#include "store/StoreLock.h"

#include "store/StoreError.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tallowmere {

namespace {

using Kind = StoreError::Kind;

// QLockFile does not say why it could not make or write its file, but the system's reason is still in
// errno when it returns; 0 when it left none.
bool tryLock(QLockFile& lock, int& systemError) {
    errno = 0;
    const bool locked = lock.tryLock(0);
    systemError = locked ? 0 : errno;
    return locked;
}

// Writing a lock file by hand gives the system's reason where QLockFile left none in errno; 0 when that
// works after all.
int lockWriteError(const QString& lockPath) {
    const QByteArray path = QFile::encodeName(lockPath);
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) {
        return errno;
    }
    const QByteArray contents(64, '\n');
    const ssize_t written = ::write(file, contents.constData(), size_t(contents.size()));
    const int error = written < 0 ? errno : written < contents.size() ? ENOSPC : 0;
    ::close(file);
    ::unlink(path.constData());
    return error;
}

[[noreturn]] void throwWriteFailure(const QString& storePath, const QString& lockPath, int systemError) {
    const int error = systemError ? systemError : lockWriteError(lockPath);
    const QString detail = QStringLiteral("its lock file “%1” cannot be written: %2")
                               .arg(lockPath, error ? QString::fromLocal8Bit(std::strerror(error))
                                                    : QStringLiteral("the reason is unknown"));
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        throw StoreError(Kind::diskFull, storePath, detail);
    case EIO:
        throw StoreError(Kind::diskError, storePath, detail);
    case EACCES:
    case EPERM:
    case EROFS:
        throw StoreError(Kind::readOnly, storePath, detail);
    default:
        throw StoreError(Kind::other, storePath, detail);
    }
}

// A copy of the application that starts creates its lock file empty, locks it and writes its process
// into it, then holds that lock while it runs. An empty lock file nobody holds was left by a start
// killed in between: it is taken away at once rather than after the lock file's 30 s of staleness.
bool removeAbandonedEmptyLock(QLockFile& lock, const QFileInfo& info) {
    return info.isFile() && !info.isSymLink() && info.size() == 0 && lock.removeStaleLockFile();
}

} // namespace

QString lockFilePath(const QString& storePath) {
    return storePath + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> lockStore(const QString& storePath) {
    const QString lockPath = lockFilePath(storePath);
    auto lock = std::make_unique<QLockFile>(lockPath);
    int systemError = 0;
    if (tryLock(*lock, systemError) ||
        (removeAbandonedEmptyLock(*lock, QFileInfo(lockPath)) && tryLock(*lock, systemError))) {
        return lock;
    }
    const QFileInfo info(lockPath);
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        const QString what = info.isSymLink() ? QStringLiteral("a symbolic link")
                             : info.isDir()   ? QStringLiteral("a folder")
                                              : QStringLiteral("not a regular file");
        throw StoreError(Kind::lockFileInTheWay, storePath, QStringLiteral("“%1” is %2").arg(lockPath, what));
    }
    switch (lock->error()) {
    case QLockFile::LockFailedError:
        if (info.exists() && info.ownerId() != ::geteuid()) {
            const QString owner = info.owner().isEmpty() ? QString::number(info.ownerId()) : info.owner();
            throw StoreError(Kind::lockFileOfAnotherUser, storePath,
                             QStringLiteral("“%1” belongs to the user “%2”").arg(lockPath, owner));
        }
        throw StoreError(Kind::locked, storePath);
    case QLockFile::PermissionError:
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    throwWriteFailure(storePath, lockPath, systemError);
}

} // namespace tallowmere
