#include "OrdinaryUser.h"
#include "platform/FailingLook.h"
#include "store/HeldLoad.h"
#include "store/StoreTestSupport.h"

#include <SQLiteCpp/Database.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

using Kind = StoreError::Kind;

QString storeIn(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("default.store"));
}

QByteArray randomBytes(int size) {
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(42);
    for (char& byte : bytes) {
        byte = char(generator.bounded(256));
    }
    return bytes;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A real store with enough rows to span many pages, closed so that everything is in the main file.
void writeValidStore(const QString& folder) {
    ModelContainer container(folder, recordTypes(TallowmereSchema()));
    auto batch = container.mainContext().batch();
    for (int i = 0; i < 300; ++i) {
        container.mainContext().insert(Customer(QUuid(), QStringLiteral("Customer %1").arg(i), {}, {}, {}, {},
                                                {}, PreferredContactMethod::email, CustomerType::other,
                                                QString(500, QChar(u'x')), utc("2025-01-01T00:00:00.000Z")));
    }
}

void execRaw(const QString& path, const char* sql) {
    SQLite::Database database(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(sql);
}

const QStringList storeFileSuffixes = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};

// Copies the store's file, its log and its -shm aside while a connection still holds them.
void keepWhileOpen(const QString& store) {
    for (const QString& suffix : storeFileSuffixes) {
        ASSERT_TRUE(QFile::copy(store + suffix, store + suffix + QStringLiteral(".kept")));
    }
}

// Puts back what keepWhileOpen copied once the connection has closed, as a program killed before
// writing its log back leaves the files.
void putBackAsKept(const QString& store) {
    for (const QString& suffix : storeFileSuffixes) {
        QFile::remove(store + suffix);
        QFile::rename(store + suffix + QStringLiteral(".kept"), store + suffix);
    }
}

// A new database in write-ahead mode whose file holds no table yet: all that `sql` made waits in its
// log, beside the -shm, as a program killed before writing its log back leaves them.
void writeOnlyToLog(const QString& store, const char* sql) {
    {
        SQLite::Database database(store.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database.exec("PRAGMA journal_mode=WAL");
        database.exec(sql);
        keepWhileOpen(store);
    }
    putBackAsKept(store);
}

constexpr std::size_t customersOfTheShop = 22;

void insertCustomers(ModelContext& context) {
    auto batch = context.batch();
    for (std::size_t i = 0; i < customersOfTheShop; ++i) {
        context.insert(Customer(QUuid(), QStringLiteral("Customer %1").arg(i), {}, {}, {}, {}, {},
                                PreferredContactMethod::email, CustomerType::other, {},
                                utc("2025-01-01T00:00:00.000Z")));
    }
}

// A store of the shop's customers, closed so that everything is in the main file.
void writeShopStore(const QString& folder) {
    ModelContainer container(folder, recordTypes(TallowmereSchema()));
    insertCustomers(container.mainContext());
}

// A store of the shop's customers whose records all wait in its write-ahead log.
void writeShopStoreInLog(const QString& folder) {
    {
        ModelContainer container(folder, recordTypes(TallowmereSchema()));
        insertCustomers(container.mainContext());
        ASSERT_TRUE(container.mainContext().save());
        keepWhileOpen(storeIn(folder));
    }
    putBackAsKept(storeIn(folder));
}

void truncateToHalf(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.resize(file.size() / 2));
}

// The SHA-256 of every file in the folder (the store, its -wal and -shm, anything else).
std::map<QString, QByteArray> fingerprints(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        files[info.fileName()] =
            QCryptographicHash::hash(readFile(info.filePath()), QCryptographicHash::Sha256).toHex();
    }
    return files;
}

// Why the store in `folder` is refused, read at once or in the background; none when it opens.
std::optional<StoreError> refusalOf(const QString& folder, bool inBackground) {
    try {
        if (!inBackground) {
            ModelContainer container(folder, recordTypes(TallowmereSchema()));
            return std::nullopt;
        }
        HeldLoad held(folder);
        held.release();
        if (held.waitUntilDone()) {
            return std::nullopt;
        }
        return held.failure();
    } catch (const StoreError& error) {
        return error;
    }
}

