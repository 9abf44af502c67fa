#include "OrdinaryUser.h"
#include "SmallDisk.h"
#include "StartupMigrationHome.h"
#include "platform/DiskCallLog.h"
#include "platform/FailingLook.h"
#include "platform/FailingRename.h"
#include "platform/QtTestPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>

#include <sys/file.h>
#include <sys/stat.h>

// What the start-up migration does on the disk: what it cannot reach, a disk that fills up, what reaches
// the disk before a power cut, and what a killed copy leaves.
namespace tallowmere {
namespace {

using testing::applicationsStore;
using testing::currentPreferences;
using testing::customerNamesIn;
using testing::earlierStoreFiles;
using testing::failedNoticeStart;
using testing::Home;
using testing::legacyFolder;
using testing::legacyPreferences;
using testing::openAsTheApplicationDoes;
using testing::storeFilesIn;
using testing::writeFiles;

// The bytes of the file, or "missing".
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// The path as the system resolves it, the home folder's own path resolved.
QString onTheDisk(const Home& home, QString path) {
    return path.replace(home.root(), QFileInfo(home.root()).canonicalFilePath());
}

// What the owner is told when a start fails and the store it was putting in place is all taken back: the
// data folder is as the start found it, and the application opens it.
QString failedNotice(const QString& reason, const QString& earlierData) {
    return failedNoticeStart(reason) + "\n\nIt is still in “" + earlierData +
           "”, as it was. Tallowmere tries again at its next start, as long as nothing has been entered "
           "here by then.";
}

// The renames a start made before the one to `destination`, and the syncs of the folder at `folder` (as the
// system resolves it) before that rename.
struct CallsBefore {
    int renames = 0;
    int folderSyncs = 0;
};

CallsBefore callsBefore(const QList<testing::DiskCall>& calls, const QString& destination,
                        const QString& folder) {
    CallsBefore before;
    for (const testing::DiskCall& call : calls) {
        if (call.kind == testing::DiskCall::Kind::rename && call.destination == destination)
            return before;
        if (call.kind == testing::DiskCall::Kind::rename)
            ++before.renames;
        else if (call.path == folder)
            ++before.folderSyncs;
    }
    ADD_FAILURE() << "no rename to " << destination.toStdString();
    return before;
}

// The syncs and renames a start of the migration makes in the home.
QList<testing::DiskCall> callsOfAStart(Home& home) {
    const testing::DiskCallLog log;
    home.start();
    return log.calls();
}

// The owner at work: enters a customer, named after the start, wherever the application opened.
void ownerEntersIfItOpened(Home& home, QStringList& entered, const testing::StartOutcome& started,
                           int start) {
    if (!started.wentOn)
        return;
    entered << QStringLiteral("Entered after start %1").arg(start);
    testing::enterCustomer(home.current(), entered.last());
}

// The two starts after the first, the one of them failing at its preferences copy when `nextFails`, with
// the owner entering a customer wherever the application opens (`entered` lists them): then every customer
// entered is in the store, the legacy files are as they were, and the earlier data was brought over whole,
// or, where the owner entered something after a failure, kept apart where it was, as the last start says.
void theNextTwoStartsLoseNothing(Home& home, QStringList& entered, const QMap<QString, QByteArray>& legacy,
                                 bool nextFails) {
    if (nextFails) { // its preferences copy is made, and fails
        home.files.copiesFailTo = QFileInfo(currentPreferences).fileName();
        QFile::remove(home.path(currentPreferences));
    }
    const testing::StartOutcome second = testing::startApplication(home, nextFails);
    EXPECT_TRUE(second.wentOn);
    ownerEntersIfItOpened(home, entered, second, 2);

    home.files.copiesFailTo.clear();
    const testing::StartOutcome third = testing::startApplication(home, nextFails);
    EXPECT_TRUE(third.wentOn);
    ownerEntersIfItOpened(home, entered, third, 3);

    const QStringList inTheStore = customerNamesIn(home.current());
    for (const QString& name : entered)
        EXPECT_TRUE(inTheStore.contains(name)) << name.toStdString();
    EXPECT_EQ(home.legacyFiles(), legacy);
    if (nextFails) {
        EXPECT_EQ(inTheStore.size(), entered.size());
        EXPECT_TRUE(third.said.contains("The earlier data is still in “" + home.path(legacyFolder) + "”."))
            << third.said.toStdString();
    } else {
        EXPECT_EQ(inTheStore.size(), 21 + entered.size());
        EXPECT_TRUE(inTheStore.contains(QStringLiteral("Customer 21")));
    }
}

// The store files in the folder where a start leaves the earlier store ready to be put in place.
QMap<QString, QByteArray> storeFilesReadyIn(const Home& home) {
    return storeFilesIn(home.current() + QStringLiteral("/.migrating-ready"));
}

// A legacy folder that cannot be searched is no folder without data: the owner is told which and why. The
// preferences file in it is left where it is and the store comes over; a store in it is not brought over
// in part, so the run fails and the next start, with the folder open again, brings everything over. Where
// the folder above every legacy folder cannot be searched, no legacy folder is seen, and none is named as
// the one the earlier data is still in.
TEST(StartupMigrationDiskTest, ALegacyFolderThatCannotBeSearchedIsNamedWithItsReason) {
    const struct {
        const char* name;
        QString folder;
        bool failsTheRun;
    } cases[] = {
        {"the preferences folder", QFileInfo(legacyPreferences).path(), false},
        {"the store's folder", legacyFolder, true},
        {"the folder above every legacy folder", QStringLiteral("Library"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Home home;
        const QMap<QString, QByteArray> legacy = home.legacyFiles();
        const QByteArray closed = QFile::encodeName(home.path(c.folder));
        ASSERT_EQ(::chmod(closed.constData(), 0), 0);
        const QString said =
            c.folder == legacyFolder
                ? failedNotice("Could not look into \"" + home.path(legacyFolder) + "\": Permission denied",
                               home.path(legacyFolder))
            : c.failsTheRun
                ? failedNoticeStart("Could not look at \"" + home.path(legacyFolder) +
                                    "\": Permission denied") +
                      "\n\nIt is still where it was, as it was. Tallowmere tries again at its next start, as "
                      "long "
                      "as nothing has been entered here by then."
                : "These files of your earlier Tallowmere data could not be brought over and are still where "
                  "they were:\n\nCould not look at \"" +
                      home.path(legacyPreferences) + "\": Permission denied";
        EXPECT_TRUE(testing::asOrdinaryUser(home.root(), [&] {
            const QString notice = home.start();
            const bool storeAsExpected =
                storeFilesIn(home.current()).isEmpty() == c.failsTheRun &&
                (c.failsTheRun || storeFilesIn(home.current()) == earlierStoreFiles());
            const bool later =
                c.failsTheRun ||
                (home.start().isEmpty() && home.status == BundleIdentityMigrationStatus::alreadyCompleted);
            if (notice != said)
                std::fprintf(stderr, "told: %s\n", qPrintable(notice));
            return notice == said && storeAsExpected && later;
        }));
        ASSERT_EQ(::chmod(closed.constData(), 0755), 0);
        EXPECT_EQ(home.legacyFiles(), legacy);
        if (c.failsTheRun) {
            EXPECT_EQ(home.start(), QString());
            EXPECT_EQ(customerNamesIn(home.current()).size(), 21);
            EXPECT_EQ(contentsOf(home.path(currentPreferences)), "preferences");
        }
    }
}

// A write of the preferences file that fails (a full disk) fails the run, which takes the store back, and
// the next start, with room on the disk, brings the store and the preferences file over.
TEST(StartupMigrationDiskTest, APreferencesCopyOntoAFullDiskFailsTheRunAndTheNextStartBringsAllOver) {
    testing::SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << "only root can mount a small disk";
    Home home;
    const QString preferencesFolder = home.path(QFileInfo(legacyPreferences).path());
    const QByteArray preferences = contentsOf(home.path(legacyPreferences));
    ASSERT_TRUE(QDir(preferencesFolder).removeRecursively());
    ASSERT_TRUE(QFile::link(disk.path(), preferencesFolder));
    QFile onTheDisk(home.path(legacyPreferences));
    ASSERT_TRUE(onTheDisk.open(QIODevice::WriteOnly));
    onTheDisk.write(preferences);
    onTheDisk.close();
    disk.fillUp();
    const QMap<QString, QByteArray> legacy = home.legacyFiles();

    const QString notice = home.start();
    EXPECT_EQ(home.status, BundleIdentityMigrationStatus::failed);
    EXPECT_TRUE(
        notice.startsWith(failedNoticeStart("Could not copy \"" + home.path(legacyPreferences) + "\" to \"" +
                                            home.path(currentPreferences) + "\": No space left on device")))
        << notice.toStdString();
    EXPECT_EQ(home.currentEntries(), QStringList());
    openAsTheApplicationDoes(home.current());

    ASSERT_TRUE(QFile::remove(disk.filePath(QStringLiteral("filler"))));
    EXPECT_EQ(home.start(), QString());
    EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
    EXPECT_EQ(customerNamesIn(home.current()).size(), 21);
    EXPECT_EQ(contentsOf(home.path(currentPreferences)), preferences);
    EXPECT_EQ(home.legacyFiles(), legacy);
}

// Every file the migration puts in place, the store's and the preferences file, was synced to the disk
// under its hidden name before it took its name, and the folder it went into is synced after every
// rename, before anything else is renamed: a power cut never leaves a completed migration with an empty
// file.
TEST(StartupMigrationDiskTest, EveryFileTheMigrationPlacesIsOnTheDiskBeforeItHasItsNameAndItsFolderAfter) {
    Home home;
    QList<testing::DiskCall> calls;
    {
        const testing::DiskCallLog log;
        home.start();
        calls = log.calls();
    }
    ASSERT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
    using Kind = testing::DiskCall::Kind;
    const QString realRoot = QFileInfo(home.root()).canonicalFilePath();
    QStringList placed;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const testing::DiskCall& rename = calls[i];
        if (rename.kind != Kind::rename)
            continue;
        placed << rename.destination;
        const auto synced = [&](const testing::DiskCall& call) {
            return call.kind == Kind::sync && call.file == rename.file;
        };
        if (QFileInfo(rename.path).fileName().startsWith(QStringLiteral(".copying-"))) {
            EXPECT_TRUE(std::any_of(calls.begin(), calls.begin() + i, synced)) << rename.path.toStdString();
        }
        QString folder = QFileInfo(rename.destination).path();
        folder.replace(home.root(), realRoot);
        const auto next =
            std::find_if(calls.begin() + i + 1, calls.end(), [&](const testing::DiskCall& call) {
                return call.kind == Kind::rename || call.path == folder;
            });
        EXPECT_TRUE(next != calls.end() && next->kind == Kind::sync) << rename.destination.toStdString();
    }
    for (const char* name : {"default.store", "default.store-shm", "default.store-wal"})
        EXPECT_TRUE(placed.contains(home.current() + u'/' + QLatin1String(name))) << name;
    EXPECT_TRUE(placed.contains(home.path(currentPreferences)));
}

// A start killed while copying the preferences file leaves the copy's hidden file beside the destination;
// the next start removes it, and only it: a copy that is still being written (it holds its file locked),
// files of other names and a link stay.
TEST(StartupMigrationDiskTest, WhatACopyKilledPartWayLeftIsRemovedAtTheNextStart) {
    Home home;
    home.files.killedBefore = {"copy", "com.tallowmere.workshop.plist"};
    home.start();
    ASSERT_TRUE(home.files.killedBefore.first.isEmpty());
    const QDir folder(home.path(QFileInfo(legacyPreferences).path()));
    for (const char* name : {".copying-kiLLd1", ".copying-HeLd22", ".copying-notes.txt", ".copying-ab"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("prefer");
    }
    ASSERT_TRUE(
        QFile::link(home.path(legacyPreferences), folder.filePath(QStringLiteral(".copying-LiNkEd"))));
    QFile stillWritten(folder.filePath(QStringLiteral(".copying-HeLd22")));
    ASSERT_TRUE(stillWritten.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(stillWritten.handle(), LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(home.start(), QString());
    EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
    EXPECT_EQ(contentsOf(home.path(currentPreferences)), "preferences");
    EXPECT_EQ(
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
        QStringList({".copying-HeLd22", ".copying-LiNkEd", ".copying-ab", ".copying-notes.txt",
                     "com.fernhollow.workshop.plist", "com.tallowmere.workshop.plist"}));
}

// A preferences file copied whole into a folder that cannot then be synced to the disk came over: the
// owner is told it is there, whole, why its folder could not be synced, and that a power cut may yet lose
// it. The next start finds the migration done.
TEST(StartupMigrationDiskTest, APreferencesCopyWhoseFolderCannotBeSyncedCameOverAndTheOwnerIsTold) {
    Home home;
    const QString preferencesFolder = QFileInfo(home.path(currentPreferences)).path();
    QString notice;
    {
        const testing::DiskCallLog failingFolder(ENOSPC, {QFileInfo(preferencesFolder).canonicalFilePath()});
        notice = home.start();
    }
    EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
    EXPECT_EQ(contentsOf(home.path(currentPreferences)), "preferences");
    EXPECT_EQ(notice,
              QStringLiteral("These files of your earlier Tallowmere data were brought over whole, but "
                             "they may not be on the disk yet: a power cut before the disk catches up "
                             "may lose them. They are still where they were as well.\n\nCopied \"%1\" "
                             "to \"%2\", whole, but could not sync the folder \"%3\" to the disk: No "
                             "space left on device")
                  .arg(home.path(legacyPreferences), home.path(currentPreferences), preferencesFolder));

    EXPECT_EQ(home.start(), QString());
    EXPECT_EQ(home.status, BundleIdentityMigrationStatus::alreadyCompleted);
}

// A move of the earlier store into place, or of the store made meanwhile aside, whose folder cannot be
// synced to the disk and which then cannot be moved back either, once, stands where it went: the failed
// start takes it back with the rest and leaves the data folder's store as it found it. The owner is told
// why the move failed, not that the file is where it no longer is. The next start brings the earlier store
// over whole, the last transaction in its log included, says nothing, and sets a store aside once. The
// earlier store's database holds records without its log too: placed alone, it would pass for a store
// where records have been entered since.
TEST(StartupMigrationDiskTest, AMoveThatCouldNotBeMovedBackIsTakenBackWithTheRestOfTheStart) {
    const struct {
        const char* name;
        bool afterFailure;
        QString moved; // where the move goes, within the data folder
    } cases[] = {
        {"the earlier store put in place", false, QStringLiteral("default.store")},
        {"the store made meanwhile set aside", true, QStringLiteral("Empty store set aside/default.store")},
    };
    const QMap<QString, QByteArray>& earlierStore =
        testing::earlierStoreFilesWithTheLastTransactionInTheLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto startsBefore = [&](Home& home) {
            writeFiles(home.path(legacyFolder), earlierStore);
            if (c.afterFailure)
                home.failFirstStart();
        };
        const auto movedIn = [&](const Home& home) { return home.current() + u'/' + c.moved; };
        Home clean;
        startsBefore(clean);
        const CallsBefore before = callsBefore(callsOfAStart(clean), movedIn(clean),
                                               onTheDisk(clean, QFileInfo(movedIn(clean)).path()));

        Home home;
        startsBefore(home);
        const QMap<QString, QByteArray> found = storeFilesIn(home.current());
        const QString movedFrom = c.afterFailure
                                      ? home.current() + QStringLiteral("/default.store")
                                      : home.current() + QStringLiteral("/.migrating-ready/default.store");
        QString notice;
        {
            const testing::DiskCallLog failingSync(EIO, {onTheDisk(home, QFileInfo(movedIn(home)).path())},
                                                   before.folderSyncs, 1);
            const testing::FailingRename failingMoveBack(EIO, before.renames + 1, 1);
            notice = home.start();
        }
        EXPECT_EQ(notice, failedNotice("Could not move \"" + movedFrom + "\" to \"" + movedIn(home) +
                                           "\": Input/output error",
                                       home.path(legacyFolder)));
        EXPECT_EQ(storeFilesIn(home.current()), found);
        openAsTheApplicationDoes(home.current());

        EXPECT_EQ(home.start(), QString());
        EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
        EXPECT_EQ(storeFilesIn(home.current()), earlierStore);
        EXPECT_EQ(customerNamesIn(home.current()).size(), 21);
        EXPECT_EQ(home.currentEntries().filter(QStringLiteral("Empty store set aside")),
                  QStringList{"Empty store set aside"});
    }
}

// A start whose taking back stops before the earlier store is out of place leaves the store unopened and
// says so, as it stands: the application quits, so nothing is entered in a store that a later start takes
// for its own. The next start finishes putting the store in place; where that start fails in turn, it takes
// the store back whole and the application opens a store of its own. Whatever the faults, with the owner
// entering a customer wherever the application opens, nothing entered is lost and the earlier data stays
// whole: brought over, or kept apart where it was. A store closed cleanly is its database alone: the
// take-back that fails at its only file leaves all of it in place. What stands is known from what the start
// did: a look at the folder the store was made ready in that fails once the take-back has stopped changes
// nothing.
TEST(StartupMigrationDiskTest, WhatTheOwnerEntersOutlivesAStartWhoseTakingBackStoppedPartWay) {
    const struct {
        const char* name;
        const QMap<QString, QByteArray>& earlierStore;
        // The first start's faults: the log's folder sync fails once and every move of it back fails, or
        // the preferences copy fails and so does the first move back.
        bool logFails;
        bool secondStartFails;          // its preferences copy fails
        bool readyFolderUnseen = false; // every look at it fails but the first start's first
    } cases[] = {
        {"the log stays in place and the ready folder cannot be looked at; the next start fails",
         testing::earlierStoreFilesWithTheLastTransactionInTheLog(), true, true, true},
        {"the log stays in place; the next start fails",
         testing::earlierStoreFilesWithTheLastTransactionInTheLog(), true, true},
        {"the log stays in place; the next start goes well",
         testing::earlierStoreFilesWithTheLastTransactionInTheLog(), true, false},
        {"the preferences copy fails and the log stays in place; so does the next start",
         testing::earlierStoreFilesWithTheLastTransactionInTheLog(), false, true},
        {"the preferences copy fails and a store closed cleanly stays in place; so does the next start",
         testing::earlierStoreClosedCleanly(), false, true},
    };
    const QString preferences = QFileInfo(currentPreferences).fileName();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QMap<QString, QByteArray>& earlierStore = c.earlierStore;
        const auto leaveEarlierStore = [&](Home& home) {
            ASSERT_TRUE(QDir(home.path(legacyFolder)).removeRecursively());
            writeFiles(home.path(legacyFolder), earlierStore);
        };
        Home clean;
        leaveEarlierStore(clean);
        const QString faultyMove = c.logFails ? clean.current() + QStringLiteral("/default.store-wal")
                                              : clean.path(currentPreferences);
        const CallsBefore before =
            callsBefore(callsOfAStart(clean), faultyMove, onTheDisk(clean, clean.current()));

        Home home;
        leaveEarlierStore(home);
        const QMap<QString, QByteArray> legacy = home.legacyFiles();
        QStringList entered;

        testing::StartOutcome first;
        {
            std::optional<testing::DiskCallLog> failingSync;
            if (c.logFails)
                failingSync.emplace(EIO, QStringList{onTheDisk(home, home.current())}, before.folderSyncs, 1);
            else
                home.files.copiesFailTo = preferences;
            const testing::FailingRename failingMovesBack(EIO, before.renames + (c.logFails ? 1 : 0),
                                                          c.logFails ? 2 : 1);
            std::optional<testing::FailingLook> failingLook;
            if (c.readyFolderUnseen)
                failingLook.emplace(home.current() + QStringLiteral("/.migrating-ready"), EIO, 1);
            first = testing::startApplication(home, true);
        }
        EXPECT_FALSE(first.wentOn);
        const QString log = home.current() + QStringLiteral("/default.store-wal");
        const QString reason = c.logFails
                                   ? "Could not move \"" + home.current() +
                                         "/.migrating-ready/default.store-wal\" to \"" + log +
                                         "\": Input/output error. It could not be moved back and is at \"" +
                                         log + "\": Input/output error"
                                   : "Could not copy \"" + home.path(legacyPreferences) + "\" to \"" +
                                         home.path(currentPreferences) + "\": Input/output error";
        EXPECT_EQ(first.said,
                  failedNoticeStart(reason) + "\n\nIt is already in place in “" + home.current() +
                      "” and could not be taken back, so Tallowmere will not open its data now and "
                      "will quit. It is still in “" +
                      home.path(legacyFolder) +
                      "”, as it was. Tallowmere finishes bringing it over at its next start.");
        EXPECT_EQ(storeFilesIn(home.current()), earlierStore);
        ownerEntersIfItOpened(home, entered, first, 1);
        home.files.copiesFailTo.clear();
        theNextTwoStartsLoseNothing(home, entered, legacy, c.secondStartFails);
    }
}

// A failed start that takes its store back out of place but cannot then take away the folder in which it
// made that store ready (the data folder cannot be synced to the disk from one of its moves on) leaves the
// whole store there and none of it in the data folder. The owner is told just that, with why the move
// failed, and the application quits: a store it opened would stand where the earlier one is to go. The next
// start, the disk sound again, brings the earlier store over whole and says nothing.
TEST(StartupMigrationDiskTest, AStoreLeftReadyButNotInPlaceIsSaidAsItIs) {
    const struct {
        const char* name;
        QString from; // the move after which the data folder cannot be synced, within the data folder
        QString to;
        bool movesBackOnce; // and that move cannot be moved back, once
    } cases[] = {
        {"the store put in place, moved back", ".migrating-ready/default.store", "default.store", false},
        {"the store put in place, not moved back", ".migrating-ready/default.store", "default.store", true},
        {"the copies marked ready, not moved back", ".migrating", ".migrating-ready", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Home clean;
        const CallsBefore before = callsBefore(callsOfAStart(clean), clean.current() + u'/' + c.to,
                                               onTheDisk(clean, clean.current()));

        Home home;
        const QMap<QString, QByteArray> legacy = home.legacyFiles();
        testing::StartOutcome started;
        {
            const testing::DiskCallLog failingSync(EIO, {onTheDisk(home, home.current())},
                                                   before.folderSyncs);
            const testing::FailingRename failingMoveBack(EIO, before.renames + 1, c.movesBackOnce ? 1 : 0);
            started = testing::startApplication(home, true);
        }
        EXPECT_FALSE(started.wentOn);
        EXPECT_EQ(
            started.said,
            failedNoticeStart("Could not move \"" + home.current() + u'/' + c.from + "\" to \"" +
                              home.current() + u'/' + c.to + "\": Input/output error") +
                "\n\nNone of it is in place, but the folder “" + home.current() +
                "/.migrating-ready”, in which Tallowmere made it ready to be put in place, could not be "
                "taken away, so Tallowmere will not open its data now and will quit. It is still in “" +
                home.path(legacyFolder) +
                "”, as it was. Tallowmere finishes bringing it over at its next "
                "start.");
        EXPECT_EQ(storeFilesIn(home.current()), (QMap<QString, QByteArray>()));
        EXPECT_EQ(storeFilesReadyIn(home), earlierStoreFiles());

        EXPECT_EQ(home.start(), QString());
        EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
        EXPECT_EQ(storeFilesIn(home.current()), earlierStoreFiles());
        EXPECT_EQ(home.legacyFiles(), legacy);
    }
}

// What a start says when it cannot tell whether a stopped start left part of the earlier store in place: it
// quits, and the next start finishes.
QString cannotTellNotice(const Home& home) {
    return failedNoticeStart("Could not look at \"" + home.current() +
                             "/.migrating-ready\": Input/output error") +
           "\n\nWhether part of it is already in place cannot be told, so Tallowmere will not open its data "
           "now "
           "and will quit. It is still in “" +
           home.path(legacyFolder) + "”, as it was. Tallowmere finishes bringing it over at its next start.";
}

// A look at the folder a store is made ready in that fails is never taken for that folder not being there.
// A start that made the folder itself needs no look at it to put the store in place, but cannot be sure it
// took the emptied folder away when its look fails there. A start that finishes what an earlier start left,
// the whole store in that folder or all but its log in place, cannot tell what stands when its look fails.
// Either start quits and says so, and the next start finishes: the earlier store comes over whole, its last
// transaction included.
TEST(StartupMigrationDiskTest, ALookAtTheReadyFolderThatFailsIsNeverTakenForNothingThere) {
    const QString cannotLook = "Could not look at \"%1/.migrating-ready\": Input/output error";
    const struct {
        const char* name;
        std::function<void(Home&)> before;
        int looksBefore; // at the ready folder, before the one that fails
        // What the start says: the folder it made and emptied may still stand, or it cannot tell what an
        // earlier start left.
        std::function<QString(const Home&)> said;
        BundleIdentityMigrationStatus next; // how the next start finds the migration
    } cases[] = {
        {"a first start, once its store is in place", [](Home&) {}, 1,
         [&](const Home& home) {
             const QString ready = home.current() + "/.migrating-ready";
             return "Tallowmere could not make sure that the folder “" + ready +
                    "”, in which it makes earlier data ready to be put in place, is gone: " +
                    cannotLook.arg(home.current()) +
                    "\n\nSo Tallowmere will not open its data now and will quit. It tries again at its next "
                    "start.";
         },
         BundleIdentityMigrationStatus::alreadyCompleted},
        {"after a start whose take-back left the whole store ready",
         [](Home& home) {
             Home clean;
             const CallsBefore before = callsBefore(callsOfAStart(clean), clean.current() + "/default.store",
                                                    onTheDisk(clean, clean.current()));
             const testing::DiskCallLog failingSync(EIO, {onTheDisk(home, home.current())},
                                                    before.folderSyncs);
             EXPECT_FALSE(testing::startApplication(home, true).wentOn);
             EXPECT_EQ(storeFilesReadyIn(home).size(), 3);
         },
         0, cannotTellNotice, BundleIdentityMigrationStatus::completedCopiedLegacyData},
        {"after a start killed before the log was placed",
         [](Home& home) {
             home.files.killedBefore = {"move", "default.store-wal"};
             home.start();
             EXPECT_EQ(storeFilesReadyIn(home).keys(), QStringList{"default.store-wal"});
         },
         0, cannotTellNotice, BundleIdentityMigrationStatus::completedCopiedLegacyData},
    };
    const QMap<QString, QByteArray>& earlierStore =
        testing::earlierStoreFilesWithTheLastTransactionInTheLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Home home;
        writeFiles(home.path(legacyFolder), earlierStore);
        c.before(home);

        testing::StartOutcome started;
        {
            const testing::FailingLook failingLook(home.current() + "/.migrating-ready", EIO, c.looksBefore,
                                                   1);
            started = testing::startApplication(home, false);
        }
        EXPECT_FALSE(started.wentOn);
        EXPECT_EQ(started.said, c.said(home));
        EXPECT_EQ(home.start(), QString());
        EXPECT_EQ(home.status, c.next);
        EXPECT_EQ(storeFilesIn(home.current()), earlierStore);
        EXPECT_TRUE(customerNamesIn(home.current()).contains(QStringLiteral("Customer 21")));
    }
}

// A start that cannot record how it went, or cannot take away the folder it made the earlier store ready
// in, leaves the store closed and says so, as it stands: the next start finishes what it began or tries
// again, as promised. A store the application was still making when a start was killed (its draft) holds
// nothing the owner entered. Whatever the faults, with the owner entering a customer wherever the
// application opens, nothing entered is lost, and the earlier data is brought over whole, or kept apart
// where it was with the owner told so.
TEST(StartupMigrationDiskTest, AStartThatCannotRecordItsOutcomeLeavesTheStoreClosedUntilTheNextStartHas) {
    const auto unrecorded = [](const Home& home) {
        return "Your earlier Tallowmere data was brought over, but that could not be recorded in “" +
               home.userDefaults.lastFile() +
               "”, so Tallowmere will not open its data now and will quit. Tallowmere finishes bringing it "
               "over at its next start.";
    };
    const struct {
        const char* name;
        std::function<void(Home&)> before;
        // The faults of the start: what it records is lost; the folder its store was made ready in cannot
        // be taken away; its preferences copy fails.
        bool recordLost;
        bool readyFolderStays;
        bool preferencesFail;
        bool nextStartFails; // its preferences copy fails
        std::function<QString(const Home&)> said;
    } cases[] = {
        {"brought over, neither recorded nor the ready folder taken away; the next start fails", [](Home&) {},
         true, true, false, true, unrecorded},
        {"brought over after a failure, not recorded", [](Home& home) { home.failFirstStart(); }, true, false,
         false, false, unrecorded},
        {"not brought over, not recorded", [](Home&) {}, true, false, true, false,
         [](const Home& home) {
             return failedNoticeStart("Could not copy \"" + home.path(legacyPreferences) + "\" to \"" +
                                      home.path(currentPreferences) + "\": Input/output error") +
                    "\n\nThat could not be recorded in “" + home.userDefaults.lastFile() +
                    "”, so Tallowmere will not open its data now and will quit. It is still in “" +
                    home.path(legacyFolder) +
                    "”, as it was. Tallowmere finishes bringing it over at its next start.";
         }},
        {"brought over, the ready folder not taken away", [](Home&) {}, false, true, false, false,
         [](const Home& home) {
             const QString ready = home.current() + "/.migrating-ready";
             return "Tallowmere could not make sure that the folder “" + ready +
                    "”, in which it makes earlier data ready to be put in place, is gone: Could not remove "
                    "\"" +
                    ready +
                    "\": Input/output error\n\nSo Tallowmere will not open its data now and will quit. It "
                    "tries again at its next start.";
         }},
        {"a start killed as the application made its own store after a failure",
         [](Home& home) {
             home.files.failAt = 1;
             home.start();
             home.files.failAt = 0;
             writeFiles(home.current(),
                        {{"default.store.new", applicationsStore(false).value("default.store")},
                         {"default.store.lock", {}}});
         },
         false, false, false, false, [](const Home&) { return QString(); }},
    };
    const QString preferences = QFileInfo(currentPreferences).fileName();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Home home;
        const QMap<QString, QByteArray> legacy = home.legacyFiles();
        c.before(home);
        QStringList entered;

        testing::userDefaultsWritesFail = c.recordLost;
        home.files.removalsFailFor = c.readyFolderStays ? QStringLiteral(".migrating-ready") : QString();
        home.files.copiesFailTo = c.preferencesFail ? preferences : QString();
        const testing::StartOutcome first = testing::startApplication(home, false);
        testing::userDefaultsWritesFail = false;
        home.files.removalsFailFor.clear();
        home.files.copiesFailTo.clear();
        EXPECT_EQ(first.said, c.said(home));
        EXPECT_EQ(first.wentOn, first.said.isEmpty());
        ownerEntersIfItOpened(home, entered, first, 1);
        theNextTwoStartsLoseNothing(home, entered, legacy, c.nextStartFails);
    }
}

} // namespace
} // namespace tallowmere
