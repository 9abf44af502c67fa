#include "services/AppCricutHandoffService.h"

#include "core/UserFacingError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace tallowmere {

const QString AppCricutHandoffService::designSpaceIdentifier = QStringLiteral("com.cricut.design");
const QString AppCricutHandoffService::designSpaceFallbackPath =
    QStringLiteral("/Applications/Cricut Design Space.app");

namespace {

std::filesystem::path fileSystemPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Anything at the path, a dangling link included.
bool somethingExists(const QString& path) {
    std::error_code error;
    return std::filesystem::symlink_status(fileSystemPath(path), error).type() !=
           std::filesystem::file_type::not_found;
}

bool isLink(const QString& path) {
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(fileSystemPath(path), error));
}

bool isPlainName(const QString& part) {
    return !part.isEmpty() && part != QStringLiteral(".") && part != QStringLiteral("..") &&
           !part.contains(u'/') && !part.contains(QChar(0));
}

QString uniqueFolderPath(const QString& name, const QString& parentFolder) {
    const QString base = name.trimmed().isEmpty() ? QStringLiteral("Cricut-Handoff") : name;
    if (!isPlainName(base))
        throw UserFacingError(
            QStringLiteral("Could not create the folder %1: it is not a plain folder name.").arg(base));
    const QDir parent(parentFolder);
    QString candidate = parent.filePath(base);
    for (int n = 2; somethingExists(candidate); ++n)
        candidate = parent.filePath(base + u'-' + QString::number(n));
    return candidate;
}

// Makes one folder; an existing folder is fine when `mayExist`, anything else in the way is an error.
void makeFolder(const QString& path, bool mayExist) {
    if (isLink(path))
        throw UserFacingError(
            QStringLiteral("Could not create the folder %1: a link is in the way.").arg(path));
    std::error_code error;
    const bool created = std::filesystem::create_directory(fileSystemPath(path), error);
    if (error)
        throw UserFacingError(QStringLiteral("Could not create the folder %1: %2")
                                  .arg(path, QString::fromStdString(error.message())));
    if (!created && (!mayExist || !QFileInfo(path).isDir()))
        throw UserFacingError(
            QStringLiteral("Could not create the folder %1: something is in the way.").arg(path));
}

// The parts of a file's path below the package folder; refuses absolute paths and parts that are
// empty, "." or "..", so no file can land outside the package folder.
QStringList relativeParts(const QString& relativePath) {
    const QStringList parts = relativePath.split(u'/');
    for (const QString& part : parts) {
        if (!isPlainName(part))
            throw UserFacingError(
                QStringLiteral("Could not write %1: the path leaves the package folder.").arg(relativePath));
    }
    return parts;
}

// Writes one file below the package folder, making its folders on the way; never through a link.
void writePackageFile(const QString& packageFolder, const CricutHandoffFile& file) {
    const QStringList parts = relativeParts(file.relativePath);
    QString path = packageFolder;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += u'/' + parts[i];
        makeFolder(path, true);
    }
    path += u'/' + parts.last();
    if (isLink(path))
        throw UserFacingError(QStringLiteral("Could not write %1: a link is in the way.").arg(path));
    QSaveFile saveFile(path);
    if (!saveFile.open(QIODevice::WriteOnly))
        throw UserFacingError(QStringLiteral("Could not write %1: %2").arg(path, saveFile.errorString()));
    saveFile.write(file.contents.toUtf8());
    if (!saveFile.commit())
        throw UserFacingError(QStringLiteral("Could not write %1: %2").arg(path, saveFile.errorString()));
}

QString desktopFolder() {
    const QString desktop = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0);
    return QFileInfo(desktop).isDir() ? desktop : QString();
}

bool openDesignSpace(ApplicationLauncher& launcher) {
    if (launcher.activateRunningApplication(AppCricutHandoffService::designSpaceIdentifier))
        return true;
    const std::optional<QString> location = launcher.findApplication(
        AppCricutHandoffService::designSpaceIdentifier, AppCricutHandoffService::designSpaceFallbackPath);
    return location && launcher.openApplication(*location);
}

} // namespace

CricutHandoffResult AppCricutHandoffService::exportPackage(const CricutHandoffPackage& package,
                                                           Desktop& desktop, QWidget* parent) {
    const std::optional<QString> chosen = desktop.folderChooser.chooseFolder(
        parent,
        FolderRequest{.title = QStringLiteral("Choose Cricut Handoff Folder"),
                      .message = QStringLiteral("Choose where Tallowmere should create the Cricut handoff "
                                                "package."),
                      .confirmButtonText = QStringLiteral("Create Handoff"),
                      .startFolder = desktopFolder()});
    if (!chosen || chosen->isEmpty())
        throw UserCancelledError();

    const QString parentFolder = QDir::cleanPath(QDir(*chosen).absolutePath());
    if (!QDir().mkpath(parentFolder))
        throw UserFacingError(QStringLiteral("Could not create the folder %1.").arg(parentFolder));
    const QString packageFolder = uniqueFolderPath(package.folderName, parentFolder);
    makeFolder(packageFolder, false);
    for (const CricutHandoffFile& file : package.files)
        writePackageFile(packageFolder, file);

    desktop.clipboard.setText(package.uploadInstructions);
    desktop.fileBrowser.revealFolder(packageFolder);
    return CricutHandoffResult{packageFolder, openDesignSpace(desktop.applicationLauncher)};
}

} // namespace tallowmere