struct BadStoreCase {
    const char* name;
    std::function<void(const QString& folder)> prepare;
    Kind kind;
    QString reason; // a part of the message that tells this case apart
    bool asOrdinaryUser = false;
};

TEST(StoreBadFiles, EachIsRefusedWithItsReasonAndEveryFileIsLeftByteIdentical) {
    const QString notOurs = QStringLiteral("it is not a Tallowmere store");
    const QString damaged = QStringLiteral("the file is damaged");
    const BadStoreCase cases[] = {
        {"random bytes", [](const QString& folder) { writeFile(storeIn(folder), randomBytes(8192)); },
         Kind::notADatabase, notOurs},
        {"SQLite header followed by garbage",
         [](const QString& folder) {
             QTemporaryDir real;
             writeValidStore(real.path());
             writeFile(storeIn(folder), readFile(storeIn(real.path())).left(100) + randomBytes(16384));
         },
         Kind::corrupt, damaged},
        {"truncated store",
         [](const QString& folder) {
             writeValidStore(folder);
             truncateToHalf(storeIn(folder));
         },
         Kind::corrupt, damaged},
        {"store whose table pages are damaged",
         [](const QString& folder) {
             writeValidStore(folder);
             QFile file(storeIn(folder));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.seek(file.size() / 2));
             file.write(QByteArray(int(file.size() - file.size() / 2), '\x5a'));
         },
         Kind::corrupt, damaged},
        {"store that is a folder",
         [](const QString& folder) { QDir(folder).mkdir(QStringLiteral("default.store")); },
         Kind::notADatabase, QStringLiteral("it is a folder")},
        {"store that is a symbolic link to a real store",
         [](const QString& folder) {
             QTemporaryDir real;
             writeValidStore(real.path());
             QFile::copy(storeIn(real.path()), QDir(folder).filePath(QStringLiteral("real.store")));
             QFile::link(QStringLiteral("real.store"), storeIn(folder));
         },
         Kind::symbolicLink, QStringLiteral("symbolic link")},
        {"empty file", [](const QString& folder) { writeFile(storeIn(folder), {}); }, Kind::corrupt,
         QStringLiteral("the file is empty")},
        {"another application's database without an application id",
         [](const QString& folder) {
             execRaw(storeIn(folder), "CREATE TABLE Customer(id TEXT, name TEXT); INSERT INTO Customer "
                                      "VALUES('1', 'Ann');");
         },
         Kind::notADatabase, notOurs},
        {"another application's database in write-ahead mode, its log not yet written back",
         [](const QString& folder) {
             const QString store = storeIn(folder);
             execRaw(store, "PRAGMA journal_mode=WAL; CREATE TABLE notes(text TEXT);");
             {
                 // Copied while the connection is open, as if its application had been killed.
                 SQLite::Database database(store.toStdString(), SQLite::OPEN_READWRITE);
                 database.exec("INSERT INTO notes VALUES('kept in the log')");
                 QFile::copy(store, store + QStringLiteral(".main"));
                 QFile::copy(store + QStringLiteral("-wal"), store + QStringLiteral(".log"));
             }
             QFile::remove(store);
             QFile::rename(store + QStringLiteral(".main"), store);
             QFile::rename(store + QStringLiteral(".log"), store + QStringLiteral("-wal"));
         },
         Kind::notADatabase, notOurs},
        {"another application's tables seen only in the log",
         [](const QString& folder) {
             writeOnlyToLog(storeIn(folder), "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('x');");
         },
         Kind::notADatabase, notOurs},
        {"a store of a newer version seen only in the log",
         [](const QString& folder) {
             writeOnlyToLog(storeIn(folder), "BEGIN; CREATE TABLE Customer(id TEXT); PRAGMA "
                                             "application_id=1416383858; PRAGMA user_version=2; COMMIT;");
         },
         Kind::newerSchema, QStringLiteral("newer version")},
        {"another application's database with its own id",
         [](const QString& folder) {
             execRaw(storeIn(folder), "CREATE TABLE notes(text TEXT); PRAGMA application_id=42;");
         },
         Kind::notADatabase, notOurs},
        {"store from a newer version",
         [](const QString& folder) {
             writeValidStore(folder);
             execRaw(storeIn(folder), "PRAGMA user_version=2");
         },
         Kind::newerSchema, QStringLiteral("newer version")},
        {"damaged store in rollback-journal mode",
         [](const QString& folder) {
             writeValidStore(folder);
             execRaw(storeIn(folder), "PRAGMA journal_mode=DELETE");
             truncateToHalf(storeIn(folder));
         },
         Kind::corrupt, damaged},
        {"store in rollback-journal mode whose table cannot take a new column",
         [](const QString& folder) {
             writeValidStore(folder);
             execRaw(storeIn(folder), "PRAGMA journal_mode=DELETE; DROP TABLE Customer; "
                                      "CREATE VIEW Customer AS SELECT 1 AS rowid, 'x' AS id;");
         },
         Kind::other, QStringLiteral("view")},
        {"garbage write-ahead log",
         [](const QString& folder) {
             writeValidStore(folder);
             writeFile(storeIn(folder) + QStringLiteral("-wal"), randomBytes(4096));
         },
         Kind::corrupt, QStringLiteral("write-ahead log")},
        {"read-only store",
         [](const QString& folder) {
             writeValidStore(folder);
             QFile::setPermissions(storeIn(folder), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         },
         Kind::readOnly, QStringLiteral("cannot be written"), true},
    };
    for (const BadStoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        c.prepare(folder.path());
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        const auto before = fingerprints(folder.path());
        // Read at once, or in the background, where a fault found while reading comes after the opening.
        for (const bool inBackground : {false, true}) {
            SCOPED_TRACE(inBackground ? "in the background" : "at once");
            const auto refusedAsExpected = [&] {
                const std::optional<StoreError> refusal = refusalOf(folder.path(), inBackground);
                if (!refusal) {
                    ADD_FAILURE() << "opened";
                    return false;
                }
                const QString message = refusal->message();
                EXPECT_EQ(refusal->kind(), c.kind) << message.toStdString();
                EXPECT_TRUE(message.contains(storeIn(folder.path()))) << message.toStdString();
                EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
                return refusal->kind() == c.kind && message.contains(c.reason);
            };
            EXPECT_TRUE(c.asOrdinaryUser ? asOrdinaryUser(folder.path(), refusedAsExpected)
                                         : refusedAsExpected());
            EXPECT_EQ(fingerprints(folder.path()), before);
        }
    }
}

