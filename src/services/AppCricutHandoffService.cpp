#include "services/AppCricutHandoffService.h"

#include "core/GraphemeText.h"
#include "core/UserFacingError.h"
#include "platform/UnfinishedFolder.h"
#include "platform/WriteAll.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace tallowmere {

const QString AppCricutHandoffService::designSpaceIdentifier = QStringLiteral("com.cricut.design");
const QString AppCricutHandoffService::designSpaceFallbackPath =
    QStringLiteral("/Applications/Cricut Design Space.app");

namespace {

std::filesystem::path fileSystemPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

bool isLink(const QString& path) {
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(fileSystemPath(path), error));
}

bool isPlainName(const QString& part) {
    return !part.isEmpty() && part != QStringLiteral(".") && part != QStringLiteral("..") &&
           !part.contains(u'/') && !part.contains(QChar(0));
}

QString folderError(const QString& path, const QString& reason) {
    return QStringLiteral("Could not create the folder %1: %2").arg(path, reason);
}

QString folderError(const QString& path, const std::error_code& error) {
    return folderError(path, QString::fromLocal8Bit(error.message()));
}

enum class PathState { free, taken, nameTooLong };

// Whether anything is at the path, a dangling link included. An error that hides the answer (a
// folder that cannot be searched, a failing disk) is thrown, naming the path and the reason.
PathState pathState(const QString& path) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(fileSystemPath(path), error);
    if (status.type() == std::filesystem::file_type::not_found)
        return PathState::free;
    if (error == std::errc::filename_too_long)
        return PathState::nameTooLong;
    if (error)
        throw UserFacingError(folderError(path, error));
    return PathState::taken;
}

// File names are UTF-8 on disk.
qsizetype encodedSize(const QString& name) {
    return name.toUtf8().size();
}

// The folder name for the n-th try (n > 1 adds "-n"), within `budget` bytes: a name too long loses
// characters from the end of its title, keeping the ending the package gives it; empty when not even
// one character fits.
QString fittedName(const QString& base, int n, qsizetype budget) {
    static const QString ending = QStringLiteral("-Cricut-Handoff");
    const QString counter = n > 1 ? u'-' + QString::number(n) : QString();
    if (encodedSize(base + counter) <= budget)
        return base + counter;
    const bool keepsEnding = base.endsWith(ending) && base.size() > ending.size();
    const QString title = keepsEnding ? base.chopped(ending.size()) : base;
    const QString tail = (keepsEnding ? ending : QString()) + counter;
    QString shortened = leadingGraphemesWithinUtf8(title, budget - encodedSize(tail));
    while (shortened.endsWith(u'-') || (!shortened.isEmpty() && shortened.back().isSpace()))
        shortened.chop(1);
    return shortened.isEmpty() ? QString() : shortened + tail;
}

// The longest file name the file system holding `folder` takes, in bytes.
qsizetype nameLengthLimit(const QString& folder) {
    const long limit = pathconf(folder.toUtf8().constData(), _PC_NAME_MAX);
    return limit > 0 ? qsizetype(limit) : 255;
}

QString uniqueFolderPath(const QString& name, const QString& parentFolder) {
    const QString base = name.trimmed().isEmpty() ? QStringLiteral("Cricut-Handoff") : name;
    if (!isPlainName(base))
        throw UserFacingError(
            QStringLiteral("Could not create the folder %1: it is not a plain folder name.").arg(base));
    const QDir parent(parentFolder);
    qsizetype budget = nameLengthLimit(parentFolder);
    for (int n = 1;;) {
        const QString candidateName = fittedName(base, n, budget);
        if (candidateName.isEmpty())
            throw UserFacingError(
                folderError(parent.filePath(base), std::make_error_code(std::errc::filename_too_long)));
        const QString candidate = parent.filePath(candidateName);
        switch (pathState(candidate)) {
        case PathState::free:
            return candidate;
        case PathState::taken:
            ++n;
            break;
        case PathState::nameTooLong:
            // The file system (or the whole path) takes less than it said: one character less each time.
            budget = encodedSize(candidateName) - 1;
            break;
        }
    }
}

// The folders one handoff made for the chosen path, to be taken away again when it fails.
class MadeFolders {
public:
    void add(const QString& path) { m_paths.append(path); }

    // Removes every folder made, the latest first, each only when it is empty, so nothing that someone
    // else put in it meanwhile goes with it. Returns why one was left, or nothing.
    std::optional<QString> removeAll() {
        std::optional<QString> failure;
        while (!m_paths.isEmpty()) {
            const QString path = m_paths.takeLast();
            std::error_code error;
            std::filesystem::remove(fileSystemPath(path), error);
            if (error && !failure)
                failure = QStringLiteral("%1 could not be removed: %2")
                              .arg(path, QString::fromLocal8Bit(error.message()));
        }
        return failure;
    }

private:
    QStringList m_paths;
};

