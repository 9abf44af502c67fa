#include "platform/FileManager.h"

#include "platform/MakeFolder.h"
#include "platform/RenameWithoutReplacing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

void copyFile(const QString& source, const QString& destination) {
    QFile file(source);
    if (!file.copy(destination))
        throw FileSystemError(QStringLiteral("Could not copy \"%1\" to \"%2\": %3")
                                  .arg(source, destination, file.errorString()));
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

} // namespace tallowmere
