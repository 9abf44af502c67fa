/*
 * Checks exportPackage. It asks the desktop's folder chooser for a parent folder, writes each
 * package file under a new, uniquely numbered folder there and syncs it to the disk. Only then
 * does it copy the upload instructions to the clipboard, reveal the folder, and open or activate
 * the design application. FakeDesktop records every such request. Many tests check what a failure
 * leaves: a message naming the path and the reason, no folders made for the handoff, an untouched
 * clipboard, file browser and application, and a free name for the next try. Fault injectors, a
 * tiny mounted disk and forked children produce full disks, failing syncs and renames, and
 * crashes.
 */
#include "services/AppCricutHandoffService.h"

#include "DecimalText.h"
#include "OrdinaryUser.h"
#include "SmallDisk.h"
#include "core/GraphemeText.h"
#include "core/UserFacingError.h"
#include "platform/FailingRename.h"
#include "platform/FailingSync.h"
#include "platform/FakeDesktop.h"
#include "services/CricutHandoffPackage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <map>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

// Packages differ only in folder name and files. Title, primary path and instructions are fixed,
// and the primary path need not be among the files, as the single-file packages below show.
CricutHandoffPackage package(const QString& folderName, std::vector<CricutHandoffFile> files) {
    return CricutHandoffPackage{.title = QStringLiteral("Rose Sign"),
                                .folderName = folderName,
                                .primarySVGPath = QStringLiteral("01-Master-SVG/Rose-Sign.svg"),
                                .uploadInstructions = QStringLiteral("Cricut Handoff\nProject: Rose Sign"),
                                .warnings = {},
                                .files = std::move(files)};
}

// Four files, three in subfolders and one two levels deep. The SVG text has non-ASCII characters,
// so the byte comparisons show it is written as UTF-8.
CricutHandoffPackage rosePackage() {
    return package(
        QStringLiteral("Rose-Sign-Cricut-Handoff"),
        {{QStringLiteral("00-READ-ME-FIRST.txt"), QStringLiteral("Cricut Handoff\nProject: Rose Sign")},
         {QStringLiteral("01-Master-SVG/Rose-Sign.svg"), QStringLiteral("<svg>Café 🎉</svg>")},
         {QStringLiteral("02-Layers/01-Name.svg"), QStringLiteral("layer")},
         {QStringLiteral("03-Tiled-Panels/Layer/Panel.svg"), QStringLiteral("tile")}});
}

// A fixed marker for a file that cannot be opened, so a missing file never equals empty or
// expected contents.
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Each test gets its own temporary parent folder, removed with the fixture, and a fake desktop
// whose folder chooser answers that folder.
struct HandoffFixture : ::testing::Test {
    QTemporaryDir parent;
    FakeDesktop fake;

    void SetUp() override { fake.folderChooser.answer = parent.path(); }
    QString inParent(const QString& name) const { return QDir(parent.path()).filePath(name); }
};

TEST_F(HandoffFixture, WritesEveryFileAndHandsOver) {
    // Installed under its identifier but not running, so the handoff has to launch it through its
    // entry.
    fake.applicationLauncher.installed = {
        {QStringLiteral("com.cricut.design"), QStringLiteral("/apps/cricut.desktop")}};
    const CricutHandoffResult result = AppCricutHandoffService::exportPackage(rosePackage(), fake.desktop);

    const QString folder = inParent(QStringLiteral("Rose-Sign-Cricut-Handoff"));
    EXPECT_EQ(result.folderPath, folder);
    EXPECT_TRUE(result.openedDesignSpace);
    EXPECT_EQ(read(folder + "/01-Master-SVG/Rose-Sign.svg"), QStringLiteral("<svg>Café 🎉</svg>").toUtf8());
    EXPECT_EQ(read(folder + "/02-Layers/01-Name.svg"), QByteArray("layer"));
    EXPECT_EQ(read(folder + "/03-Tiled-Panels/Layer/Panel.svg"), QByteArray("tile"));
    EXPECT_EQ(read(folder + "/00-READ-ME-FIRST.txt"), QByteArray("Cricut Handoff\nProject: Rose Sign"));
    // The clipboard gets the instructions, the folder is revealed once, and the installed entry is
    // opened once.
    EXPECT_EQ(fake.clipboard.contents, QStringLiteral("Cricut Handoff\nProject: Rose Sign"));
    EXPECT_EQ(fake.fileBrowser.revealedFolders, QStringList{folder});
    EXPECT_EQ(fake.applicationLauncher.opened, QStringList{QStringLiteral("/apps/cricut.desktop")});

    // One folder request per export, carrying these three texts.
    ASSERT_EQ(fake.folderChooser.requests.size(), 1);
    const FolderRequest& request = fake.folderChooser.requests.front();
    EXPECT_EQ(request.title, QStringLiteral("Choose Cricut Handoff Folder"));
    EXPECT_EQ(request.message,
              QStringLiteral("Choose where Tallowmere should create the Cricut handoff package."));
    EXPECT_EQ(request.confirmButtonText, QStringLiteral("Create Handoff"));
}

