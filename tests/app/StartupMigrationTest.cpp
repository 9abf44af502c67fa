#include "app/StartupNotice.h"
#include "app/StoreOpening.h"

#include "models/Customer.h"
#include "models/TallowmereSchema.h"
#include "platform/QtTestPrinters.h"
#include "services/BundleIdentityMigrationService.h"
#include "views/ModalDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace tallowmere {
namespace {

const QString currentFolder = QStringLiteral(".local/share/Tallowmere/Tallowmere");
const QString legacyFolder =
    QStringLiteral("Library/Containers/com.fernhollow.workshop/Data/Library/Application Support");
const QString legacyPreferences = QStringLiteral("Library/Preferences/com.fernhollow.workshop.plist");

// The real file manager in a temporary home, where the n-th call that writes to the disk fails as a
// failing disk does.
class FailingFileManager : public FileManager {
public:
    explicit FailingFileManager(QString home) : m_home(std::move(home)) {}

    QString homeDirectory() const override { return m_home; }
    QString applicationSupportDirectory() const override { return m_home + u'/' + currentFolder; }
    void createDirectory(const QString& path) override {
        write(path);
        FileManager::createDirectory(path);
    }
    QStringList copyItem(const QString& source, const QString& destination,
                         const QString& confinedTo) override {
        write(destination);
        return FileManager::copyItem(source, destination, confinedTo);
    }
    void moveItem(const QString& source, const QString& destination) override {
        write(destination);
        FileManager::moveItem(source, destination);
    }
    void removeItem(const QString& path) override {
        write(path);
        FileManager::removeItem(path);
    }

    int failAt = 0;
    int writes = 0;

private:
    void write(const QString& path) {
        if (++writes == failAt)
            throw FileSystemError(QStringLiteral("Could not write \"%1\": Input/output error").arg(path));
    }

    QString m_home;
};

std::vector<RecordType> schema() {
    return recordTypes(TallowmereSchema());
}

Customer customer(const QString& name) {
    return Customer(QUuid::createUuid(), name, {}, {}, {}, {}, {}, PreferredContactMethod::email,
                    CustomerType::individual, {}, QDateTime::currentDateTimeUtc());
}

QStringList customerNames(const QString& folder) {
    ModelContainer store(folder, schema());
    QStringList names;
    for (const Customer* each : store.mainContext().fetch<Customer>())
        names << each->name;
    return names;
}

// The store files in a folder, its lock file left out, name by name, with their bytes.
QMap<QString, QByteArray> storeFiles(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("default.store*")}, QDir::Files)) {
        if (name.endsWith(QStringLiteral(".lock")))
            continue;
        QFile file(folder + u'/' + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        files[name] = file.readAll();
    }
    return files;
}

void write(const QString& folder, const QMap<QString, QByteArray>& files) {
    QDir().mkpath(folder);
    for (auto file = files.begin(); file != files.end(); ++file) {
        QFile written(folder + u'/' + file.key());
        EXPECT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(file.value());
    }
}

// A store of 21 customers as an earlier build left it: its database with the journals that still hold
// the newest pages.
const QMap<QString, QByteArray>& legacyStore() {
    static const QMap<QString, QByteArray> files = [] {
        QTemporaryDir running;
        ModelContainer store(running.path(), schema());
        for (int number = 1; number <= 21; ++number)
            store.mainContext().insert(customer(QStringLiteral("Customer %1").arg(number)));
        EXPECT_TRUE(store.mainContext().save());
        return storeFiles(running.path());
    }();
    return files;
}

// The store the application opens where it finds none, as it leaves it when it quits: as opened, or with
// a customer the owner entered.
const QMap<QString, QByteArray>& applicationsStore(bool entered) {
    const auto made = [](bool withCustomer) {
        QTemporaryDir folder;
        std::unique_ptr<ModelContainer> store = openStoreOrExplain(folder.path());
        EXPECT_NE(store, nullptr);
        if (withCustomer) {
            store->mainContext().insert(customer(QStringLiteral("Entered after the failure")));
            EXPECT_TRUE(store->mainContext().save());
        }
        store.reset();
        return storeFiles(folder.path());
    };
    static const QMap<QString, QByteArray> opened = made(false);
    static const QMap<QString, QByteArray> withEntry = made(true);
    return entered ? withEntry : opened;
}

// A home folder in which an earlier build left its store and a preferences file.
class Home {
public:
    Home() {
        write(path(legacyFolder), legacyStore());
        QDir().mkpath(QFileInfo(path(legacyPreferences)).path());
        QFile preferences(path(legacyPreferences));
        EXPECT_TRUE(preferences.open(QIODevice::WriteOnly));
        preferences.write("preferences");
    }

