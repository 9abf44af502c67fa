#include "store/StoreTestSupport.h"

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <unistd.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

using Kind = StoreError::Kind;

QString storeIn(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("default.store"));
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

std::map<QString, QByteArray> filesIn(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly)) {
            files[info.fileName()] = file.readAll();
        }
    }
    return files;
}

struct BadStoreCase {
    const char* name;
    std::function<void(const QString& folder)> prepare;
    Kind kind;
};

TEST(StoreBadFiles, EachGivesATypedErrorNamingTheFileAndTouchesNothing) {
    const BadStoreCase cases[] = {
        {"random bytes",
         [](const QString& folder) {
             QByteArray bytes(8192, '\0');
             QRandomGenerator generator(42);
             for (char& byte : bytes) {
                 byte = char(generator.bounded(256));
             }
             writeFile(storeIn(folder), bytes);
         },
         Kind::notADatabase},
        {"truncated store",
         [](const QString& folder) {
             writeValidStore(folder);
             QFile file(storeIn(folder));
             ASSERT_TRUE(file.resize(file.size() / 2));
         },
         Kind::corrupt},
        {"store that is a folder",
         [](const QString& folder) { QDir(folder).mkdir(QStringLiteral("default.store")); },
         Kind::notADatabase},
        {"store from a newer version",
         [](const QString& folder) {
             writeValidStore(folder);
             execRaw(storeIn(folder), "PRAGMA user_version=2");
         },
         Kind::newerSchema},
        {"another application's database",
         [](const QString& folder) {
             execRaw(storeIn(folder), "CREATE TABLE notes(text TEXT); PRAGMA application_id=42;");
         },
         Kind::notADatabase},
    };
    for (const BadStoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        c.prepare(folder.path());
        const auto before = filesIn(folder.path());
        try {
            ModelContainer container(folder.path(), recordTypes(TallowmereSchema()));
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.kind(), c.kind) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(storeIn(folder.path()))) << error.message().toStdString();
        }
        const auto after = filesIn(folder.path());
        for (const auto& [name, bytes] : before) {
            ASSERT_TRUE(after.contains(name)) << name.toStdString() << " was deleted";
            EXPECT_TRUE(after.at(name) == bytes) << name.toStdString() << " was changed";
        }
    }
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

TEST(StoreBadFiles, AReadOnlyFolderIsRefused) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "file permissions do not apply to root";
    }
    QTemporaryDir folder;
    writeValidStore(folder.path());
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    try {
        ModelContainer container(folder.path(), recordTypes(TallowmereSchema()));
        ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.kind(), Kind::readOnly);
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
