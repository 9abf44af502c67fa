#pragma once

#include "app/StoreOpening.h"
#include "app/TallowmereApp.h"
#include "services/BundleIdentityMigrationService.h"
#include "services/EarlierStoreFiles.h"
#include "views/ModalDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

// A home folder with the data of an earlier build, and the file manager the start-up migration goes
// through there, for the tests of a start of the application.
namespace tallowmere::testing {

inline const QString currentFolder = QStringLiteral(".local/share/Tallowmere/Tallowmere");
inline const QString legacyFolder =
    QStringLiteral("Library/Containers/com.fernhollow.workshop/Data/Library/Application Support");
inline const QString legacyPreferences = QStringLiteral("Library/Preferences/com.fernhollow.workshop.plist");
inline const QString currentPreferences = QStringLiteral("Library/Preferences/com.tallowmere.workshop.plist");
inline const QString setAsideStore = QStringLiteral("/Empty store set aside/default.store");

// The process ends at this point: nothing of the migration runs on, nothing is cleaned up.
struct Killed {};

// The real file manager in a temporary home, where the n-th call that writes to the disk fails as a
// failing disk does, where the start can be killed before a chosen write, where renames (and removals,
// which fail without a word) can fail from a chosen one on, and where removals of a chosen name fail.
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
        if (QFileInfo(destination).fileName() == copiesFailTo)
            throw FileSystemError(QStringLiteral("Could not copy \"%1\" to \"%2\": Input/output error")
                                      .arg(source, destination));
        if (source == unreadable)
            throw UnreadableItemError(QStringLiteral("Could not copy \"%1\" to \"%2\": Permission denied")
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
        if (QFileInfo(path).fileName() == removalsFailFor)
            throw FileSystemError(QStringLiteral("Could not remove \"%1\": Input/output error").arg(path));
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
    QString movesFailTo;     // every move to a path of this name fails, and only those
    QString copiesFailTo;    // every copy to a path of this name fails as on a failing disk, and only those
    QString unreadable;      // a copy of the file at this path fails as that of an unreadable file does
    QString removalsFailFor; // every removal of a path of this name fails as on a failing disk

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

// While true, every write of the user defaults fails, as on a failing disk: what a start records is lost.
inline bool userDefaultsWritesFail = false;

// The user defaults of a home folder as each start of the application finds them on the disk. A start reads
// them afresh, as a new process does, from a copy of its own (a process keeps what it read of a file, and
// what it could not write, for as long as it runs).
class UserDefaultsOnDisk {
public:
    explicit UserDefaultsOnDisk(QString folder) : m_folder(std::move(folder)) {}

    // The user defaults a start reads and writes.
    std::unique_ptr<QSettings> forAStart() {
        const QString next = m_folder + QStringLiteral("/defaults-%1.dat").arg(++m_starts);
        if (QFile::exists(m_file)) {
            EXPECT_TRUE(QFile::copy(m_file, next));
        }
        m_file = next;
        return std::make_unique<QSettings>(next, format());
    }

    // The file the last start read and wrote.
    const QString& lastFile() const { return m_file; }

    // What the disk holds of the migration's record under the key.
    QVariant recorded(const char* suffix) {
        return forAStart()->value(BundleIdentityMigrationService::keyPrefix() + QLatin1String(suffix));
    }

private:
    static QSettings::Format format() {
        static const QSettings::Format registered = QSettings::registerFormat(
            QStringLiteral("dat"),
            [](QIODevice& device, QSettings::SettingsMap& map) {
                QDataStream stream(&device);
                if (!device.atEnd())
                    stream >> map;
                return stream.status() == QDataStream::Ok;
            },
            [](QIODevice& device, const QSettings::SettingsMap& map) {
                QDataStream stream(&device);
                stream << map;
                return !userDefaultsWritesFail && stream.status() == QDataStream::Ok;
            });
        return registered;
    }

    QString m_folder;
    QString m_file;
    int m_starts = 0;
};

// The application opens its store after a start, made anew where there is none, and closes it again.
inline void openAsTheApplicationDoes(const QString& folder) {
    EXPECT_NE(openStoreOrExplain(folder), nullptr);
}

// The owner enters a customer of this name in the store the application opened in the folder.
inline void enterCustomer(const QString& folder, const QString& name) {
    std::unique_ptr<ModelContainer> store = openStoreOrExplain(folder);
    ASSERT_NE(store, nullptr);
    store->mainContext().insert(customerNamed(name));
    EXPECT_TRUE(store->mainContext().save());
}

// The store the application opens where it finds none, as it leaves it when it quits: as opened, or with
// a customer the owner entered.
inline const QMap<QString, QByteArray>& applicationsStore(bool entered) {
    const auto made = [](bool withCustomer) {
        QTemporaryDir folder;
        if (withCustomer)
            enterCustomer(folder.path(), QStringLiteral("Entered after the failure"));
        else
            openAsTheApplicationDoes(folder.path());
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

    QString root() const { return m_folder.path(); }
    QString path(const QString& relative) const { return m_folder.path() + u'/' + relative; }
    QString current() const { return path(currentFolder); }

    // A start of the application as far as the migration: what it tells the owner. A kill ends it there.
    QString start() {
        const std::unique_ptr<QSettings> defaults = userDefaults.forAStart();
        BundleIdentityMigrationService migration(files, *defaults, m_folder.path());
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
    UserDefaultsOnDisk userDefaults{m_folder.path()};
    BundleIdentityMigrationStatus status = BundleIdentityMigrationStatus::failed;
};

// A start of the application itself, up to its first window: whether it went on, and what it said in a
// message (over the window, which it does when, and only when, `saysSomething`).
struct StartOutcome {
    bool wentOn = false;
    QString said;
};

inline StartOutcome startApplication(Home& home, bool saysSomething) {
    NextMessageBox box;
    const std::unique_ptr<QSettings> defaults = home.userDefaults.forAStart();
    TallowmereApp application(home.files, *defaults);
    const bool wentOn = application.start();
    if (!wentOn)
        return {wentOn, box.text()};
    // What the application says over its window is open as soon as the window is.
    const auto* notice = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    EXPECT_EQ(notice != nullptr, saysSomething);
    return {wentOn, notice ? notice->text() : QString()};
}

inline QString failedNoticeStart(const QString& reason) {
    return "Your earlier Tallowmere data could not be brought over: " + reason;
}

} // namespace tallowmere::testing
