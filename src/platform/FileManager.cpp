#include "platform/FileManager.h"

#include "platform/MakeFolder.h"
#include "platform/RenameWithoutReplacing.h"
#include "platform/WriteAll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace tallowmere {

namespace {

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

FileSystemError copyError(const QString& source, const QString& destination, const QString& reason) {
    return FileSystemError(
        QStringLiteral("Could not copy \"%1\" to \"%2\": %3").arg(source, destination, reason));
}

// The copy is made under a hidden name beside the destination and given its name once whole, so a copy
// cut short never stands there. Every failure names the system's reason.
void copyFile(const QString& source, const QString& destination) {
    QFile original(source);
    if (!original.open(QIODevice::ReadOnly))
        throw copyError(source, destination, original.errorString());
    QTemporaryFile copy(QFileInfo(destination).dir().filePath(QStringLiteral(".copying-XXXXXX")));
    if (!copy.open())
        throw copyError(source, destination, copy.errorString());
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (qint64 count; (count = original.read(block.data(), block.size())) != 0;) {
        if (count < 0)
            throw copyError(source, destination, original.errorString());
        if (const std::optional<QString> failure =
                writeAll(copy, QByteArray::fromRawData(block.constData(), count)))
            throw copyError(source, destination, *failure);
    }
    if (!copy.flush())
        throw copyError(source, destination, copy.errorString());
    copy.setPermissions(original.permissions());
    if (const std::optional<QString> failure = renameWithoutReplacing(copy.fileName(), destination))
        throw copyError(source, destination, *failure);
    copy.setAutoRemove(false);
}

void makeFolder(const QString& path) {
    if (QFileInfo(path).isDir())
        return;
    if (const std::optional<QString> failure = makeFolderWithParents(path))
        throw FileSystemError(QStringLiteral("Could not create the folder \"%1\": %2").arg(path, *failure));
}

void copyRecursively(const QString& source, const QString& destination, const QString& confinedTo,
                     QStringList& leftOut) {
    QFileInfo info(source);
    QString realSource = source;
    if (info.isSymLink()) {
        realSource = confinedTarget(info, confinedTo);
        // Links to folders are left out too: one could lead back into its own parent.
        if (realSource.isEmpty() || QFileInfo(realSource).isDir()) {
            leftOut.append(source);
            return;
        }
        info = QFileInfo(realSource);
    }
    if (!info.isDir()) {
        copyFile(realSource, destination);
        return;
    }
    makeFolder(destination);
    const QDir folder(realSource);
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        copyRecursively(folder.filePath(name), destination + u'/' + name, confinedTo, leftOut);
}

} // namespace

FileSystemError::FileSystemError(const QString& description)
    : std::runtime_error(description.toStdString()) {}

QString FileManager::homeDirectory() const {
    return QDir::homePath();
}

QString FileManager::applicationSupportDirectory() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QStringList FileManager::visibleEntryNames(const QString& folder) const {
    if (!QFileInfo(folder).isDir())
        return {};
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

bool FileManager::itemExists(const QString& path) const {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

void FileManager::createDirectory(const QString& path) {
    makeFolder(path);
}

QStringList FileManager::copyItem(const QString& source, const QString& destination,
                                  const QString& confinedTo) {
    QStringList leftOut;
    copyRecursively(source, destination, confinedTo, leftOut);
    return leftOut;
}

void FileManager::moveItem(const QString& source, const QString& destination) {
    if (const std::optional<QString> failure = renameWithoutReplacing(source, destination))
        throw FileSystemError(
            QStringLiteral("Could not move \"%1\" to \"%2\": %3").arg(source, destination, *failure));
}

void FileManager::removeItem(const QString& path) {
    QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void FileManager::removeEmptyFolder(const QString& path) {
    QDir().rmdir(path);
}

} // namespace tallowmere
