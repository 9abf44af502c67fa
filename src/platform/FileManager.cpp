#include "platform/FileManager.h"

#include "core/RenameWithoutReplacing.h"
#include "core/SystemReason.h"
#include "platform/MakeFolder.h"
#include "platform/SyncToDisk.h"
#include "platform/WriteAll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallowmere {

namespace {

// A copy is written under this name and six letters or digits beside its destination.
const QString copyingPrefix = QStringLiteral(".copying-");
constexpr qsizetype copyingRandomLength = 6;

bool isUnfinishedCopyName(const QString& name) {
    if (!name.startsWith(copyingPrefix) || name.size() != copyingPrefix.size() + copyingRandomLength)
        return false;
    const QStringView random = QStringView(name).sliced(copyingPrefix.size());
    return std::all_of(random.begin(), random.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
}

bool isInside(const QString& path, const QString& folder) {
    return !folder.isEmpty() && (path == folder || path.startsWith(folder + u'/'));
}

// The path a link finally points to, or empty when it leads outside `confinedTo`
// or nowhere.
QString confinedTarget(const QFileInfo& link, const QString& confinedTo) {
    const QString target = link.canonicalFilePath();
    if (target.isEmpty() || !isInside(target, QFileInfo(confinedTo).canonicalFilePath()))
        return {};
    return target;
}

QString copyFailure(const QString& source, const QString& destination, const QString& reason) {
    return QStringLiteral("Could not copy \"%1\" to \"%2\": %3").arg(source, destination, reason);
}

FileSystemError copyError(const QString& source, const QString& destination, const QString& reason) {
    return FileSystemError(copyFailure(source, destination, reason));
}

UnreadableItemError readError(const QString& source, const QString& destination, const QString& reason) {
    return UnreadableItemError(copyFailure(source, destination, reason));
}

// Why the folder at `path` cannot be listed, or nothing when it can.
std::optional<QString> whyFolderCannotBeListed(const QString& path) {
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return systemReason(errno);
    ::close(folder);
    return std::nullopt;
}

// What is at the path, the last link on the way followed when `followLink`, or nothing where nothing is
// there: a name missing, or a file where a folder on the way should be. A look that fails otherwise throws
// `Error`, with the system's reason.
template <class Error> std::optional<struct stat> lookAt(const QString& path, bool followLink = false) {
    const QByteArray encoded = QFile::encodeName(path);
    struct stat status {};
    if ((followLink ? ::stat(encoded.constData(), &status) : ::lstat(encoded.constData(), &status)) == 0)
        return status;
    if (errno == ENOENT || errno == ENOTDIR)
        return std::nullopt;
    throw Error(QStringLiteral("Could not look at \"%1\": %2").arg(path, systemReason(errno)));
}

// The names of the folder's entries but "." and "..", hidden ones included.
QStringList entryNames(const QString& folder) {
    const auto failed = [&](int error) {
        return FileSystemError(
            QStringLiteral("Could not look into \"%1\": %2").arg(folder, systemReason(error)));
    };
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (listing == nullptr)
        throw failed(errno);
    QStringList names;
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        const QString name = QFile::decodeName(entry->d_name);
        if (name != u'.' && name != QStringLiteral(".."))
            names.append(name);
    }
    ::closedir(listing);
    if (error != 0)
        throw failed(error);
    return names;
}

void removeRecursively(const QString& path) {
    const std::optional<struct stat> status = lookAt<FileSystemError>(path);
    if (!status)
        return;
    const bool folder = S_ISDIR(status->st_mode);
    if (folder) {
        for (const QString& name : entryNames(path))
            removeRecursively(path + u'/' + name);
    }
    const QByteArray encoded = QFile::encodeName(path);
    if ((folder ? ::rmdir(encoded.constData()) : ::unlink(encoded.constData())) != 0)
        throw FileSystemError(QStringLiteral("Could not remove \"%1\": %2").arg(path, systemReason(errno)));
}

// A folder that could not be synced after a copy took its name in it, and why.
struct UnsyncedFolder {
    QString folder;
    QString reason;
};

// The copy is made under a hidden name beside the destination, locked while it is written, and given its
// name once whole and on the disk, so a copy cut short never stands there. Every failure before the name
// throws, naming the system's reason; once the copy has its name it stays, and a folder that cannot then
// be synced is returned.
std::optional<UnsyncedFolder> copyFile(const QString& source, const QString& destination) {
    QFile original(source);
    if (!original.open(QIODevice::ReadOnly))
        throw readError(source, destination, original.errorString());
    QTemporaryFile copy(QFileInfo(destination).dir().filePath(copyingPrefix + QStringLiteral("XXXXXX")));
    if (!copy.open())
        throw copyError(source, destination, copy.errorString());
    // A file system without locks leaves it unlocked; removeUnfinishedCopies cannot lock it there either.
    ::flock(copy.handle(), LOCK_EX | LOCK_NB);
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (qint64 count; (count = original.read(block.data(), block.size())) != 0;) {
        if (count < 0)
            throw readError(source, destination, original.errorString());
        if (const std::optional<QString> failure =
                writeAll(copy, QByteArray::fromRawData(block.constData(), count)))
            throw copyError(source, destination, *failure);
    }
    if (!copy.flush())
        throw copyError(source, destination, copy.errorString());
    copy.setPermissions(original.permissions());
    if (const std::optional<QString> failure = syncToDisk(copy.handle()))
        throw copyError(source, destination, *failure);
    if (const std::optional<QString> failure = renameWithoutReplacing(copy.fileName(), destination))
        throw copyError(source, destination, *failure);
    copy.setAutoRemove(false);
    const QString folder = QFileInfo(destination).path();
    if (const std::optional<QString> failure = syncFolder(folder))
        return UnsyncedFolder{folder, *failure};
    return std::nullopt;
}

void makeFolder(const QString& path) {
    if (QFileInfo(path).isDir())
        return;
    if (const std::optional<QString> failure = makeFolderWithParents(path))
        throw FileSystemError(QStringLiteral("Could not create the folder \"%1\": %2").arg(path, *failure));
}

// What a copy left out, and the first folder it could not sync.
struct CopyOutcome {
    QStringList leftOut;
    std::optional<UnsyncedFolder> unsynced;
};

void copyRecursively(const QString& source, const QString& destination, const QString& confinedTo,
                     CopyOutcome& outcome) {
    QFileInfo info(source);
    QString realSource = source;
    if (info.isSymLink()) {
        realSource = confinedTarget(info, confinedTo);
        // Links to folders are left out too: one could lead back into its own parent.
        if (realSource.isEmpty() || QFileInfo(realSource).isDir()) {
            outcome.leftOut.append(source);
            return;
        }
        info = QFileInfo(realSource);
    }
    if (!info.isDir()) {
        std::optional<UnsyncedFolder> unsynced = copyFile(realSource, destination);
        if (!outcome.unsynced)
            outcome.unsynced = std::move(unsynced);
        return;
    }
    if (const std::optional<QString> failure = whyFolderCannotBeListed(realSource))
        throw readError(source, destination, *failure);
    makeFolder(destination);
    const QDir folder(realSource);
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        copyRecursively(folder.filePath(name), destination + u'/' + name, confinedTo, outcome);
}

} // namespace