// Makes one folder, or finds it there; anything else in the way is an error naming `shownPath`.
// Returns whether it was made.
bool makeFolder(const QString& path, const QString& shownPath) {
    if (isLink(path))
        throw UserFacingError(
            QStringLiteral("Could not create the folder %1: a link is in the way.").arg(shownPath));
    std::error_code error;
    const bool created = std::filesystem::create_directory(fileSystemPath(path), error);
    if (error)
        throw UserFacingError(folderError(shownPath, error));
    if (!created && !QFileInfo(path).isDir())
        throw UserFacingError(
            QStringLiteral("Could not create the folder %1: something is in the way.").arg(shownPath));
    return created;
}

// Nothing is there, or nothing can be told: making the folder then says why.
bool isMissing(const QString& path) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(fileSystemPath(path), error);
    return status.type() == std::filesystem::file_type::not_found || error;
}

// Makes the chosen folder with every missing folder above it, noting each one it made.
void makeChosenFolder(const QString& path, MadeFolders& made) {
    QStringList missing;
    for (QString folder = path; isMissing(folder); folder = QFileInfo(folder).path())
        missing.prepend(folder);
    for (const QString& folder : std::as_const(missing)) {
        if (makeFolder(folder, folder))
            made.add(folder);
    }
    if (!QFileInfo(path).isDir())
        throw UserFacingError(folderError(path, std::make_error_code(std::errc::not_a_directory)));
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

// Writes one file below `folder`, making its folders on the way; never through a link. An error names the
// path the file has in the package folder `shownFolder`.
void writePackageFile(const QString& folder, const QString& shownFolder, const CricutHandoffFile& file) {
    const QStringList parts = relativeParts(file.relativePath);
    QString below;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        below += u'/' + parts[i];
        makeFolder(folder + below, shownFolder + below);
    }
    below += u'/' + parts.last();
    if (isLink(folder + below))
        throw UserFacingError(
            QStringLiteral("Could not write %1: a link is in the way.").arg(shownFolder + below));
    if (const std::optional<QString> failure = replaceFile(folder + below, file.contents.toUtf8()))
        throw UserFacingError(QStringLiteral("Could not write %1: %2").arg(shownFolder + below, *failure));
}

// A package folder written whole and given its name; the folder that holds it may not be on the disk yet.
struct WrittenPackage {
    QString folder;
    // Why the folder that holds it could not be synced to the disk, or nothing when it was.
    std::optional<QString> holdingFolderUnsynced;
};

// Writes the package into an unfinished folder in `parentFolder` and gives it its name only once every
// file is on the disk, so no package folder is ever seen half written, not even after a crash; one left
// unfinished by an earlier run goes first. When a step before the name fails the unfinished folder goes
// with everything in it, and the error names the package's path; once it has its name it stays.
WrittenPackage writePackage(const CricutHandoffPackage& package, const QString& parentFolder) {
    UnfinishedFolder::removeLeftovers(parentFolder);
    const QString packageFolder = uniqueFolderPath(package.folderName, parentFolder);
    UnfinishedFolder unfinished(parentFolder);
    if (const std::optional<QString> failure = unfinished.failure())
        throw UserFacingError(folderError(packageFolder, *failure));
    for (const CricutHandoffFile& file : package.files)
        writePackageFile(unfinished.path(), packageFolder, file);
    const std::optional<QString> failure = unfinished.finish(packageFolder);
    if (failure && !unfinished.hasItsName())
        throw UserFacingError(folderError(packageFolder, *failure));
    return {packageFolder, failure};
}

QString unsyncedMessage(const QString& parentFolder, const QString& reason, const QString& packageFolder) {
    return QStringLiteral("Could not sync the folder %1 to the disk: %2. The package %3 is there, whole, but "
                          "a power cut before the disk catches up may lose it.")
        .arg(parentFolder, reason, packageFolder);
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
    MadeFolders madeForChosenPath;
    WrittenPackage written;
    try {
        makeChosenFolder(parentFolder, madeForChosenPath);
        written = writePackage(package, parentFolder);
    } catch (const UserFacingError& error) {
        if (const std::optional<QString> left = madeForChosenPath.removeAll())
            throw UserFacingError(error.message() + QStringLiteral("; ") + *left);
        throw;
    }
    if (written.holdingFolderUnsynced)
        throw UserFacingError(unsyncedMessage(parentFolder, *written.holdingFolderUnsynced, written.folder));

    desktop.clipboard.setText(package.uploadInstructions);
    desktop.fileBrowser.revealFolder(written.folder);
    return CricutHandoffResult{written.folder, openDesignSpace(desktop.applicationLauncher)};
}

} // namespace tallowmere