// A look at a store that fails for one opening, as on a failing disk, refuses it with the system's
// reason; a look that finds no store where one stands makes a new store that never takes its place. The
// files are left byte-identical, no draft is left behind, and the next opening finds every record.
TEST(StoreBadFiles, AStoreThatCannotBeLookedAtIsRefusedAndKeepsEveryRecord) {
    const QString cannotBeLookedAt = QStringLiteral("(it cannot be looked at: Input/output error)");
    const struct {
        const char* name;
        std::function<void(const QString& folder)> prepare;
        QString looksFailAt; // appended to the store's path
        int errorNumber;
        Kind kind;
        QString reason;
    } cases[] = {
        {"a store", writeShopStore, QString(), EIO, Kind::diskError, cannotBeLookedAt},
        {"a store whose log holds pages", writeShopStoreInLog, QString(), EIO, Kind::diskError,
         cannotBeLookedAt},
        {"a store whose log cannot be looked at", writeShopStoreInLog, QStringLiteral("-wal"), EIO,
         Kind::diskError,
         QStringLiteral("(its write-ahead log “default.store-wal” cannot be looked at: Input/output error)")},
        {"a store that looks missing", writeShopStore, QString(), ENOENT, Kind::other,
         QStringLiteral("(the new store cannot be put in place: File exists)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        c.prepare(folder.path());
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        const auto before = fingerprints(folder.path());
        {
            const FailingLook look(storeIn(folder.path()) + c.looksFailAt, c.errorNumber);
            const std::optional<StoreError> refusal = refusalOf(folder.path(), false);
            if (refusal) {
                const QString message = refusal->message();
                EXPECT_EQ(refusal->kind(), c.kind) << message.toStdString();
                EXPECT_TRUE(message.contains(storeIn(folder.path()))) << message.toStdString();
                EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
            } else {
                ADD_FAILURE() << "opened";
            }
        }
        EXPECT_EQ(fingerprints(folder.path()), before);
        ModelContainer again(folder.path(), recordTypes(TallowmereSchema()));
        EXPECT_EQ(again.mainContext().count<Customer>(), customersOfTheShop);
    }
}

TEST(StoreBadFiles, AStoreFolderThatCannotBeMadeSaysWhy) {
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("notes.txt")), "notes");
    try {
        ModelContainer container(folder.filePath(QStringLiteral("notes.txt/Tallowmere")),
                                 recordTypes(TallowmereSchema()));
        ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("the folder cannot be created: Not a directory")))
            << error.message().toStdString();
    }
}