FileSystemError::FileSystemError(const QString& description)
    : std::runtime_error(description.toStdString()) {}

UnsyncedCopyError::UnsyncedCopyError(const QString& description, QStringList leftOut)
    : FileSystemError(description), m_leftOut(std::move(leftOut)) {}

UnsyncedMoveError::UnsyncedMoveError(const QString& moveFailure, const QString& destination,
                                     const QString& whyNotBack)
    : FileSystemError(
          moveFailure +
          QStringLiteral(". It could not be moved back and is at \"%1\": %2").arg(destination, whyNotBack)),
      m_moveFailure(moveFailure), m_destination(destination) {}

QString FileManager::homeDirectory() const {
    return QDir::homePath();
}

QString FileManager::applicationSupportDirectory() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QStringList FileManager::visibleEntryNames(const QString& folder) const {
    const std::optional<struct stat> status = lookAt<FileSystemError>(folder, true);
    if (!status || !S_ISDIR(status->st_mode))
        return {};
    QStringList names = entryNames(folder);
    names.erase(
        std::remove_if(names.begin(), names.end(), [](const QString& name) { return name.startsWith(u'.'); }),
        names.end());
    return names;
}

bool FileManager::itemExists(const QString& path) const {
    return lookAt<FileSystemError>(path).has_value();
}

bool FileManager::lookForItem(const QString& path) const {
    const std::optional<struct stat> status = lookAt<UnreadableItemError>(path);
    if (!status)
        return false;
    const std::optional<struct stat> target =
        S_ISLNK(status->st_mode) ? lookAt<UnreadableItemError>(path, true) : status;
    if (!target || !S_ISDIR(target->st_mode))
        return true;
    if (const std::optional<QString> failure = whyFolderCannotBeListed(path))
        throw UnreadableItemError(QStringLiteral("Could not look into \"%1\": %2").arg(path, *failure));
    return true;
}

void FileManager::createDirectory(const QString& path) {
    makeFolder(path);
}

QStringList FileManager::copyItem(const QString& source, const QString& destination,
                                  const QString& confinedTo) {
    CopyOutcome outcome;
    copyRecursively(source, destination, confinedTo, outcome);
    if (outcome.unsynced)
        throw UnsyncedCopyError(
            QStringLiteral(
                "Copied \"%1\" to \"%2\", whole, but could not sync the folder \"%3\" to the disk: %4")
                .arg(source, destination, outcome.unsynced->folder, outcome.unsynced->reason),
            std::move(outcome.leftOut));
    return outcome.leftOut;
}

// A move whose folder cannot be synced is taken back, so that a move that fails leaves the item where it
// was; where taking it back fails too, the error says where the item is, and why it stayed there.
void FileManager::moveItem(const QString& source, const QString& destination) {
    const auto failed = [&](const QString& reason) {
        return QStringLiteral("Could not move \"%1\" to \"%2\": %3").arg(source, destination, reason);
    };
    if (const std::optional<QString> failure = renameWithoutReplacing(source, destination))
        throw FileSystemError(failed(*failure));
    const std::optional<QString> unsynced = syncFolder(QFileInfo(destination).path());
    if (!unsynced)
        return;
    if (const std::optional<QString> notBack = renameWithoutReplacing(destination, source))
        throw UnsyncedMoveError(failed(*unsynced), destination, *notBack);
    throw FileSystemError(failed(*unsynced));
}

// Only files of our own hidden name, never links, and only those no copy holds locked.
void FileManager::removeUnfinishedCopies(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList({copyingPrefix + u'*'}, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!isUnfinishedCopyName(name))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int file = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (file < 0)
            continue;
        if (::flock(file, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(file);
    }
}

void FileManager::removeItem(const QString& path) {
    removeRecursively(path);
}

void FileManager::removeEmptyFolder(const QString& path) {
    QDir().rmdir(path);
}

} // namespace tallowmere
