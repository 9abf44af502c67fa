#include "app/MainWindow.h"
#include "app/StartupNotice.h"
#include "app/StoreOpening.h"

#include "StartupMigrationHome.h"
#include "models/TallowmereSchema.h"
#include "platform/FakeDesktop.h"
#include "platform/QtTestPrinters.h"
#include "services/BundleIdentityMigrationService.h"
#include "services/EarlierStoreFiles.h"
#include "store/FaultyDisk.h"
#include "views/ModalDialogs.h"
#include "views/RootView.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <functional>

namespace tallowmere {
namespace {

using testing::customerNamesIn;
using testing::earlierStoreFiles;
using testing::failedNoticeStart;
using testing::FaultyDisk;
using testing::Home;
using testing::legacyFolder;
using testing::legacyPreferences;
using testing::openAsTheApplicationDoes;
using testing::setAsideStore;
using testing::startApplication;
using testing::StartOutcome;
using testing::storeFilesIn;
using testing::writeFiles;

// The folders a store was set aside in.
QStringList setAsideFolders(const Home& home) {
    return home.currentEntries().filter(QStringLiteral("Empty store set aside"));
}

// What the owner reads over the window just opened.
QString shownOverTheWindow(const QString& notice) {
    QWidget window;
    window.show();
    NextMessageBox box;
    showStartupNotice(&window, notice);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.shown(); }, 5000));
    return box.text();
}

