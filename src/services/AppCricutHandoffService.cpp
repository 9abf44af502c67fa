#include "services/AppCricutHandoffService.h"

#include "core/GraphemeText.h"
#include "core/UserFacingError.h"
#include "platform/MakeFolder.h"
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

QString folderError(const QString& path, const std::error_code& error) {
    return QStringLiteral("Could not create the folder %1: %2")
        .arg(path, QString::fromLocal8Bit(error.message()));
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

// What one handoff has made so far, to be taken away again when it fails part way: the files and folders
// in the order they were made.
class MadeSoFar {
public:
    void add(const QString& path) { m_paths.append(path); }

    // Removes everything made, the latest first. A folder is removed only once it is empty, so nothing
    // that someone else put in it meanwhile goes with it. Returns why something was left, or nothing.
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

// Makes one folder; an existing folder is fine when `mayExist`, anything else in the way is an error.
void makeFolder(const QString& path, bool mayExist, MadeSoFar& made) {
    if (isLink(path))
        throw UserFacingError(
            QStringLiteral("Could not create the folder %1: a link is in the way.").arg(path));
    std::error_code error;
    const bool created = std::filesystem::create_directory(fileSystemPath(path), error);
    if (error)
        throw UserFacingError(folderError(path, error));
    if (created)
        made.add(path);
    else if (!mayExist || !QFileInfo(path).isDir())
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
void writePackageFile(const QString& packageFolder, const CricutHandoffFile& file, MadeSoFar& made) {
    const QStringList parts = relativeParts(file.relativePath);
    QString path = packageFolder;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += u'/' + parts[i];
        makeFolder(path, true, made);
    }
    path += u'/' + parts.last();
    if (isLink(path))
        throw UserFacingError(QStringLiteral("Could not write %1: a link is in the way.").arg(path));
    if (const std::optional<QString> failure = replaceFile(path, file.contents.toUtf8()))
        throw UserFacingError(QStringLiteral("Could not write %1: %2").arg(path, *failure));
    made.add(path);
}

// Makes the package folder and writes every file into it. When any step fails, what was made is removed
// again, so a later try finds the same name free; the error says why it failed and what was left.
void writePackage(const QString& packageFolder, const std::vector<CricutHandoffFile>& files) {
    MadeSoFar made;
    try {
        makeFolder(packageFolder, false, made);
        for (const CricutHandoffFile& file : files)
            writePackageFile(packageFolder, file, made);
    } catch (const UserFacingError& error) {
        if (const std::optional<QString> left = made.removeAll())
            throw UserFacingError(error.message() + QStringLiteral("; ") + *left);
        throw;
    }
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
    if (const std::optional<QString> failure = makeFolderWithParents(parentFolder))
        throw UserFacingError(
            QStringLiteral("Could not create the folder %1: %2").arg(parentFolder, *failure));
    const QString packageFolder = uniqueFolderPath(package.folderName, parentFolder);
    writePackage(packageFolder, package.files);

    desktop.clipboard.setText(package.uploadInstructions);
    desktop.fileBrowser.revealFolder(packageFolder);
    return CricutHandoffResult{packageFolder, openDesignSpace(desktop.applicationLauncher)};
}

} // namespace tallowmere