    QString path(const QString& relative) const { return m_folder.path() + u'/' + relative; }

    // A start of the application: the migration, then what it tells the owner.
    QString start() {
        BundleIdentityMigrationService migration(files, defaults, m_folder.path());
        status = migration.prepareMigrationIfNeeded().status;
        return migration.ownerNotice();
    }

    // The legacy files, name by name, with their bytes.
    QMap<QString, QByteArray> legacyFiles() const {
        QMap<QString, QByteArray> found;
        for (const QString& relative :
             {legacyFolder + QStringLiteral("/default.store"),
              legacyFolder + QStringLiteral("/default.store-shm"),
              legacyFolder + QStringLiteral("/default.store-wal"), legacyPreferences}) {
            QFile file(path(relative));
            found[relative] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
        }
        return found;
    }

private:
    QTemporaryDir m_folder;

public:
    FailingFileManager files{m_folder.path()};
    QSettings defaults{m_folder.path() + QStringLiteral("/defaults.ini"), QSettings::IniFormat};
    BundleIdentityMigrationStatus status = BundleIdentityMigrationStatus::failed;
};

// What the owner reads over the window just opened.
QString shownOverTheWindow(const QString& notice) {
    QWidget window;
    window.show();
    NextMessageBox box;
    showStartupNotice(&window, notice);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.shown(); }, 5000));
    return box.text();
}

// A migration that fails at any one of its writes leaves the legacy data as it was and says so on screen,
// with the reason and the folder. The application then opens a store of its own. The next start, with the
// cause gone, brings the store of 21 customers over whole, setting that store aside, as long as it holds
// no record; once the owner has entered one there, nothing is overwritten and the owner is told where the
// earlier data is.
TEST(StartupMigrationTest, AFailedMigrationIsToldAndTriedAgainUntilTheOwnerHasEnteredSomething) {
    Home clean;
    clean.start();
    ASSERT_EQ(clean.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
    ASSERT_EQ(storeFiles(clean.path(currentFolder)), legacyStore());
    ASSERT_EQ(customerNames(clean.path(currentFolder)).size(), 21);
    const int writes = clean.files.writes;
    ASSERT_GE(writes, 8);

    for (int position = 1; position <= writes; ++position) {
        for (const bool entered : {false, true}) {
            const std::string where = "write " + std::to_string(position) + (entered ? ", entered" : "");
            Home home;
            const QMap<QString, QByteArray> legacy = home.legacyFiles();
            home.files.failAt = position;
            const QString notice = home.start();
            ASSERT_EQ(home.status, BundleIdentityMigrationStatus::failed) << where;
            EXPECT_EQ(home.legacyFiles(), legacy) << where;
            EXPECT_TRUE(notice.startsWith("Your earlier Tallowmere data could not be brought over: Could not "
                                          "write \""))
                << where << ": " << notice.toStdString();
            EXPECT_TRUE(notice.contains("Input/output error")) << where;
            EXPECT_TRUE(notice.contains("It is still in “" + home.path(legacyFolder) + "”")) << where;
            if (position == 1) {
                EXPECT_EQ(shownOverTheWindow(notice), notice);
            }

            // The application then opens a store of its own, where the owner may enter a customer.
            EXPECT_EQ(storeFiles(home.path(currentFolder)), (QMap<QString, QByteArray>())) << where;
            write(home.path(currentFolder), applicationsStore(entered));

            home.files.failAt = 0;
            const QString nextNotice = home.start();
            EXPECT_EQ(home.legacyFiles(), legacy) << where;
            if (entered) {
                EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData) << where;
                EXPECT_EQ(customerNames(home.path(currentFolder)), QStringList{"Entered after the failure"})
                    << where;
                EXPECT_TRUE(nextNotice.startsWith("Your earlier Tallowmere data was not brought over"))
                    << where;
                EXPECT_TRUE(nextNotice.contains("Nothing was overwritten.")) << where;
                EXPECT_TRUE(nextNotice.contains("“" + home.path(legacyFolder) + "”")) << where;
            } else {
                EXPECT_EQ(home.status, BundleIdentityMigrationStatus::completedCopiedLegacyData) << where;
                EXPECT_EQ(storeFiles(home.path(currentFolder)), legacyStore()) << where;
                EXPECT_EQ(nextNotice, QString()) << where;
                const QString setAside = home.path(currentFolder + QStringLiteral("/Empty store set aside"));
                EXPECT_TRUE(QFileInfo::exists(setAside + QStringLiteral("/default.store"))) << where;
            }

            EXPECT_EQ(home.start(), QString()) << where;
            EXPECT_EQ(home.status, BundleIdentityMigrationStatus::alreadyCompleted) << where;
        }
    }
}

} // namespace
} // namespace tallowmere