TEST_F(HandoffFixture, DesignSpaceRunningNotFoundOrNotStarting) {
    struct Case {
        const char* name;
        bool running;
        bool installed;
        bool starts;
        bool opened;
        int launches;
    };
    // A running application is activated and counts as opened without a launch. An installed one
    // is launched once and counts as opened only if it starts. With neither, there is no launch
    // and it is not opened.
    const std::vector<Case> cases = {
        {"running: activated, not launched again", true, true, true, true, 0},
        {"installed and starts", false, true, true, true, 1},
        {"installed but does not start", false, true, false, false, 1},
        {"neither running nor installed", false, false, true, false, 0},
    };
    for (const Case& c : cases) {
        // A fresh desktop per case keeps the launch and activation counts at zero.
        FakeDesktop desktop;
        desktop.folderChooser.answer = parent.path();
        if (c.running)
            desktop.applicationLauncher.running = {QStringLiteral("com.cricut.design")};
        if (c.installed)
            desktop.applicationLauncher.installed = {
                {QStringLiteral("com.cricut.design"), QStringLiteral("/x")}};
        desktop.applicationLauncher.startsWhenOpened = c.starts;
        EXPECT_EQ(AppCricutHandoffService::exportPackage(rosePackage(), desktop.desktop).openedDesignSpace,
                  c.opened)
            << c.name;
        EXPECT_EQ(desktop.applicationLauncher.opened.size(), c.launches) << c.name;
        EXPECT_EQ(desktop.applicationLauncher.activated.size(), c.running ? 1 : 0) << c.name;
    }
}

TEST_F(HandoffFixture, CancelWritesNothing) {
    // No answer and an empty answer both count as cancelling.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        fake.folderChooser.answer = answer;
        EXPECT_THROW(AppCricutHandoffService::exportPackage(rosePackage(), fake.desktop), UserCancelledError);
    }
    // Cancelling comes before any write, so the parent stays empty and nothing is copied or
    // revealed.
    EXPECT_TRUE(QDir(parent.path()).isEmpty());
    EXPECT_FALSE(fake.clipboard.contents.has_value());
    EXPECT_TRUE(fake.fileBrowser.revealedFolders.isEmpty());
}