// A migration that fails at any one of its writes, those of the preferences file included, leaves the
// legacy data as it was and the data folder as it found it, hidden copies included, and says so on screen,
// with the reason and the folder. The application then opens a store of its own. The next start, with the
// cause gone, brings the store of 21 customers over whole, setting that store aside, as long as it holds
// nothing the owner entered; once the owner has entered something there, nothing is overwritten and the
// owner is told where the earlier data is.
TEST(StartupMigrationTest, AFailedMigrationIsToldAndTriedAgainUntilTheOwnerHasEnteredSomething) {
    Home clean;
    clean.start();
    ASSERT_EQ(clean.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
    ASSERT_EQ(storeFilesIn(clean.current()), earlierStoreFiles());
    ASSERT_EQ(customerNamesIn(clean.current()).size(), 21);
    const int writes = clean.files.writes;
    ASSERT_GE(writes, 8);

    for (int position = 1; position <= writes; ++position) {
        const std::string where = "write " + std::to_string(position);
        Home home;
        const QMap<QString, QByteArray> legacy = home.legacyFiles();
        home.files.failAt = position;
        const QString notice = home.start();
        EXPECT_EQ(home.legacyFiles(), legacy) << where;
        if (position == writes) {
            // The last write takes away the emptied folder of copies once the outcome is recorded; a failure
            // there leaves only that folder, which the next start takes away.
            EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
            EXPECT_EQ(home.start(), QString());
            EXPECT_EQ(home.currentEntries(),
                      QStringList({"default.store", "default.store-shm", "default.store-wal"}));
            continue;
        }
        ASSERT_EQ(home.status, BundleIdentityMigrationStatus::failed) << where;
        EXPECT_TRUE(notice.startsWith(failedNoticeStart("Could not write \"")))
            << where << ": " << notice.toStdString();
        EXPECT_TRUE(notice.contains("Input/output error")) << where;
        EXPECT_TRUE(notice.contains("It is still in “" + home.path(legacyFolder) + "”")) << where;
        EXPECT_EQ(home.currentEntries(), QStringList()) << where;
        if (position == 1) {
            EXPECT_EQ(shownOverTheWindow(notice), notice);
        }
    }

    for (const bool entered : {false, true}) {
        Home home;
        const QMap<QString, QByteArray> legacy = home.legacyFiles();
        home.failFirstStart(entered);
        const QString nextNotice = home.start();
        EXPECT_EQ(home.legacyFiles(), legacy);
        EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
        if (entered) {
            EXPECT_EQ(customerNamesIn(home.current()), QStringList{"Entered after the failure"});
            EXPECT_TRUE(nextNotice.startsWith("Your earlier Tallowmere data was not brought over"));
            EXPECT_TRUE(nextNotice.contains("Nothing was overwritten."));
            EXPECT_TRUE(nextNotice.contains("“" + home.path(legacyFolder) + "”"));
        } else {
            EXPECT_EQ(storeFilesIn(home.current()), earlierStoreFiles());
            EXPECT_EQ(nextNotice, QString());
            EXPECT_TRUE(QFileInfo::exists(home.current() + setAsideStore));
        }
        EXPECT_EQ(home.start(), QString());
        EXPECT_EQ(home.status, BundleIdentityMigrationStatus::alreadyCompleted);
    }
}

// After a failed start, the owner only looks at the Template Library, which seeds itself on the way.
// That is no entry of the owner's, so the next start still brings the earlier data over.
TEST(StartupMigrationTest, AStoreWhereTheOwnerOnlyLookedAroundGivesWayToTheEarlierData) {
    Home home;
    home.files.failAt = 1;
    home.start();
    ASSERT_EQ(home.status, BundleIdentityMigrationStatus::failed);
    {
        std::unique_ptr<ModelContainer> store = openStoreOrExplain(home.current());
        ASSERT_NE(store, nullptr);
        FakeDesktop desktop;
        MainWindow window(SharedServices{store->mainContext(), desktop.desktop, systemClock()});
        window.show();
        window.rootView()->setSelectedSection(AppSection::templateLibrary);
        QCoreApplication::processEvents();
        ASSERT_EQ(store->mainContext().count<TemplateMasterRecord>(), 500u);
    }
    home.files.failAt = 0;

    EXPECT_EQ(home.start(), QString());
    EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
    EXPECT_EQ(customerNamesIn(home.current()).size(), 21);
    EXPECT_TRUE(QFileInfo::exists(home.current() + setAsideStore));
}

// When the start after a failure cannot look into the store made meanwhile, that is a failure of this
// start, said as such, and the store is left as it is: never taken for one holding the owner's records,
// never the end of the migration. The application then opens that store and says why over its window;
// when the fault lasts, it cannot open it either and says both in a message. The first start without the
// fault brings the earlier data over.
TEST(StartupMigrationTest, AStoreThatCannotBeLookedIntoIsTriedAgainAtTheNextStart) {
    struct Fault {
        const char* name;
        bool lasting;
        std::function<void(const QString& current, FaultyDisk& disk, bool on)> set;
        QString reason;
    };
    const QString cannotBeWritten = QStringLiteral("the file or its folder cannot be written");
    const Fault faults[] = {
        {"an I/O error opening the store, once", false,
         [](const QString&, FaultyDisk& disk, bool on) {
             disk.inject(on ? FaultyDisk::Fault::openError : FaultyDisk::Fault::none, 1);
         },
         cannotBeWritten},
        {"an I/O error opening the store, lasting", true,
         [](const QString&, FaultyDisk& disk, bool on) {
             disk.inject(on ? FaultyDisk::Fault::openError : FaultyDisk::Fault::none);
         },
         cannotBeWritten},
        {"a folder where the lock file belongs, lasting", true,
         [](const QString& current, FaultyDisk&, bool on) {
             const QString lock = current + QStringLiteral("/default.store.lock");
             ASSERT_TRUE(on ? QDir().mkdir(lock) : QDir().rmdir(lock));
         },
         QStringLiteral("something else stands where its lock file belongs")},
    };
    for (const Fault& fault : faults) {
        Home home;
        home.failFirstStart();
        FaultyDisk disk;

        fault.set(home.current(), disk, true);
        const StartOutcome started = startApplication(home, true);
        const QString notice = failedNoticeStart("The store “" + home.current() +
                                                 "/default.store” cannot be used: " + fault.reason);
        EXPECT_EQ(started.wentOn, !fault.lasting) << fault.name;
        EXPECT_EQ(started.said.startsWith(notice), !fault.lasting)
            << fault.name << ": " << started.said.toStdString();
        if (fault.lasting) {
            EXPECT_TRUE(started.said.startsWith("Tallowmere cannot open its data.")) << fault.name;
            EXPECT_TRUE(started.said.contains("\n\n" + notice)) << fault.name;
        }
        EXPECT_TRUE(started.said.contains("It is still in “" + home.path(legacyFolder) + "”")) << fault.name;
        EXPECT_EQ(home.userDefaults.recorded("status"), "failed") << fault.name;
        EXPECT_FALSE(QFileInfo::exists(home.current() + setAsideStore)) << fault.name;
        fault.set(home.current(), disk, false);

        EXPECT_EQ(home.start(), QString()) << fault.name;
        EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData) << fault.name;
        EXPECT_EQ(customerNamesIn(home.current()).size(), 21) << fault.name;
        EXPECT_TRUE(QFileInfo::exists(home.current() + setAsideStore)) << fault.name;
    }
}

