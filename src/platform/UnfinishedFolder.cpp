/*
 * Makes a hidden, randomly named working folder, holds a lock on it while it is filled, syncs its
 * contents and itself, then renames it into place without replacing anything. The constructor
 * creates and locks it, finish moves it to its final name, and the destructor deletes it unless
 * finish renamed it. removeLeftovers deletes hidden folders of the same form whose lock nobody
 * holds, that is, ones left by a run that ended part way.
 */
#include "platform/UnfinishedFolder.h"

#include "core/RenameWithoutReplacing.h"
#include "core/SystemReason.h"
#include "platform/SyncToDisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallowmere {

namespace {

const QString namePrefix = QStringLiteral(".Tallowmere-unfinished-");
constexpr qsizetype randomDigits = 8;

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Only the prefix followed by exactly eight lowercase hex digits counts, such as
// ".Tallowmere-unfinished-00a3f9c1"; uppercase digits or another length are left alone.
bool isUnfinishedName(const QString& name) {
    if (!name.startsWith(namePrefix) || name.size() != namePrefix.size() + randomDigits)
        return false;
    for (const QChar c : QStringView(name).sliced(namePrefix.size())) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

QString newName() {
    // The 32-bit random value is written in lowercase hex and padded to eight digits, so 0xa3f9c1
    // becomes "00a3f9c1" and always passes isUnfinishedName.
    return namePrefix +
           QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(randomDigits, u'0');
}

// Never through a link at `path` itself: the folders opened so are the handoff's own, or found in a
// folder to be removed.
int openFolder(const QString& path) {
    // With O_NOFOLLOW a link at `path` makes open fail, so it returns -1 instead of a descriptor
    // for the link's target.
    return ::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

std::optional<QString> syncFoldersInside(const QString& path) {
    // Walks hidden folders too, at every depth; each is synced and closed in turn, and the first
    // failure stops the walk.
    QDirIterator it(path, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (const std::optional<QString> failure = syncAndClose(openFolder(it.next())))
            return failure;
    }
    return std::nullopt;
}

} // namespace

UnfinishedFolder::UnfinishedFolder(const QString& parent) {
    // Only a name that is already taken is tried again with a fresh random name; any other mkdir
    // failure ends construction.
    for (;;) {
        const QString path = QDir(parent).filePath(newName());
        if (::mkdir(encoded(path).constData(), 0777) == 0) {
            m_path = path;
            break;
        }
        if (errno != EEXIST) {
            m_failure = systemReason(errno);
            return;
        }
    }
    // The descriptor stays open for the object's whole life: it carries the lock and is synced
    // again in finish.
    m_lock = openFolder(m_path);
    if (m_lock < 0) {
        m_failure = systemReason(errno);
        ::rmdir(encoded(m_path).constData());
        return;
    }
    // A file system without locks (some network shares) leaves it unlocked; removeLeftovers cannot lock
    // it there either, so it is left alone all the same.
    ::flock(m_lock, LOCK_EX | LOCK_NB);
}

UnfinishedFolder::~UnfinishedFolder() {
    // A negative m_lock means construction failed and any folder it made is already gone.
    if (m_lock < 0)
        return;
    // Only a folder that never got its name is deleted; a finished one lives on at `destination`.
    if (!m_hasItsName) {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(m_path.toStdU16String()), ignored);
    }
    ::close(m_lock);
}

std::optional<QString> UnfinishedFolder::finish(const QString& destination) {
    // Contents first, then the folder itself, then the rename, so the real name appears only once
    // everything under it is on disk.
    if (const std::optional<QString> failure = syncFoldersInside(m_path))
        return failure;
    if (const std::optional<QString> failure = syncToDisk(m_lock))
        return failure;
    if (const std::optional<QString> failure = renameWithoutReplacing(m_path, destination))
        return failure;
    // Updating m_path makes path() report the new name, and m_hasItsName stops the destructor from
    // deleting it.
    m_path = destination;
    m_hasItsName = true;
    // The folder that holds it is synced as it was given, through a link as well.
    if (const std::optional<QString> failure = syncFolder(QFileInfo(destination).path()))
        return failure;
    return std::nullopt;
}

void UnfinishedFolder::removeLeftovers(const QString& parent) {
    // The glob narrows the list and skips links; isUnfinishedName then checks the exact form.
    const QStringList names = QDir(parent).entryList(
        {namePrefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (!isUnfinishedName(name))
            continue;
        const QString path = QDir(parent).filePath(name);
        const int folder = openFolder(path);
        if (folder < 0)
            continue;
        // LOCK_NB fails at once while a live UnfinishedFolder still holds the lock, so a folder
        // being filled is skipped; success means no one holds it any more.
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::path(path.toStdU16String()), ignored);
        }
        ::close(folder);
    }
}

} // namespace tallowmere
