#include "SmallDisk.h"
#include "platform/FailingLook.h"
#include "store/FaultyDisk.h"
#include "store/HeldLoad.h"
#include "store/StoreTestSupport.h"

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

using Kind = StoreError::Kind;

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Fills the file system that holds `folder` to the last byte.
void fill(const QString& folder) {
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) > 0) {
    }
    while (filler.write(block.left(1)) > 0) {
    }
}

struct LockCase {
    const char* name;
    // Prepares the folder; false when this case cannot be set up here.
    std::function<bool(const QString& folder)> prepare;
    Kind kind;
    QString reason;
};

// A lock that cannot be taken says what stands in the way; only a lock held by another copy of the
// application reads "in use by another copy".
TEST(StoreLockFaults, EachSaysWhatReallyHappened) {
    SmallDisk disk(64);
    const LockCase cases[] = {
        {"a folder where the lock file belongs",
         [](const QString& folder) { return QDir(folder).mkdir(QStringLiteral("default.store.lock")); },
         Kind::lockFileInTheWay, QStringLiteral("default.store.lock” is a folder")},
        {"a lock file of another user",
         [](const QString& folder) {
             if (geteuid() != 0) {
                 return false;
             }
             // A lock as a live copy of the application writes it, then handed to "nobody".
             QTemporaryDir elsewhere;
             QLockFile live(elsewhere.filePath(QStringLiteral("live.lock")));
             if (!live.tryLock(0)) {
                 return false;
             }
             QFile source(elsewhere.filePath(QStringLiteral("live.lock")));
             QFile lock(QDir(folder).filePath(QStringLiteral("default.store.lock")));
             const bool written = source.open(QIODevice::ReadOnly) && lock.open(QIODevice::WriteOnly) &&
                                  lock.write(source.readAll()) > 0;
             lock.close();
             return written && chown(QFile::encodeName(lock.fileName()).constData(), 65534, 65534) == 0;
         },
         Kind::lockFileOfAnotherUser, QStringLiteral("default.store.lock” belongs to the user")},
        {"a full disk",
         [&disk](const QString& folder) {
             if (!disk.mounted() || folder != disk.path()) {
                 return false;
             }
             fill(folder);
             return true;
         },
         Kind::diskFull, QStringLiteral("the disk is full")},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temporary;
        const QString folder = c.kind == Kind::diskFull ? disk.path() : temporary.path();
        if (!c.prepare(folder)) {
            std::printf("skipped here: %s\n", c.name);
            continue;
        }
        const QStringList before = entries(folder);
        try {
            ModelContainer container(folder, recordTypes(TallowmereSchema()));
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.kind(), c.kind) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(c.reason)) << error.message().toStdString();
            EXPECT_FALSE(error.message().contains(QStringLiteral("in use"))) << error.message().toStdString();
        }
        EXPECT_EQ(entries(folder), before);
    }
}

// A start killed between creating its lock file and writing into it leaves the file empty. Nobody holds
// it, so the next start opens the store at once; a copy still starting (holding the empty file) keeps
// the store.
TEST(StoreLockFaults, AnEmptyLockFileNobodyHoldsIsTakenAtOnce) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "abandoned");
        QTemporaryDir folder;
        ModelContainer(folder.path(), recordTypes(TallowmereSchema()));
        QFile lockFile(folder.filePath(QStringLiteral("default.store.lock")));
        ASSERT_TRUE(lockFile.open(QIODevice::WriteOnly));
        if (held) {
            ASSERT_EQ(flock(lockFile.handle(), LOCK_EX | LOCK_NB), 0);
        } else {
            lockFile.close();
        }
        try {
            ModelContainer container(folder.path(), recordTypes(TallowmereSchema()));
            EXPECT_FALSE(held) << "opened while another copy holds the lock";
        } catch (const StoreError& error) {
            EXPECT_TRUE(held) << error.message().toStdString();
            EXPECT_EQ(error.kind(), Kind::locked);
        }
    }
}

// SQLite's own lock on the store file can only be another program's (the lock file keeps every other
// copy of the application out), such as an SQLite shell in the middle of a write.
TEST(StoreLockFaults, AStoreLockedByAnotherProgramIsNamedAsSuch) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("default.store"));
    ModelContainer(folder.path(), recordTypes(TallowmereSchema()));
    SQLite::Database shell(path.toStdString(), SQLite::OPEN_READWRITE);
    shell.exec("PRAGMA journal_mode=DELETE");
    shell.exec("BEGIN EXCLUSIVE");
    try {
        ModelContainer refused(folder.path(), recordTypes(TallowmereSchema()));
        ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.kind(), Kind::lockedByAnotherProgram);
        EXPECT_TRUE(error.message().startsWith(
            QStringLiteral("The store “%1” cannot be used: it is locked by another program.").arg(path)))
            << error.message().toStdString();
    }
}