// A legacy preferences file that cannot be read is left where it is and named, with the reason; the store
// comes over at the first start all the same, and no later start sets a store aside.
TEST(StartupMigrationTest, AnUnreadablePreferencesFileDoesNotKeepTheStoreOut) {
    Home home;
    const QMap<QString, QByteArray> legacy = home.legacyFiles();
    home.files.unreadable = home.path(legacyPreferences);
    QStringList notices;
    for (int start = 1; start <= 3; ++start) {
        notices << home.start();
        openAsTheApplicationDoes(home.current());
    }
    EXPECT_EQ(home.status, BundleIdentityMigrationStatus::alreadyCompleted);
    EXPECT_EQ(customerNamesIn(home.current()).size(), 21);
    EXPECT_TRUE(notices[0].contains(home.path(legacyPreferences))) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains("Permission denied")) << notices[0].toStdString();
    EXPECT_EQ(notices.mid(1), QStringList({QString(), QString()}));
    EXPECT_EQ(home.legacyFiles(), legacy);
    EXPECT_LE(setAsideFolders(home).size(), 1);
}

// A start that fails once the store made meanwhile is set aside puts that store back, so however many
// starts fail, the store is set aside once, when the earlier data comes over.
TEST(StartupMigrationTest, StartsThatFailAfterSettingAStoreAsideNeverPileUpStoresSetAside) {
    Home home;
    home.failFirstStart();
    home.files.movesFailTo = QStringLiteral(".migrating-ready");
    for (int start = 1; start <= 3; ++start) {
        const QMap<QString, QByteArray> madeMeanwhile = storeFilesIn(home.current());
        EXPECT_TRUE(home.start().startsWith(failedNoticeStart("Could not move"))) << start;
        EXPECT_EQ(storeFilesIn(home.current()), madeMeanwhile) << start;
        EXPECT_EQ(setAsideFolders(home), QStringList()) << start;
        openAsTheApplicationDoes(home.current());
    }
    home.files.movesFailTo.clear();
    EXPECT_EQ(home.start(), QString());
    EXPECT_EQ(customerNamesIn(home.current()).size(), 21);
    EXPECT_EQ(setAsideFolders(home), QStringList{"Empty store set aside"});
}

// A start killed anywhere while the earlier store is being brought over leaves nothing that the next
// start opens as a store: that start first finishes the placement, or takes away copies not yet ready,
// then brings the earlier store over whole (its last transaction, in its log, included) and leaves no
// hidden copies behind.
TEST(StartupMigrationTest, AStartKilledWhileTheStoreIsBroughtOverIsFinishedByTheNextStart) {
    struct KillPoint {
        const char* name;
        bool afterFailure;
        std::pair<QString, QString> before;
    };
    const KillPoint points[] = {
        {"while copying the log", false, {"copy", "default.store-wal"}},
        {"between placing the store and its log", false, {"move", "default.store-wal"}},
        {"while the store made meanwhile is set aside", true, {"move", "default.store"}},
        {"between placing the store and its log, after a failure", true, {"move", "default.store-wal"}},
        {"once the store is in place, before the outcome is recorded",
         false,
         {"copy", "com.tallowmere.workshop.plist"}},
    };
    for (const KillPoint& point : points) {
        Home home;
        if (point.afterFailure)
            home.failFirstStart();
        home.files.killedBefore = point.before;
        home.start();
        if (!home.files.killedBefore.first.isEmpty()) {
            ADD_FAILURE() << point.name << ": not reached";
            continue;
        }

        EXPECT_EQ(home.start(), QString()) << point.name;
        EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData) << point.name;
        EXPECT_EQ(storeFilesIn(home.current()), earlierStoreFiles()) << point.name;
        EXPECT_EQ(customerNamesIn(home.current()).size(), 21) << point.name;
        for (const QString& entry : home.currentEntries())
            EXPECT_FALSE(entry.startsWith(u'.')) << point.name << ": " << entry.toStdString();
        EXPECT_EQ(QFileInfo::exists(home.current() + setAsideStore), point.afterFailure) << point.name;
    }
}

