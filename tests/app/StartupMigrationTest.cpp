#include "app/MainWindow.h"
#include "app/StartupNotice.h"
#include "app/StoreOpening.h"
#include "app/TallowmereApp.h"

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
using testing::FaultyDisk;
using testing::storeFilesIn;
using testing::writeFiles;

const QString currentFolder = QStringLiteral(".local/share/Tallowmere/Tallowmere");
const QString legacyFolder =
    QStringLiteral("Library/Containers/com.fernhollow.workshop/Data/Library/Application Support");
const QString legacyPreferences = QStringLiteral("Library/Preferences/com.fernhollow.workshop.plist");
const QString setAsideStore = QStringLiteral("/Empty store set aside/default.store");

// The process ends at this point: nothing of the migration runs on, nothing is cleaned up.
struct Killed {};

// The real file manager in a temporary home, where the n-th call that writes to the disk fails as a
// failing disk does, where the start can be killed before a chosen write, and where renames (and
// removals, which fail without a word) can fail from a chosen one on.
class FailingFileManager : public FileManager {
public:
    explicit FailingFileManager(QString home) : m_home(std::move(home)) {}

    QString homeDirectory() const override { return m_home; }
    QString applicationSupportDirectory() const override { return m_home + u'/' + currentFolder; }
    void createDirectory(const QString& path) override {
        write("create", path);
        FileManager::createDirectory(path);
    }
    QStringList copyItem(const QString& source, const QString& destination,
                         const QString& confinedTo) override {
        write("copy", destination);
        if (source == unreadable)
            throw FileSystemError(QStringLiteral("Could not copy \"%1\" to \"%2\": Permission denied")
                                      .arg(source, destination));
        return FileManager::copyItem(source, destination, confinedTo);
    }
    void moveItem(const QString& source, const QString& destination) override {
        write("move", destination);
        if (QFileInfo(destination).fileName() == movesFailTo)
            throw FileSystemError(QStringLiteral("Could not move \"%1\" to \"%2\": Input/output error")
                                      .arg(source, destination));
        renamesFail = renamesFail || QFileInfo(destination).fileName() == renamesFailFrom;
        if (renamesFail)
            throw FileSystemError(QStringLiteral("Could not move \"%1\" to \"%2\"").arg(source, destination));
        FileManager::moveItem(source, destination);
    }
    void removeItem(const QString& path) override {
        write("remove", path);
        if (!renamesFail)
            FileManager::removeItem(path);
    }

    int failAt = 0;
    int writes = 0;
    QString failedWrite;
    // Killed before the first write of this kind ("create", "copy", "move", "remove") to a path of this name.
    std::pair<QString, QString> killedBefore;
    QString renamesFailFrom; // the name of the first destination whose rename fails
    bool renamesFail = false;
    QString movesFailTo; // every move to a path of this name fails, and only those
    QString unreadable;  // a copy of the file at this path fails as that of an unreadable file does

private:
    void write(const char* operation, const QString& path) {
        if (killedBefore == std::pair(QString::fromLatin1(operation), QFileInfo(path).fileName())) {
            killedBefore = {};
            throw Killed{};
        }
        if (++writes == failAt) {
            failedWrite = path;
            throw FileSystemError(QStringLiteral("Could not write \"%1\": Input/output error").arg(path));
        }
    }

    QString m_home;
};

// The store the application opens where it finds none, as it leaves it when it quits: as opened, or with
// a customer the owner entered.
const QMap<QString, QByteArray>& applicationsStore(bool entered) {
    const auto made = [](bool withCustomer) {
        QTemporaryDir folder;
        std::unique_ptr<ModelContainer> store = openStoreOrExplain(folder.path());
        EXPECT_NE(store, nullptr);
        if (withCustomer) {
            store->mainContext().insert(testing::customerNamed(QStringLiteral("Entered after the failure")));
            EXPECT_TRUE(store->mainContext().save());
        }
        store.reset();
        return storeFilesIn(folder.path());
    };
    static const QMap<QString, QByteArray> opened = made(false);
    static const QMap<QString, QByteArray> withEntry = made(true);
    return entered ? withEntry : opened;
}