TEST_F(HandoffFixture, TakenNamesGetTheNextNumber) {
    // Every kind of entry takes a name: a folder, a plain file, even a link to nothing. Numbering
    // starts at 2 after the bare name, so the first free one here is 5.
    QDir(parent.path()).mkdir(QStringLiteral("Rose-Sign-Cricut-Handoff"));
    QDir(parent.path()).mkdir(QStringLiteral("Rose-Sign-Cricut-Handoff-2"));
    QFile file(inParent(QStringLiteral("Rose-Sign-Cricut-Handoff-3")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile::link(inParent(QStringLiteral("nowhere")),
                            inParent(QStringLiteral("Rose-Sign-Cricut-Handoff-4"))));

    EXPECT_EQ(AppCricutHandoffService::exportPackage(rosePackage(), fake.desktop).folderPath,
              inParent(QStringLiteral("Rose-Sign-Cricut-Handoff-5")));

    // A folder name of blanks falls back to a default name, which is numbered too once the first
    // one exists.
    for (const QString& expected : {QStringLiteral("Cricut-Handoff"), QStringLiteral("Cricut-Handoff-2")}) {
        const CricutHandoffResult blank = AppCricutHandoffService::exportPackage(
            package(QStringLiteral("   "), {{QStringLiteral("a.txt"), QStringLiteral("a")}}), fake.desktop);
        EXPECT_EQ(blank.folderPath, inParent(expected));
    }
}

TEST_F(HandoffFixture, AStepThatFailsRemovesWhatTheHandoffMadeAndNamesThePath) {
    // The second file's folder cannot be made, because the first file holds its name.
    const CricutHandoffPackage blocked =
        package(QStringLiteral("Blocked"), {{QStringLiteral("first.txt"), QStringLiteral("one")},
                                            {QStringLiteral("first.txt/second.txt"), QStringLiteral("two")},
                                            {QStringLiteral("third.txt"), QStringLiteral("three")}});
    try {
        AppCricutHandoffService::exportPackage(blocked, fake.desktop);
        FAIL() << "no error";
    } catch (const UserFacingError& error) {
        // The message gives the full path of the folder that could not be made, then the reason
        // text.
        EXPECT_EQ(error.message(), QStringLiteral("Could not create the folder %1: File exists")
                                       .arg(inParent(QStringLiteral("Blocked/first.txt"))));
    }
    // The package folder and the file already written in it are gone, and nothing went to the
    // clipboard, the file browser or the application.
    EXPECT_TRUE(QDir(parent.path()).isEmpty());
    EXPECT_FALSE(fake.clipboard.contents.has_value());
    EXPECT_TRUE(fake.fileBrowser.revealedFolders.isEmpty());
    EXPECT_TRUE(fake.applicationLauncher.opened.isEmpty());

    // The same name is free again, so the failed run left nothing holding it.
    const CricutHandoffPackage mended =
        package(QStringLiteral("Blocked"), {{QStringLiteral("first.txt"), QStringLiteral("one")}});
    EXPECT_EQ(AppCricutHandoffService::exportPackage(mended, fake.desktop).folderPath,
              inParent(QStringLiteral("Blocked")));
}

// A failed handoff into a chosen folder that was not there takes away the folders it made for it, and
// only those.
TEST_F(HandoffFixture, AFailedHandoffRemovesTheFoldersMadeForTheChosenPath) {
    struct Case {
        const char* chosen;
        const char* existedBefore;
        QStringList leftInParent;
    };
    // Folders made for the chosen path go: all of them for New and a/b/c, b and c under Kept, and
    // none when Kept/b already existed. What existed stays, emptied of what the handoff put there.
    const std::vector<Case> cases = {
        {"New", nullptr, {}},
        {"a/b/c", nullptr, {}},
        {"Kept/b/c", "Kept", {QStringLiteral("Kept")}},
        {"Kept/b", "Kept/b", {QStringLiteral("Kept")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        QTemporaryDir root;
        if (c.existedBefore) {
            ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromUtf8(c.existedBefore)));
        }
        const QString chosen = root.filePath(QString::fromUtf8(c.chosen));
        FakeDesktop failing;
        failing.folderChooser.answer = chosen;
        {
            // Syncs fail with EIO only inside this block, so the mended export below runs without
            // the fault.
            const FailingSync failingSync(EIO);
            EXPECT_THROW(AppCricutHandoffService::exportPackage(rosePackage(), failing.desktop),
                         UserFacingError);
        }
        // Hidden entries are listed too, so no unfinished folder may stay behind.
        EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  c.leftInParent);
        if (c.existedBefore) {
            EXPECT_TRUE(QDir(root.filePath(QString::fromUtf8(c.existedBefore))).isEmpty());
        }

        FakeDesktop mended;
        mended.folderChooser.answer = chosen;
        // The removed folders are made afresh, and the package takes its bare name.
        EXPECT_EQ(AppCricutHandoffService::exportPackage(rosePackage(), mended.desktop).folderPath,
                  QDir(chosen).filePath(QStringLiteral("Rose-Sign-Cricut-Handoff")));
    }
}