// A legacy store that this application cannot open is not brought over: the owner is told why, and where
// it still is, over the window of the application, which starts with a store of its own.
TEST(StartupMigrationTest, ALegacyStoreTheApplicationCannotOpenIsLeftWhereItIsAndSaid) {
    const QByteArray closed = [] {
        QTemporaryDir folder;
        writeFiles(folder.path(), earlierStoreFiles());
        customerNamesIn(folder.path()); // opened and closed: one file
        return storeFilesIn(folder.path()).value("default.store");
    }();
    const auto withNumberAt = [&](int offset, quint32 number) {
        QByteArray bytes = closed;
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = char(number >> (24 - 8 * i));
        return bytes;
    };
    const struct {
        const char* name;
        QByteArray store;
        QString reason;
    } cases[] = {
        {"damaged", closed.left(100) + QByteArray(16384, '\x5a'), "the file is damaged"},
        {"newer", withNumberAt(60, 2), "it was written by a newer version of the application"},
        {"another application's", withNumberAt(68, 0x12345678), "it is not a Tallowmere store"},
    };
    for (const auto& legacy : cases) {
        Home home;
        QDir(home.path(legacyFolder)).removeRecursively();
        writeFiles(home.path(legacyFolder), {{"default.store", legacy.store}});

        const StartOutcome started = startApplication(home, true);
        EXPECT_TRUE(started.wentOn) << legacy.name;
        EXPECT_TRUE(started.said.startsWith(failedNoticeStart(
            "The store “" + home.path(legacyFolder) + "/default.store” cannot be used: " + legacy.reason)))
            << legacy.name << ": " << started.said.toStdString();
        EXPECT_TRUE(
            started.said.endsWith("\n\nIt is still in “" + home.path(legacyFolder) +
                                  "”, as it was. Tallowmere tries again at its next start, as long as "
                                  "nothing has been entered here by then."))
            << legacy.name;
        EXPECT_EQ(storeFilesIn(home.path(legacyFolder)).value("default.store"), legacy.store) << legacy.name;
        EXPECT_EQ(customerNamesIn(home.current()), QStringList()) << legacy.name;
    }
}

// The lock file an earlier build holds on its store says only that it runs: it is never copied, so the
// store brought over opens.
TEST(StartupMigrationTest, ALegacyLockFileIsNeverCopied) {
    Home home;
    QLockFile heldByTheEarlierBuild(home.path(legacyFolder) + QStringLiteral("/default.store.lock"));
    ASSERT_TRUE(heldByTheEarlierBuild.tryLock(0));

    EXPECT_EQ(home.start(), QString());
    EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
    EXPECT_FALSE(QFileInfo::exists(home.current() + QStringLiteral("/default.store.lock")));
    NextMessageBox refusal;
    EXPECT_NE(openStoreOrExplain(home.current()), nullptr) << refusal.text().toStdString();
}

// Every rename in the data folder fails (and every removal, without a word). When that is so from the first
// rename on, the earlier data stays where it is and the application starts with its own store, saying why
// over its window. When it begins once part of the store is in place, that part can be neither finished nor
// taken back: the start cannot go on and says so in a message, and that part of it is in place. Either way
// the next start, renames working again, brings the earlier data over.
TEST(StartupMigrationTest, AStartThatCannotGoOnSaysWhyInAMessage) {
    for (const bool fromTheFirstRename : {true, false}) {
        Home home;
        home.files.renamesFail = fromTheFirstRename;
        home.files.renamesFailFrom = QStringLiteral("default.store-shm");
        const StartOutcome started = startApplication(home, true);
        EXPECT_EQ(started.wentOn, fromTheFirstRename);
        EXPECT_TRUE(started.said.startsWith(failedNoticeStart("Could not move")))
            << started.said.toStdString();
        EXPECT_TRUE(started.said.contains("“" + home.path(legacyFolder) + "”"));
        EXPECT_EQ(started.said.contains("will quit"), !fromTheFirstRename);
        EXPECT_EQ(started.said.contains("Part of it is already in place in “" + home.current() + "”"),
                  !fromTheFirstRename);

        home.files.renamesFail = false;
        home.files.renamesFailFrom.clear();
        EXPECT_TRUE(startApplication(home, false).wentOn);
        EXPECT_EQ(customerNamesIn(home.current()).size(), 21);
    }
}

} // namespace
} // namespace tallowmere