TEST(StoreBadFiles, AReadOnlyFolderIsRefusedAndNothingInItChanges) {
    QTemporaryDir folder;
    writeValidStore(folder.path());
    const auto before = fingerprints(folder.path());
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(asOrdinaryUser(folder.path(), [&] {
        try {
            ModelContainer container(folder.path(), recordTypes(TallowmereSchema()));
            return false;
        } catch (const StoreError& error) {
            return error.kind() == Kind::readOnly;
        }
    }));
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(fingerprints(folder.path()), before);
}

TEST(StoreBadFiles, ASecondOpeningOfTheSameStoreIsRefusedUntilTheFirstCloses) {
    QTemporaryDir folder;
    auto first = std::make_unique<ModelContainer>(folder.path(), recordTypes(TallowmereSchema()));
    try {
        ModelContainer second(folder.path(), recordTypes(TallowmereSchema()));
        ADD_FAILURE() << "opened twice";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.kind(), Kind::locked);
    }
    first.reset();
    EXPECT_NO_THROW(ModelContainer(folder.path(), recordTypes(TallowmereSchema())));
}

TEST(StoreOpening, AnEmptySqliteFileWithoutAnIdBecomesAStore) {
    QTemporaryDir folder;
    execRaw(storeIn(folder.path()), "CREATE TABLE scratch(x); DROP TABLE scratch;");
    ModelContainer container(folder.path(), recordTypes(TallowmereSchema()));
    container.mainContext().insert(Customer(QUuid(), QStringLiteral("Ann"), {}, {}, {}, {}, {},
                                            PreferredContactMethod::email, CustomerType::other, {},
                                            utc("2025-01-01T00:00:00.000Z")));
    EXPECT_TRUE(container.mainContext().save());
}

TEST(StoreOpening, AColumnNamedInAnotherCaseIsReadAndNotAddedAgain) {
    TemporaryStore store;
    store.close();
    execRaw(store.storePath(), "DROP TABLE Customer; CREATE TABLE Customer(ID TEXT PRIMARY KEY, NAME TEXT); "
                               "INSERT INTO Customer VALUES('6f1c2a8e-2a5d-4a53-9d0e-2f2b7b9e0c11', 'Ann');");
    store.reopen();
    const auto customers = store.context().fetch<Customer>();
    ASSERT_EQ(customers.size(), 1u);
    EXPECT_EQ(customers.front()->name, QStringLiteral("Ann"));
}

} // namespace