// Runs a handoff in a child process that ends at its sync to the disk number `syncsBefore` + 1, as a
// crash or a kill would: the files before that one are written whole, that one is not, and nothing is
// cleaned up. Returns whether the child ended there.
bool handoffEndsPartWay(const CricutHandoffPackage& package, const QString& parentFolder, int syncsBefore) {
    // The exit code that marks an end at the chosen sync. Any other end, a normal exit or a crash
    // elsewhere, makes the function answer false.
    constexpr int endedPartWay = 42;
    // Static so the lambda below, which captures nothing, can count it down.
    static int syncsLeft = 0;
    // After fork, the hook and the exit affect only the child; the parent sees only what the child
    // wrote to disk.
    const pid_t child = fork();
    if (child == 0) {
        syncsLeft = syncsBefore;
        // Counts down at each sync. With syncsBefore 0 the first sync ends the child, and with 2
        // the third does; earlier syncs run fdatasync as usual.
        syncFileData = [](int fileDescriptor) {
            // _exit skips destructors and exit handlers, so nothing is cleaned up, as in a crash.
            if (syncsLeft-- == 0)
                _exit(endedPartWay);
            return ::fdatasync(fileDescriptor);
        };
        FakeDesktop fake;
        fake.folderChooser.answer = parentFolder;
        // Errors are swallowed so the child still ends with 0 when it is not stopped at the sync.
        try {
            AppCricutHandoffService::exportPackage(package, fake.desktop);
        } catch (...) {
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Only a normal exit with the marker code counts; a signal or any other code does not.
    return WIFEXITED(status) && WEXITSTATUS(status) == endedPartWay;
}

// A handoff that ends part way, at any file, leaves no folder that reads as a package; the next handoff
// into that folder takes away what it left and takes the name it would have had.
TEST_F(HandoffFixture, AHandoffEndedPartWayLeavesNoPackageAndTheNextTakesItsName) {
    const CricutHandoffPackage rose = rosePackage();
    // The first, whole package takes the bare name.
    const QString older = AppCricutHandoffService::exportPackage(rose, fake.desktop).folderPath;
    const QStringList visible = {QStringLiteral("Rose-Sign-Cricut-Handoff")};
    // One child per file, each ending at that file's sync, since the loop runs once per file.
    for (int syncsBefore = 0; syncsBefore < int(rose.files.size()); ++syncsBefore) {
        SCOPED_TRACE(rose.files[std::size_t(syncsBefore)].relativePath.toStdString());
        ASSERT_TRUE(handoffEndsPartWay(rose, parent.path(), syncsBefore));
        // Unfinished folders are hidden, so only the older package is visible.
        EXPECT_EQ(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), visible);
        // Counting hidden entries gives two: the older package and this child's unfinished folder.
        // So each run removed the leftover of the run before it.
        EXPECT_EQ(
            QDir(parent.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2)
            << "the unfinished folder of this handoff, and of none before";
    }

    FakeDesktop next;
    next.folderChooser.answer = parent.path();
    const QString made = AppCricutHandoffService::exportPackage(rose, next.desktop).folderPath;
    // The next handoff removes the last leftover and takes -2, the name the interrupted runs would
    // have had.
    EXPECT_EQ(made, older + QStringLiteral("-2"));
    EXPECT_EQ(QDir(parent.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("Rose-Sign-Cricut-Handoff"),
                           QStringLiteral("Rose-Sign-Cricut-Handoff-2")}));
    // Every file of the new package is whole.
    for (const CricutHandoffFile& file : rose.files)
        EXPECT_EQ(read(made + u'/' + file.relativePath), file.contents.toUtf8())
            << file.relativePath.toStdString();
}

// Only a folder that a handoff left unfinished, and that no handoff is still filling, is taken away.
TEST_F(HandoffFixture, OnlyUnfinishedFoldersThatNoOneFillsAreRemoved) {
    enum class Kind { folder, lockedFolder, file, link };
    struct Case {
        const char* name;
        Kind kind;
        bool removed;
    };
    // Only the first entry is removed: a hidden folder whose name ends in eight lowercase letters
    // and digits, held by no lock. A lock, a file, a link, a word, uppercase letters, a ninth
    // character, a missing dot or another name each keep the entry.
    const std::vector<Case> cases = {
        {".Tallowmere-unfinished-0123abcd", Kind::folder, true},
        {".Tallowmere-unfinished-89ef4567", Kind::lockedFolder, false},
        {".Tallowmere-unfinished-00000000", Kind::file, false},
        {".Tallowmere-unfinished-11111111", Kind::link, false},
        {".Tallowmere-unfinished-notes", Kind::folder, false},
        {".Tallowmere-unfinished-0123ABCD", Kind::folder, false},
        {".Tallowmere-unfinished-0123abcde", Kind::folder, false},
        {"Tallowmere-unfinished-0123abcd", Kind::folder, false},
        {".git", Kind::folder, false},
    };
    // The target of the link, with a file in it that must survive, so removal may not follow
    // links.
    QTemporaryDir elsewhere;
    QFile kept(elsewhere.filePath(QStringLiteral("kept.txt")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    std::vector<int> locks;
    for (const Case& c : cases) {
        const QString path = inParent(QString::fromUtf8(c.name));
        if (c.kind == Kind::link) {
            ASSERT_TRUE(QFile::link(elsewhere.path(), path));
            continue;
        }
        if (c.kind == Kind::file) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            continue;
        }
        // Each folder gets a subfolder and a file, so a removal has to take away contents, not
        // just an empty folder.
        ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/02-Layers")));
        QFile file(path + QStringLiteral("/00-READ-ME-FIRST.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (c.kind == Kind::lockedFolder) {
            // An exclusive, non-blocking flock on the folder stands for a handoff still filling
            // it. The descriptors stay open until the end of the test.
            locks.push_back(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY));
            ASSERT_EQ(::flock(locks.back(), LOCK_EX | LOCK_NB), 0);
        }
    }

    // The export still takes the bare name, so none of these entries gets in its way.
    EXPECT_EQ(AppCricutHandoffService::exportPackage(rosePackage(), fake.desktop).folderPath,
              inParent(QStringLiteral("Rose-Sign-Cricut-Handoff")));
    for (const Case& c : cases) {
        const QFileInfo info(inParent(QString::fromUtf8(c.name)));
        // Removed means gone, with no dangling link left. QFileInfo::exists follows links, hence
        // the isSymLink check.
        EXPECT_EQ(!info.exists() && !info.isSymLink(), c.removed) << c.name;
    }
    EXPECT_TRUE(QFileInfo::exists(kept.fileName()));
    for (const int lock : locks)
        ::close(lock);
}

// A chosen folder that cannot be made says why, as does a parent folder in the way of the package.
TEST_F(HandoffFixture, AFolderThatCannotBeMadeSaysWhy) {
    QFile file(inParent(QStringLiteral("notes.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A path below a plain file, so making it fails with ENOTDIR.
    const QString underAFile = inParent(QStringLiteral("notes.txt/Handoffs"));
    fake.folderChooser.answer = underAFile;
    try {
        AppCricutHandoffService::exportPackage(rosePackage(), fake.desktop);
        FAIL() << "no error";
    } catch (const UserFacingError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Could not create the folder %1: Not a directory").arg(underAFile));
    }
    // Only the file is left in the parent.
    EXPECT_EQ(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("notes.txt")});
}

// The chosen folder is a link to a folder, as the Desktop is on many systems: the package is written
// there and the handoff goes on.
TEST_F(HandoffFixture, AChosenFolderReachedThroughALinkKeepsThePackage) {
    ASSERT_TRUE(QDir(parent.path()).mkdir(QStringLiteral("Real Desktop")));
    const QString desktopLink = inParent(QStringLiteral("Desktop"));
    // The chosen folder is a symbolic link to a real folder.
    ASSERT_TRUE(QFile::link(inParent(QStringLiteral("Real Desktop")), desktopLink));
    fake.folderChooser.answer = desktopLink;
    const CricutHandoffPackage rose = rosePackage();

    const CricutHandoffResult result = AppCricutHandoffService::exportPackage(rose, fake.desktop);
    // The result keeps the path as chosen, through the link, rather than the resolved target.
    const QString folder = desktopLink + QStringLiteral("/Rose-Sign-Cricut-Handoff");
    EXPECT_EQ(result.folderPath, folder);
    for (const CricutHandoffFile& file : rose.files)
        EXPECT_EQ(
            read(inParent(QStringLiteral("Real Desktop/Rose-Sign-Cricut-Handoff/") + file.relativePath)),
            file.contents.toUtf8())
            << file.relativePath.toStdString();
    EXPECT_EQ(fake.clipboard.contents, rose.uploadInstructions);
    EXPECT_EQ(fake.fileBrowser.revealedFolders, QStringList{folder});
}

// Once the package has its name it stays, whatever follows. This chosen folder takes new entries but
// cannot be read, so it cannot be synced to the disk: the owner is told so and where the package is.
TEST_F(HandoffFixture, APackageThatHasItsNameStaysWhenItsFolderCannotBeSynced) {
    const QString dropBox = inParent(QStringLiteral("Drop box"));
    ASSERT_TRUE(QDir(parent.path()).mkdir(QStringLiteral("Drop box")));
    // Write and search permission but no read. Entries can be made, but the folder cannot be
    // opened for reading, so syncing it fails with Permission denied.
    ASSERT_TRUE(QFile::setPermissions(dropBox, QFile::WriteOwner | QFile::ExeOwner));
    fake.folderChooser.answer = dropBox;
    const CricutHandoffPackage rose = rosePackage();
    const QString folder = dropBox + QStringLiteral("/Rose-Sign-Cricut-Handoff");
    // The lambda answers true only when the message, the whole files and the untouched clipboard
    // and file browser all hold.
    EXPECT_TRUE(asOrdinaryUser(parent.path(), [&] {
        try {
            AppCricutHandoffService::exportPackage(rose, fake.desktop);
            return false;
        } catch (const UserFacingError& error) {
            const QString expected =
                QStringLiteral("Could not sync the folder %1 to the disk: Permission denied. The package %2 "
                               "is there, whole, but a power cut before the disk catches up may lose it.")
                    .arg(dropBox, folder);
            EXPECT_EQ(error.message(), expected);
            bool whole = true;
            for (const CricutHandoffFile& file : rose.files)
                whole = whole && read(folder + u'/' + file.relativePath) == file.contents.toUtf8();
            return error.message() == expected && whole && !fake.clipboard.contents.has_value() &&
                   fake.fileBrowser.revealedFolders.isEmpty();
        }
    }));
    // Read permission is given back so the temporary folder can be removed.
    QFile::setPermissions(dropBox, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Where the system cannot refuse to replace in the rename itself (an older kernel, a sandbox), the
// handoff looks first, then renames: the package arrives under a free name, and the older one stays.
TEST(HandoffWhereARenameCannotRefuseToReplace, ThePackageArrivesBesideTheOlderOne) {
    // The package name is already taken, so a rename that replaced would land on the older folder.
    const CricutHandoffPackage small =
        package(QStringLiteral("Rose-Sign-Cricut-Handoff"), {{QStringLiteral("a.txt"), QStringLiteral("a")}});
    for (const int unavailable : {ENOSYS, EPERM}) {
        SCOPED_TRACE(unavailable);
        QTemporaryDir parent;
        const QString older = parent.filePath(QStringLiteral("Rose-Sign-Cricut-Handoff"));
        ASSERT_TRUE(QDir().mkpath(older));
        FakeDesktop fake;
        fake.folderChooser.answer = parent.path();
        // Renames that refuse to replace fail with this code. One such failure is expected before
        // the handoff falls back.
        const FailingRename failingRename(unavailable);
        const QString made = AppCricutHandoffService::exportPackage(small, fake.desktop).folderPath;
        EXPECT_EQ(failingRename.failed(), 1);
        EXPECT_EQ(made, older + QStringLiteral("-2"));
        EXPECT_EQ(read(made + QStringLiteral("/a.txt")), QByteArray("a"));
        // The older folder stays empty and is never overwritten.
        EXPECT_TRUE(QDir(older).isEmpty());
        EXPECT_EQ(fake.fileBrowser.revealedFolders, QStringList{made});
    }
}

TEST_F(HandoffFixture, PathsThatLeaveThePackageFolderAreRefused) {
    QTemporaryDir outside;
    // Each is refused: an absolute path, .. segments, an empty or . segment, an empty path and a
    // trailing slash.
    const std::vector<QString> badPaths = {
        outside.filePath(QStringLiteral("evil.txt")),
        QStringLiteral("../evil.txt"),
        QStringLiteral("a/../../evil.txt"),
        QStringLiteral("a//b.txt"),
        QStringLiteral("./a.txt"),
        QStringLiteral(""),
        QStringLiteral("a/"),
    };
    for (const QString& path : badPaths) {
        EXPECT_THROW(AppCricutHandoffService::exportPackage(
                         package(QStringLiteral("P"), {{path, QStringLiteral("x")}}), fake.desktop),
                     UserFacingError)
            << path.toStdString();
    }
    // Folder names that are .., . or contain a slash are refused as well.
    for (const QString& name : {QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral(".")}) {
        EXPECT_THROW(AppCricutHandoffService::exportPackage(package(name, {}), fake.desktop),
                     UserFacingError);
    }
    // Nothing landed above the parent or in the folder the absolute path pointed into.
    EXPECT_FALSE(QFile::exists(inParent(QStringLiteral("evil.txt"))));
    EXPECT_FALSE(QFile::exists(inParent(QStringLiteral("../evil.txt"))));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

// A name the file system refuses as too long is cut at the end of its title, whole characters at a
// time, and stays unique.
TEST_F(HandoffFixture, AFolderNameTooLongForTheFileSystemIsShortened) {
    const QString ending = QStringLiteral("-Cricut-Handoff");
    // Each title plus the ending is over 255 bytes in UTF-8. For example, 90 of these CJK
    // characters take 270 bytes, and the 15 of -Cricut-Handoff bring it to 285.
    const std::vector<std::pair<const char*, QString>> titles = {
        {"90 CJK characters", QString(90, QChar(u'\u65e5'))},
        {"300 Latin letters", QString(300, QChar(u'a'))},
        {"letters with combining accents", QStringLiteral("e\u0301").repeated(150)},
        {"emoji and a flag", QStringLiteral("\U0001F469\u200D\U0001F467-\U0001F1E9\U0001F1EA-").repeated(20)},
    };
    for (const auto& [label, title] : titles) {
        SCOPED_TRACE(label);
        QStringList made;
        for (int round = 0; round < 2; ++round) {
            const CricutHandoffResult result = AppCricutHandoffService::exportPackage(
                package(title + ending, {{QStringLiteral("a.txt"), QStringLiteral("a")}}), fake.desktop);
            const QString name = QFileInfo(result.folderPath).fileName();
            made << name;
            // 255 bytes is the name length the cut has to meet.
            EXPECT_LE(name.toUtf8().size(), 255);
            EXPECT_EQ(read(result.folderPath + QStringLiteral("/a.txt")), QByteArray("a"));
            // The second export of the same title gets -2 after the ending.
            const QString counter = round == 0 ? QString() : QStringLiteral("-2");
            ASSERT_TRUE(name.endsWith(ending + counter)) << name.toStdString();
            // What remains of the title once the ending and counter are taken off; more than 30
            // UTF-16 units must stay.
            const QString kept = name.chopped(ending.size() + counter.size());
            EXPECT_GT(kept.size(), 30);
            // What is kept is a run of whole characters from the start of the title.
            bool whole = false;
            // Tries each count of leading graphemes until one equals what was kept, so a cut
            // inside an accent, an emoji sequence or a flag fails.
            for (qsizetype count = 1; count <= kept.size() && !whole; ++count)
                whole = leadingGraphemes(title, count) == kept;
            EXPECT_TRUE(whole) << name.toStdString();
        }
        // The two shortened names still differ.
        EXPECT_NE(made[0], made[1]);
    }
}

TEST_F(HandoffFixture, APackageBuiltFromAVeryLongTitleIsWrittenWhole) {
    const QString title = QString(90, QChar(u'\u65e5'));
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\">"
                                       "<g data-name=\"%1\"><rect/></g></svg>")
                            .arg(title);
    // The builder makes the files from the long title, and each must arrive with exactly its
    // contents.
    const CricutHandoffPackage built = CricutHandoffPackageService::package(
        title, svg, DesignSize{dec("1"), dec("1"), MeasurementUnit::inches}, {title}, QString());
    const CricutHandoffResult result = AppCricutHandoffService::exportPackage(built, fake.desktop);
    for (const CricutHandoffFile& file : built.files)
        EXPECT_EQ(read(result.folderPath + u'/' + file.relativePath), file.contents.toUtf8())
            << file.relativePath.toStdString();
}

// A parent folder that cannot be searched hides whether a name is taken: the handoff ends at once with
// the folder and the reason.
TEST_F(HandoffFixture, AParentFolderThatCannotBeSearchedEndsTheHandoffWithTheReason) {
    const QString locked = inParent(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(parent.path()).mkdir(QStringLiteral("locked")));
    // Read and write permission but no search, so whether the package name is taken cannot be
    // learned.
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner));
    fake.folderChooser.answer = locked;
    EXPECT_TRUE(asOrdinaryUser(parent.path(), [&] {
        try {
            AppCricutHandoffService::exportPackage(rosePackage(), fake.desktop);
            return false;
        } catch (const UserFacingError& error) {
            // The message names the package folder the handoff tried to make inside the locked
            // one.
            const QString expected = QStringLiteral("Could not create the folder %1: Permission denied")
                                         .arg(locked + QStringLiteral("/Rose-Sign-Cricut-Handoff"));
            EXPECT_EQ(error.message(), expected);
            return error.message() == expected && !fake.clipboard.contents.has_value() &&
                   fake.fileBrowser.revealedFolders.isEmpty();
        }
    }));
    // Search permission is given back so the temporary folder can be removed.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The disk fills up while a file is written: the error names that file and the reason, and the package
// folder goes with everything written into it.
TEST(HandoffOnAFullDisk, AFileCutShortIsAFailureNamingItAndIsNotLeftBehind) {
    // A million ASCII characters, so a million bytes in UTF-8.
    const QString big(1'000'000, QChar(u'x'));
    // The big file comes last in one case and has a file after it in the other, and the error must
    // name it either way.
    const std::vector<std::pair<const char*, std::vector<CricutHandoffFile>>> cases = {
        {"the last file",
         {{QStringLiteral("00-READ-ME-FIRST.txt"), QStringLiteral("read me")},
          {QStringLiteral("01-Master-SVG/Big.svg"), big}}},
        {"a file in the middle",
         {{QStringLiteral("00-READ-ME-FIRST.txt"), QStringLiteral("read me")},
          {QStringLiteral("01-Master-SVG/Big.svg"), big},
          {QStringLiteral("04-Validation/cricut-readiness.txt"), QStringLiteral("ready")}}},
    };
    for (const auto& [label, files] : cases) {
        SCOPED_TRACE(label);
        SmallDisk disk(256);
        if (!disk.mounted())
            GTEST_SKIP() << "a small file system cannot be mounted here";
        FakeDesktop fake;
        fake.folderChooser.answer = disk.path();
        const QString folder = disk.filePath(QStringLiteral("Big-Cricut-Handoff"));
        try {
            AppCricutHandoffService::exportPackage(package(QStringLiteral("Big-Cricut-Handoff"), files),
                                                   fake.desktop);
            ADD_FAILURE() << "reported as done";
        } catch (const UserFacingError& error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Could not write %1/01-Master-SVG/Big.svg: No space left "
                                     "on device")
                          .arg(folder));
        }
        // The disk ends with no entries at all, hidden ones included, so the package folder and
        // any unfinished one are gone.
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList());
        EXPECT_FALSE(fake.clipboard.contents.has_value());
        EXPECT_TRUE(fake.fileBrowser.revealedFolders.isEmpty());
    }
}

// A handoff whose first file cannot reach the disk ends there with its path and the reason: its folder is
// gone again, and the clipboard, the file browser and Cricut Design Space are left alone.
void expectHandoffFails(const QString& parentFolder, const QString& reason) {
    FakeDesktop fake;
    fake.folderChooser.answer = parentFolder;
    // Installed, so a launch would show if the handoff got that far.
    fake.applicationLauncher.installed = {{QStringLiteral("com.cricut.design"), QStringLiteral("/x")}};
    const QString folder = QDir(parentFolder).filePath(QStringLiteral("Rose-Sign-Cricut-Handoff"));
    try {
        AppCricutHandoffService::exportPackage(rosePackage(), fake.desktop);
        ADD_FAILURE() << "reported as done";
    } catch (const UserFacingError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Could not write %1/00-READ-ME-FIRST.txt: %2").arg(folder, reason));
    }
    // The package folder does not exist afterwards.
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(fake.clipboard.contents.has_value());
    EXPECT_TRUE(fake.fileBrowser.revealedFolders.isEmpty());
    EXPECT_TRUE(fake.applicationLauncher.opened.isEmpty());
}

TEST(HandoffOnAFailingDisk, SmallFilesOntoAFullDisk) {
    SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << "a small file system cannot be mounted here";
    // Filled so that even the first small file cannot be written.
    disk.fillUp();
    expectHandoffFails(disk.path(), QStringLiteral("No space left on device"));
}

TEST(HandoffOnAFailingDisk, ASyncToTheDiskThatFails) {
    QTemporaryDir parent;
    // Syncs fail with ENOSPC on an ordinary folder, and the reason is reported just as for a full
    // disk.
    const FailingSync failingSync(ENOSPC);
    expectHandoffFails(parent.path(), QStringLiteral("No space left on device"));
}

// A package of four files of 8 KiB, in three folders.
CricutHandoffPackage eightKilobyteFiles() {
    const QString filled(8 * 1024, QChar(u'x'));
    return package(QStringLiteral("Rose-Sign-Cricut-Handoff"),
                   {{QStringLiteral("00-READ-ME-FIRST.txt"), filled},
                    {QStringLiteral("01-Master-SVG/Rose-Sign.svg"), filled},
                    {QStringLiteral("02-Layers/01-Name.svg"), filled},
                    {QStringLiteral("03-Tiled-Panels/Layer/Panel.svg"), filled}});
}

// Every file below `folder`, by its path there, with its bytes.
std::map<QString, QByteArray> filesBelow(const QString& folder) {
    // Keyed by path relative to folder, hidden files included, so two trees compare whole whatever
    // the listing order.
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = read(path);
    }
    return files;
}

// A handoff that fails at any file leaves the parent folder as it was: the older package byte for byte,
// no new folder, no file; it says which file and why, and the next try takes the name the failed one had.
void expectEveryFailureLeavesOnlyTheOlderPackage(const QString& parentFolder,
                                                 const std::function<void(int)>& failAtFile,
                                                 const std::function<void()>& mend, const QString& reason) {
    FakeDesktop fake;
    fake.folderChooser.answer = parentFolder;
    const CricutHandoffPackage rose = eightKilobyteFiles();
    // The first export takes the bare name. Its files and the parent's listing are the state every
    // failure must leave behind.
    const QString older = AppCricutHandoffService::exportPackage(rose, fake.desktop).folderPath;
    const std::map<QString, QByteArray> olderFiles = filesBelow(older);
    ASSERT_EQ(olderFiles.size(), rose.files.size());
    const QStringList entries =
        QDir(parentFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Each failed try works under the name it would get, -2, and its error names that path.
    const QString next = older + QStringLiteral("-2");

    for (int failing = 0; failing < int(rose.files.size()); ++failing) {
        SCOPED_TRACE(rose.files[std::size_t(failing)].relativePath.toStdString());
        FakeDesktop retry;
        retry.folderChooser.answer = parentFolder;
        // Arms the fault at file number failing, counting from 0.
        failAtFile(failing);
        try {
            AppCricutHandoffService::exportPackage(rose, retry.desktop);
            ADD_FAILURE() << "reported as done";
        } catch (const UserFacingError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Could not write %1/%2: %3")
                                           .arg(next, rose.files[std::size_t(failing)].relativePath, reason));
        }
        // The fault is removed before the listing is compared, so a filler file does not count as
        // something left behind.
        mend();
        EXPECT_EQ(QDir(parentFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  entries);
        EXPECT_EQ(filesBelow(older), olderFiles);
        EXPECT_FALSE(retry.clipboard.contents.has_value());
        EXPECT_TRUE(retry.fileBrowser.revealedFolders.isEmpty());
    }
    // Since every failure left no trace, the name -2 is still free.
    EXPECT_EQ(AppCricutHandoffService::exportPackage(rose, fake.desktop).folderPath, next);
}

TEST(HandoffOnAFailingDisk, AFullDiskAtAnyFileLeavesOnlyTheOlderPackage) {
    SmallDisk disk(128);
    if (!disk.mounted())
        GTEST_SKIP() << "a small file system cannot be mounted here";
    // For example, failing 2 leaves room for 2 × 8192 + 4096 = 20480 bytes: two whole files and
    // half the third.
    expectEveryFailureLeavesOnlyTheOlderPackage(
        disk.path(),
        // Room for the files before the failing one and half of it.
        [&](int failing) { disk.fillUp(failing * 8 * 1024 + 4 * 1024); },
        [&] { QFile::remove(disk.filePath(QStringLiteral("filler"))); },
        QStringLiteral("No space left on device"));
}

TEST(HandoffOnAFailingDisk, ASyncThatFailsAtAnyFileLeavesOnlyTheOlderPackage) {
    QTemporaryDir parent;
    // Empty until the first round. Each round arms a sync failure with EIO at the failing file,
    // and the mend step disarms it.
    std::optional<FailingSync> failingSync;
    expectEveryFailureLeavesOnlyTheOlderPackage(
        parent.path(), [&](int failing) { failingSync.emplace(EIO, failing); }, [&] { failingSync.reset(); },
        QStringLiteral("Input/output error"));
}

} // namespace