// A home folder in which an earlier build left its store and a preferences file.
class Home {
public:
    Home() {
        writeFiles(path(legacyFolder), earlierStoreFiles());
        QDir().mkpath(QFileInfo(path(legacyPreferences)).path());
        QFile preferences(path(legacyPreferences));
        EXPECT_TRUE(preferences.open(QIODevice::WriteOnly));
        preferences.write("preferences");
    }

    QString path(const QString& relative) const { return m_folder.path() + u'/' + relative; }
    QString current() const { return path(currentFolder); }

    // A start of the application as far as the migration: what it tells the owner. A kill ends it there.
    QString start() {
        BundleIdentityMigrationService migration(files, defaults, m_folder.path());
        try {
            status = migration.prepareMigrationIfNeeded().status;
        } catch (const Killed&) {
            status = BundleIdentityMigrationStatus::failed;
            return {};
        }
        return migration.ownerNotice();
    }

    // A first start that fails at its first write, after which the application opens a store of its own.
    void failFirstStart(bool entered = false) {
        files.failAt = 1;
        start();
        files.failAt = 0;
        writeFiles(current(), applicationsStore(entered));
    }

    // The legacy files, name by name, with their bytes.
    QMap<QString, QByteArray> legacyFiles() const {
        QMap<QString, QByteArray> found = storeFilesIn(path(legacyFolder));
        QFile preferences(path(legacyPreferences));
        found[legacyPreferences] = preferences.open(QIODevice::ReadOnly) ? preferences.readAll() : "missing";
        return found;
    }

    // The entries of the data folder, hidden ones included.
    QStringList currentEntries() const {
        return QDir(current()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_folder;

public:
    FailingFileManager files{m_folder.path()};
    QSettings defaults{m_folder.path() + QStringLiteral("/defaults.ini"), QSettings::IniFormat};
    BundleIdentityMigrationStatus status = BundleIdentityMigrationStatus::failed;
};

// The application opens its store after a start, made anew where there is none, and closes it again.
void openAsTheApplicationDoes(const QString& folder) {
    EXPECT_NE(openStoreOrExplain(folder), nullptr);
}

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

// A start of the application itself, up to its first window: whether it went on, and what it said in a
// message (over the window, when `saysSomething`).
struct StartOutcome {
    bool wentOn;
    QString said;
};

StartOutcome startApplication(Home& home, bool saysSomething) {
    NextMessageBox box;
    TallowmereApp application(home.files, home.defaults);
    const bool wentOn = application.start();
    if (wentOn && saysSomething) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.shown(); }, 5000));
    }
    return {wentOn, box.text()};
}

QString failedNoticeStart(const QString& reason) {
    return "Your earlier Tallowmere data could not be brought over: " + reason;
}

// A migration that fails at any one of its writes leaves the legacy data as it was and the data folder as
// it found it, hidden copies included, and says so on screen, with the reason and the folder; a write of
// the preferences file that fails leaves only that file behind, named with the reason. The
// application then opens a store of its own. The next start, with the cause gone, brings the store of 21
// customers over whole, setting that store aside, as long as it holds nothing the owner entered; once
// the owner has entered something there, nothing is overwritten and the owner is told where the earlier
// data is.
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
        if (home.files.failedWrite.contains(QStringLiteral("/Library/Preferences"))) {
            // The preferences file is left where it is and named; the store has come over.
            EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData) << where;
            EXPECT_TRUE(notice.startsWith("These files of your earlier Tallowmere data could not be brought "
                                          "over and are still where they were:\n\nCould not write \""))
                << where << ": " << notice.toStdString();
            EXPECT_TRUE(notice.contains("Input/output error")) << where;
            EXPECT_EQ(storeFilesIn(home.current()), earlierStoreFiles()) << where;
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
        EXPECT_EQ(home.defaults.value(BundleIdentityMigrationService::keyPrefix() + "status"), "failed")
            << fault.name;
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

// Every rename in the data folder fails (and every removal, without a word). When that is so from the
// first rename on, the earlier data stays where it is and the application starts with its own store,
// saying why over its window. When it begins once part of the store is in place, that part can be neither
// finished nor taken back: the start cannot go on and says so in a message. Either way the next start,
// renames working again, brings the earlier data over.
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

        home.files.renamesFail = false;
        home.files.renamesFailFrom.clear();
        EXPECT_TRUE(startApplication(home, false).wentOn);
        EXPECT_EQ(customerNamesIn(home.current()).size(), 21);
    }
}

} // namespace
} // namespace tallowmere