// A store that cannot be made leaves nothing behind: no draft under "default.store.new", no journal.
TEST(StoreOpeningFaults, ANewStoreThatCannotBeMadeLeavesNoDraftBehind) {
    const std::pair<FaultyDisk::Fault, Kind> cases[] = {
        {FaultyDisk::Fault::writeFull, Kind::diskFull},
        {FaultyDisk::Fault::writeError, Kind::diskError},
        {FaultyDisk::Fault::syncFull, Kind::diskFull},
    };
    for (const auto& [fault, kind] : cases) {
        FaultyDisk disk;
        disk.inject(fault);
        QTemporaryDir folder;
        try {
            ModelContainer container(folder.path(), recordTypes(TallowmereSchema()));
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.kind(), kind) << error.message().toStdString();
        }
        EXPECT_EQ(entries(folder.path()), QStringList()) << int(fault);
    }
}

// Why the store in `folder` cannot be opened at once; none when it opens.
std::optional<StoreError> refusalOf(const QString& folder) {
    try {
        ModelContainer container(folder, recordTypes(TallowmereSchema()));
        return std::nullopt;
    } catch (const StoreError& error) {
        return error;
    }
}

// An opening where there was no store says that it made a new, empty one only when it did: where the
// store cannot be opened once made, or its records cannot be read in the background. The new store keeps
// its name.
TEST(StoreOpeningFaults, AFailureSaysWhetherTheOpeningMadeANewStore) {
    const struct {
        const char* name;
        std::function<std::optional<StoreError>(const QString& folder)> failedOpening;
        bool madeNewStore;
    } cases[] = {
        {"a new store that cannot be made",
         [](const QString& folder) {
             FaultyDisk disk;
             disk.inject(FaultyDisk::Fault::writeError);
             return refusalOf(folder);
         },
         false},
        {"a new store that cannot be opened once made",
         [](const QString& folder) {
             const FailingLook everyLookAfterTheFirst(QDir(folder).filePath(QStringLiteral("default.store")),
                                                      EIO, 1);
             return refusalOf(folder);
         },
         true},
        {"a new store whose records cannot be read",
         [](const QString& folder) {
             HeldLoad held(folder);
             // Every page after the first overwritten while the load waits: the tables cannot be read.
             QFile store(QDir(folder).filePath(QStringLiteral("default.store")));
             EXPECT_TRUE(store.open(QIODevice::ReadWrite) && store.seek(4096));
             store.write(QByteArray(int(store.size() - 4096), '\x5a'));
             store.close();
             held.release();
             EXPECT_FALSE(held.waitUntilDone());
             return held.failure();
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const std::optional<StoreError> failure = c.failedOpening(folder.path());
        if (failure) {
            EXPECT_EQ(failure->madeNewStore(), c.madeNewStore) << failure->message().toStdString();
        } else {
            ADD_FAILURE() << "opened";
        }
        EXPECT_EQ(QFile::exists(folder.filePath(QStringLiteral("default.store"))), c.madeNewStore);
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("default.store.new"))));
    }
}

// A failed save says why in plain words, keeps the change and writes it once the disk works again.
TEST(StoreSavingFaults, AFailedSaveSaysWhyInPlainWords) {
    const std::pair<FaultyDisk::Fault, QString> cases[] = {
        {FaultyDisk::Fault::writeError, QStringLiteral("the disk reported an error")},
        {FaultyDisk::Fault::writeFull, QStringLiteral("the disk is full")},
        {FaultyDisk::Fault::syncError, QStringLiteral("the disk reported an error")},
        {FaultyDisk::Fault::syncFull, QStringLiteral("the disk is full")},
    };
    for (const auto& [fault, reason] : cases) {
        SCOPED_TRACE(reason.toStdString());
        FaultyDisk disk;
        TemporaryStore store;
        ModelContext& context = store.context();
        ShopFixture shop(context);
        ASSERT_TRUE(context.save());
        QSignalSpy failures(&context, &ModelContext::saveFailed);

        disk.inject(fault);
        context.modify(shop.customer,
                       [](Customer& customer) { customer.email = QStringLiteral("new@x.org"); });
        EXPECT_FALSE(context.save());
        ASSERT_EQ(failures.count(), 1);
        EXPECT_EQ(failures.at(0).at(0).toString(), reason);
        EXPECT_TRUE(context.hasUnsavedChanges());

        disk.inject(FaultyDisk::Fault::none);
        EXPECT_TRUE(context.save());
        store.reopen();
        EXPECT_EQ(store.context().fetch<Customer>().front()->email, QStringLiteral("new@x.org"));
    }
}

} // namespace
