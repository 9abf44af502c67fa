#include "store/StoreFileCheck.h"

#include "core/SystemReason.h"
#include "store/StoreError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>

#include <sys/stat.h>

namespace tallowmere {

namespace {

using Kind = StoreError::Kind;

// The database header and the start of the first page, whose b-tree lists the tables.
constexpr qint64 headerSize = 100;
constexpr qint64 readSize = headerSize + 5;
// A write-ahead log header; anything longer holds pages.
constexpr qint64 logHeaderSize = 32;

quint32 bigEndian32(const QByteArray& bytes, int offset) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | quint8(bytes[offset + i]);
    }
    return value;
}

QByteArray readStart(const QString& path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw StoreError(Kind::readOnly, path,
                         QStringLiteral("it cannot be read: %1").arg(file.errorString()));
    }
    const QByteArray start = file.read(size);
    if (file.error() != QFile::NoError) {
        throw StoreError(Kind::diskError, path,
                         QStringLiteral("it cannot be read: %1").arg(file.errorString()));
    }
    return start;
}

// What one look at the item at `path` finds, a symbolic link itself rather than what it points to; nothing
// where no item has that name. A look that fails otherwise, as on a failing disk, refuses the store at
// `storePath`: nothing can be told of an item that cannot be looked at. `item` names it in the refusal.
std::optional<struct stat> lookAt(const QString& path, const QString& storePath, const QString& item) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0)
        return status;
    const int error = errno;
    if (error == ENOENT)
        return std::nullopt;
    throw StoreError(error == EIO ? Kind::diskError : Kind::other, storePath,
                     QStringLiteral("%1 cannot be looked at: %2").arg(item, systemReason(error)));
}

// True when the log beside the store holds pages. A log that is not a write-ahead log at all is
// refused: SQLite would silently throw it away, with whatever it held.
bool checkLog(const QString& storePath) {
    const QString logPath = storePath + QStringLiteral("-wal");
    const QString logName = QFileInfo(logPath).fileName();
    const std::optional<struct stat> log =
        lookAt(logPath, storePath, QStringLiteral("its write-ahead log “%1”").arg(logName));
    if (!log)
        return false;
    if (!S_ISREG(log->st_mode))
        throw StoreError(Kind::corrupt, storePath,
                         QStringLiteral("“%1” is not a write-ahead log").arg(logName));
    if (log->st_size == 0)
        return false;
    const QByteArray start = readStart(logPath, 8);
    const quint32 magic = start.size() == 8 ? bigEndian32(start, 0) : 0;
    const bool isLog = (magic == 0x377f0682 || magic == 0x377f0683) && bigEndian32(start, 4) == 3007000;
    if (!isLog) {
        throw StoreError(Kind::corrupt, storePath,
                         QStringLiteral("its write-ahead log “%1” is damaged").arg(logName));
    }
    return log->st_size > logHeaderSize;
}

} // namespace

StoreFileState checkStoreFile(const QString& path, StoreIdentity identity) {
    const std::optional<struct stat> status = lookAt(path, path, QStringLiteral("it"));
    if (!status)
        return StoreFileState::missing;
    if (S_ISLNK(status->st_mode))
        throw StoreError(Kind::symbolicLink, path);
    if (S_ISDIR(status->st_mode))
        throw StoreError(Kind::notADatabase, path, QStringLiteral("it is a folder"));
    if (!S_ISREG(status->st_mode))
        throw StoreError(Kind::notADatabase, path, QStringLiteral("it is not a regular file"));
    // A store always holds at least its header: an empty file is what is left of one that was lost.
    if (status->st_size == 0)
        throw StoreError(Kind::corrupt, path, QStringLiteral("the file is empty"));
    const QByteArray start = readStart(path, readSize);
    if (start.size() < headerSize || !start.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
        throw StoreError(Kind::notADatabase, path);
    }
    const bool logHoldsPages = checkLog(path);
    const auto applicationId = qint32(bigEndian32(start, 68));
    const auto version = qint32(bigEndian32(start, 60));
    // The first page is a leaf without cells when the database has no table, index or view.
    const bool empty =
        start.size() == readSize && quint8(start[100]) == 0x0d && start[103] == 0 && start[104] == 0;
    // A store is stamped in the transaction that makes its tables, so an empty file without an id may
    // be ours with everything still in its log; SQLite then reads the id from there.
    if (applicationId == 0 && empty && logHoldsPages) {
        return StoreFileState::logHoldsPages;
    }
    if (applicationId != identity.applicationId && (applicationId != 0 || !empty)) {
        throw StoreError(Kind::notADatabase, path);
    }
    if (version > identity.formatVersion) {
        throw StoreError(Kind::newerSchema, path);
    }
    return logHoldsPages ? StoreFileState::logHoldsPages : StoreFileState::checked;
}

} // namespace tallowmere
