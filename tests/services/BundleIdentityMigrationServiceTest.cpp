/*
 * Tests the service that, at start-up, copies store files and preferences from legacy folders into
 * the current support folder once, records the outcome in settings and tells the owner what
 * happened. Each test builds files inside a temporary home, runs the service through a fixture
 * that routes Qt log output into a vector, and then checks the returned report, the stored
 * settings keys, the log lines and the files left behind. A file manager subclass can fail the
 * n-th copy or move, and helpers from the testing namespace make renames, folder looks or disk
 * syncs fail. A stored status is text, and only the exact text "failed" lets a later run try
 * again.
 */
#include "services/BundleIdentityMigrationService.h"

#include "OrdinaryUser.h"
#include "SmallDisk.h"
#include "models/TallowmereSchema.h"
#include "platform/DiskCallLog.h"
#include "platform/FailingLook.h"
#include "platform/FailingRename.h"
#include "platform/QtTestPrinters.h"
#include "services/EarlierStoreFiles.h"
#include "store/ModelContainer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <climits>
#include <optional>
#include <vector>

namespace tallowmere {
namespace {

using testing::earlierStoreFiles;
using testing::FailingRename;

// Folders of the default layout, relative to the temporary home folder.
const QString current = QStringLiteral(".local/share/Tallowmere/Tallowmere");
// The first legacy folder searched; the test of default locations expects the order container,
// legacy folder, then the third support folder.
const QString container =
    QStringLiteral("Library/Containers/com.fernhollow.workshop/Data/Library/Application Support");
const QString legacyFolder = QStringLiteral("Library/Application Support/com.fernhollow.workshop");
const QString fernhollow = QStringLiteral("Library/Application Support/Fernhollow");
const QString legacyPreferences = QStringLiteral("Library/Preferences/com.fernhollow.workshop.plist");
const QString currentPreferences = QStringLiteral("Library/Preferences/com.tallowmere.workshop.plist");

// Expected report messages, compared as exact text against report.message and the logged line.
const QString noLegacyMessage =
    QStringLiteral("Bundle identity migration found no legacy data for com.fernhollow.workshop.");
const QString legacyButExistingMessage =
    QStringLiteral("Bundle identity migration found legacy data, but current Tallowmere data already exists. "
                   "Nothing was overwritten.");
const QString existingOnlyMessage = QStringLiteral(
    "Bundle identity migration found current Tallowmere data already in place. Nothing was copied.");
// Appended to the absolute path of a legacy store that is skipped because the current folder
// already holds a store.
const QString storeNote = QStringLiteral(" skipped because a current store already exists");

// The real file manager in a temporary home; it can be told to fail the n-th copy.
class TestFileManager : public FileManager {
public:
    // The home path is used both as the home folder and as the base of the current support folder.
    explicit TestFileManager(QString home) : m_home(std::move(home)) {}

    QString homeDirectory() const override { return m_home; }
    // Matches the fixture's path(current), so paths built by the tests and by the service agree.
    QString applicationSupportDirectory() const override { return m_home + u'/' + current; }
    QStringList copyItem(const QString& source, const QString& destination,
                         const QString& confinedTo) override {
        // The counter is incremented before the comparison, so failOnCopy = 2 fails the second
        // copy and 0 never matches. Counters are not reset between runs that share this manager,
        // so the count runs across them.
        if (++copies == failOnCopy)
            throw FileSystemError(QStringLiteral("Could not copy \"%1\": the disk is full").arg(source));
        return FileManager::copyItem(source, destination, confinedTo);
    }

    // Same counting as copyItem, but for moves; a failure throws before the real move happens.
    void moveItem(const QString& source, const QString& destination) override {
        if (++moves == failOnMove)
            throw FileSystemError(QStringLiteral("Could not move \"%1\"").arg(source));
        FileManager::moveItem(source, destination);
    }

    int failOnCopy = 0;
    int copies = 0;
    int failOnMove = 0;
    int moves = 0;

private:
    QString m_home;
};

struct LogLine {
    QtMsgType type;
    QString category;
    QString message;
};

// Global because qInstallMessageHandler takes a plain function with no user data; it points at the
// running test's vector only between SetUp and TearDown.
std::vector<LogLine>* capturedLines = nullptr;

// Drops lines while no test is capturing, so output outside a test does not reach a dead vector.
void captureLog(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (capturedLines != nullptr)
        capturedLines->push_back({type, QString::fromUtf8(context.category), message});
}

class MigrationTest : public ::testing::Test {
protected:
    // Settings live in an INI file inside the temporary home, so each test starts with no record
    // of an earlier run. The vector is set before the handler is installed so that no line is
    // lost.
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        settings =
            std::make_unique<QSettings>(home.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat);
        capturedLines = &logLines;
        previousHandler = qInstallMessageHandler(captureLog);
    }
    // Undoes SetUp in reverse order: the earlier handler comes back before the vector pointer is
    // cleared.
    void TearDown() override {
        qInstallMessageHandler(previousHandler);
        capturedLines = nullptr;
    }

    // Absolute path under the temporary home; the two-argument form joins a folder and a file
    // name.
    QString path(const QString& relative) const { return home.path() + u'/' + relative; }
    QString path(const QString& folder, const QString& name) const { return path(folder + u'/' + name); }

    // Creates missing parent folders first. An ASSERT failure here returns only from this helper,
    // and the test then goes on.
    void makeFile(const QString& relative, const QByteArray& contents = "data") {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // The store of an earlier build, its database and journals, in the folder.
    void makeEarlierStore(const QString& folder) { testing::writeFiles(path(folder), earlierStoreFiles()); }
    // Returns an empty array when the file cannot be opened, so a missing file compares equal to
    // an empty one.
    QByteArray contents(const QString& relative) const {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The exact form of a report.copiedItems entry: absolute source, " -> ", absolute destination.
    QString copied(const QString& from, const QString& to) const { return path(from) + " -> " + path(to); }

    // A new service on each call, sharing the same file manager and settings, so the record left
    // by one run is seen by the next.
    BundleIdentityMigrationReport migrate() {
        BundleIdentityMigrationService service(fileManager, *settings, home.path());
        return service.prepareMigrationIfNeeded();
    }
    // A run, and what the owner is told after it.
    std::pair<BundleIdentityMigrationReport, QString> migrateAndTell() {
        BundleIdentityMigrationService service(fileManager, *settings, home.path());
        BundleIdentityMigrationReport report = service.prepareMigrationIfNeeded();
        return {report, service.ownerNotice()};
    }
    // As before the first start: no data of the current build, no record of a run.
    void forgetTheCurrentData() {
        QDir(path(".local")).removeRecursively();
        QFile::remove(path(currentPreferences));
        settings->clear();
    }
    // Reads one stored key under the service's prefix, as text.
    QString stored(const char* suffix) const {
        return settings->value(BundleIdentityMigrationService::keyPrefix() + QLatin1String(suffix))
            .toString();
    }

    // Declared before fileManager, so the temporary folder exists when fileManager takes its path.
    QTemporaryDir home;
    TestFileManager fileManager{home.path()};
    std::unique_ptr<QSettings> settings;
    std::vector<LogLine> logLines;
    QtMessageHandler previousHandler = nullptr;
};

// Every location is derived from the home folder passed to the service.
TEST_F(MigrationTest, DefaultLocationsFollowTheHomeFolder) {
    BundleIdentityMigrationService service(fileManager, *settings, home.path());
    EXPECT_EQ(service.currentSupportURL(), path(current));
    // Legacy folders are listed in the order they are searched.
    EXPECT_EQ(service.legacySupportURLs(),
              QStringList({path(container), path(legacyFolder), path(fernhollow)}));
    // Two preference pairs: the plain preferences file and the one inside the container, each
    // mapped to the current identity.
    const QList<BundleIdentityMigrationFilePair> pairs{
        {path(legacyPreferences), path(currentPreferences)},
        {path("Library/Containers/com.fernhollow.workshop/Data/Library/Preferences/"
              "com.fernhollow.workshop.plist"),
         path("Library/Containers/com.tallowmere.workshop/Data/Library/Preferences/"
              "com.tallowmere.workshop.plist")},
    };
    EXPECT_EQ(service.preferenceMigrationPairs(), pairs);

    // With an empty support directory from the file manager, the default falls back to home +
    // "/Library/Application Support".
    struct NoSupportFolder : FileManager {
        QString applicationSupportDirectory() const override { return {}; }
    } noSupportFolder;
    EXPECT_EQ(
        BundleIdentityMigrationService::defaultCurrentApplicationSupportURL(noSupportFolder, "/home/owner"),
        "/home/owner/Library/Application Support");
}

// A run that finds nothing still records itself, so the next start does not search again.
TEST_F(MigrationTest, FirstRunWithoutLegacyDataIsRecordedAndNotRepeated) {
    const auto first = migrate();
    EXPECT_EQ(first.status, BundleIdentityMigrationStatus::completedNoLegacyData);
    EXPECT_EQ(first.message, noLegacyMessage);
    EXPECT_EQ(stored("status"), "completedNoLegacyData");
    EXPECT_EQ(stored("message"), noLegacyMessage);
    // completedAt is stored as a date and time value, not as text.
    EXPECT_EQ(settings->value(BundleIdentityMigrationService::keyPrefix() + "completedAt").typeId(),
              QMetaType::QDateTime);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0].type, QtInfoMsg);
    EXPECT_EQ(logLines[0].category, "com.tallowmere.workshop.BundleIdentityMigration");

    // A file that appears after a recorded run is ignored: the second run reports alreadyCompleted
    // and copies nothing.
    makeFile(container + "/default.store"); // appears later: never looked at again
    const auto second = migrate();
    // The second report carries the message stored by the first run, with empty copied and skipped
    // lists.
    EXPECT_EQ(second, (BundleIdentityMigrationReport{
                          BundleIdentityMigrationStatus::alreadyCompleted, {}, {}, noLegacyMessage}));
    EXPECT_FALSE(QFileInfo::exists(path(current, "default.store")));
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_EQ(logLines[1].type, QtInfoMsg);
    EXPECT_EQ(logLines[1].message, "Bundle identity migration already completed.");
}

struct Scenario {
    const char* name;
    QStringList files; // relative paths created before the run
    BundleIdentityMigrationStatus status;
    // Each entry is split at '|' into relative source and destination, then turned into the
    // absolute "from -> to" form.
    QStringList copied;  // "from|to" relative pairs
    // {H} is replaced by the temporary home path, because skipped texts hold absolute paths.
    QStringList skipped; // texts with {H} for the home folder
    const char* message;
    QtMsgType logType;
};

// Lets GoogleTest print a scenario by its name instead of by its bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

class MigrationScenarioTest : public MigrationTest, public ::testing::WithParamInterface<Scenario> {};

// Files whose names appear in earlierStoreFiles() get real store contents; the rest get their own
// relative path as contents, so any two differ.
TEST_P(MigrationScenarioTest, CopiesOnlyWhereNothingIsAndReports) {
    const Scenario& scenario = GetParam();
    // The files of a store hold a real store, which the migration opens before it puts it in place.
    for (const QString& file : scenario.files)
        makeFile(file, earlierStoreFiles().value(QFileInfo(file).fileName(), file.toUtf8()));

    const auto report = migrate();

    QStringList expectedCopied;
    for (const QString& pair : scenario.copied) {
        const QStringList ends = pair.split(u'|');
        expectedCopied << copied(ends[0], ends[1]);
        // A copied file must hold exactly the source's bytes.
        EXPECT_EQ(contents(ends[1]), contents(ends[0])) << ends[1].toStdString();
    }
    QStringList expectedSkipped;
    for (const QString& text : scenario.skipped)
        expectedSkipped << QString(text).replace("{H}", home.path());
    EXPECT_EQ(report.status, scenario.status);
    EXPECT_EQ(report.copiedItems, expectedCopied);
    EXPECT_EQ(report.skippedItems, expectedSkipped);
    EXPECT_EQ(report.message, QString::fromUtf8(scenario.message));
    // The list of copied items is also stored in settings, under the same prefix as the status.
    EXPECT_EQ(settings->value(BundleIdentityMigrationService::keyPrefix() + "copiedItems").toStringList(),
              expectedCopied);
    // Each run logs exactly one line, and its text is the report message.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0].type, scenario.logType);
    EXPECT_EQ(logLines[0].message, report.message);
}

// Short aliases that keep the scenario table readable.
const QString C = current;
const QString L = container;

// Traces: files created as wal, store, shm are copied as store, shm, wal, so copies follow the
// order of names. In ContainerAndFernhollowStores the container store is copied first, which makes
// the third folder's files count as existing, and Notes.sqlite comes before default.store. In
// StoreFileNames, .default.store and notes.sqlite-journal are not copied, while Default.store,
// archive.sqlite and default.store.bak are. A run that copied something logs a warning, and
// existing current data logs a critical line.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, MigrationScenarioTest,
    ::testing::Values(
        Scenario{"LegacyContainerStore",
                 {L + "/default.store-wal", L + "/default.store", L + "/default.store-shm"},
                 BundleIdentityMigrationStatus::completedCopiedLegacyData,
                 {L + "/default.store|" + C + "/default.store",
                  L + "/default.store-shm|" + C + "/default.store-shm",
                  L + "/default.store-wal|" + C + "/default.store-wal"},
                 {},
                 "Bundle identity migration copied 3 legacy item(s) and skipped 0 existing item(s).",
                 QtWarningMsg},
        Scenario{"ContainerAndFernhollowStores",
                 {L + "/default.store", fernhollow + "/default.store", fernhollow + "/Notes.sqlite"},
                 BundleIdentityMigrationStatus::completedCopiedLegacyData,
                 {L + "/default.store|" + C + "/default.store"},
                 {"{H}/" + fernhollow + "/Notes.sqlite" + storeNote,
                  "{H}/" + fernhollow + "/default.store" + storeNote},
                 "Bundle identity migration copied 1 legacy item(s) and skipped 2 existing item(s).",
                 QtWarningMsg},
        Scenario{"CurrentAndLegacyStores",
                 {C + "/default.store", legacyFolder + "/default.store"},
                 BundleIdentityMigrationStatus::completedWithExistingCurrentData,
                 {},
                 {"{H}/" + legacyFolder + "/default.store" + storeNote},
                 "Bundle identity migration found legacy data, but current Tallowmere data already exists. "
                 "Nothing "
                 "was overwritten.",
                 QtCriticalMsg},
        Scenario{
            "CurrentStoreOnly",
            {C + "/default.store"},
            BundleIdentityMigrationStatus::completedWithExistingCurrentData,
            {},
            {},
            "Bundle identity migration found current Tallowmere data already in place. Nothing was copied.",
            QtCriticalMsg},
        Scenario{"PreferencesWhoseDestinationExists",
                 {legacyPreferences, currentPreferences},
                 BundleIdentityMigrationStatus::completedWithExistingCurrentData,
                 {},
                 {"{H}/" + legacyPreferences + " -> {H}/" + currentPreferences + " already exists"},
                 "Bundle identity migration found legacy data, but current Tallowmere data already exists. "
                 "Nothing "
                 "was overwritten.",
                 QtCriticalMsg},
        Scenario{"PreferencesCopied",
                 {legacyPreferences},
                 BundleIdentityMigrationStatus::completedCopiedLegacyData,
                 {legacyPreferences + "|" + currentPreferences},
                 {},
                 "Bundle identity migration copied 1 legacy item(s) and skipped 0 existing item(s).",
                 QtWarningMsg},
        // Hidden entries and other suffixes are not store files; the name order puts capitals first.
        Scenario{"StoreFileNames",
                 {L + "/.default.store", L + "/notes.sqlite-journal", L + "/default.store.bak",
                  L + "/archive.sqlite", L + "/Default.store"},
                 BundleIdentityMigrationStatus::completedCopiedLegacyData,
                 {L + "/Default.store|" + C + "/Default.store",
                  L + "/archive.sqlite|" + C + "/archive.sqlite",
                  L + "/default.store.bak|" + C + "/default.store.bak"},
                 {},
                 "Bundle identity migration copied 3 legacy item(s) and skipped 0 existing item(s).",
                 QtWarningMsg}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// "Failed", a completed status, an unknown text and the empty text all count as completed; even
// with a non-list copiedItems and no stored message, the report gives the fixed line.
TEST_F(MigrationTest, OnlyTheExactTextFailedRunsAgain) {
    makeEarlierStore(container);
    for (const char* status : {"Failed", "completedNoLegacyData", "no such status", ""}) {
        settings->setValue(BundleIdentityMigrationService::keyPrefix() + "status", status);
        settings->setValue(BundleIdentityMigrationService::keyPrefix() + "copiedItems", 42);
        settings->remove(BundleIdentityMigrationService::keyPrefix() + "message");
        const auto report = migrate();
        EXPECT_EQ(report.status, BundleIdentityMigrationStatus::alreadyCompleted) << status;
        EXPECT_EQ(report.message, "Bundle identity migration already completed.");
        EXPECT_FALSE(QFileInfo::exists(path(current, "default.store")));
    }
    // The exact lowercase text lets the run repeat, and it then copies the legacy store.
    settings->setValue(BundleIdentityMigrationService::keyPrefix() + "status", "failed");
    EXPECT_EQ(migrate().status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
}

// Raw INI values that QSettings does not read back as a single text behave as if no status were
// stored, so the migration runs.
TEST_F(MigrationTest, AStoredStatusThatIsNoTextCountsAsNoStatus) {
    makeEarlierStore(container);
    const QString settingsFile = settings->fileName();
    const auto writeSettings = [&](const QByteArray& lines) {
        // The old QSettings object is destroyed before the file is written, so it cannot write its
        // own contents over the file, and a new object then reads what was written.
        settings.reset();
        QFile file(settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + lines);
        file.close();
        settings = std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
    };
    for (const QByteArray status : {"@Invalid()", "completedNoLegacyData, failed", "@DateTime(garbage)"}) {
        // Clears the current folder each round, so every run has to copy again.
        QDir(path(current)).removeRecursively();
        // The literal key must equal keyPrefix() followed by "status" for the service to read it.
        writeSettings("Tallowmere.bundleIdentityMigration.v1.status=" + status + "\n");
        EXPECT_EQ(migrate().status, BundleIdentityMigrationStatus::completedCopiedLegacyData)
            << status.constData();
    }

    // A message that is no text gives the fixed line.
    writeSettings("Tallowmere.bundleIdentityMigration.v1.status=completedNoLegacyData\n"
                  "Tallowmere.bundleIdentityMigration.v1.message=one, two\n");
    EXPECT_EQ(migrate().message, "Bundle identity migration already completed.");
}

// The second copy, the -shm file, fails after the database is copied; the run must leave no part
// of the set in the current folder.
TEST_F(MigrationTest, AFailedCopyLeavesNoPartialStoreAndTheNextRunCopiesTheWholeSet) {
    makeEarlierStore(container);
    fileManager.failOnCopy = 2;

    const auto failed = migrate();
    EXPECT_EQ(failed.status, BundleIdentityMigrationStatus::failed);
    EXPECT_TRUE(failed.copiedItems.isEmpty());
    EXPECT_EQ(failed.message, "Bundle identity migration failed: Could not copy \"" +
                                  path(container, "default.store-shm") + "\": the disk is full");
    // The failure is stored as "failed", which makes the next start try again.
    EXPECT_EQ(stored("status"), "failed");
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0].type, QtCriticalMsg);
    EXPECT_EQ(logLines[0].message, failed.message);
    // Neither the database nor any half-copied file is left where the store would open it.
    EXPECT_EQ(QDir(path(current)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());

    fileManager.failOnCopy = 0;
    // failOnCopy is back to 0, so the same settings now yield a full copy of all three files.
    const auto resumed = migrate();
    EXPECT_EQ(resumed.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
    EXPECT_EQ(resumed.copiedItems,
              QStringList({copied(container + "/default.store", current + "/default.store"),
                           copied(container + "/default.store-shm", current + "/default.store-shm"),
                           copied(container + "/default.store-wal", current + "/default.store-wal")}));
    EXPECT_TRUE(resumed.skippedItems.isEmpty());
    // The placed files hold exactly the earlier store's bytes.
    EXPECT_EQ(testing::storeFilesIn(path(current)), earlierStoreFiles());
    EXPECT_EQ(QDir(path(current)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"default.store", "default.store-shm", "default.store-wal"}));
}

// Only a database and its log are given; the third move fails after the database is already in
// place, and the current folder must still end up empty.
TEST_F(MigrationTest, AStoreIsPutInPlaceWholeOrNotAtAll) {
    makeFile(container + "/default.store", earlierStoreFiles()["default.store"]);
    makeFile(container + "/default.store-wal", earlierStoreFiles()["default.store-wal"]);
    fileManager.failOnMove = 3; // the folder of copies made ready, the database placed, then its log

    EXPECT_EQ(migrate().status, BundleIdentityMigrationStatus::failed);
    EXPECT_EQ(QDir(path(current)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// After a failure the application opened a store of its own. When that store is none this application
// can open, it is neither looked into further nor moved, and no legacy file is mixed into it: the run
// fails and a later start looks again.
TEST_F(MigrationTest, AfterAFailureAStoreThatCannotBeOpenedFailsTheRunAndIsNeverMixedWith) {
    // The current store holds bytes that are no store, and the "failed" status forces a second run
    // over it.
    makeFile(current + "/default.store", "the owner's own store");
    makeEarlierStore(container);
    makeFile(legacyPreferences);
    settings->setValue(BundleIdentityMigrationService::keyPrefix() + "status", "failed");

    BundleIdentityMigrationService service(fileManager, *settings, home.path());
    const auto report = service.prepareMigrationIfNeeded();
    EXPECT_EQ(report.status, BundleIdentityMigrationStatus::failed);
    EXPECT_EQ(report.message, "Bundle identity migration failed: The store “" +
                                  path(current, "default.store") +
                                  "” cannot be used: it is not a Tallowmere store.");
    // The notice gives the legacy folder in curly quotes, so the owner can find the data that was
    // not brought over.
    EXPECT_TRUE(service.ownerNotice().contains("“" + path(container) + "”"));
    // No legacy log file is placed next to the owner's file, and that file keeps its own bytes.
    EXPECT_FALSE(QFileInfo::exists(path(current, "default.store-wal")));
    EXPECT_EQ(contents(current + "/default.store"), "the owner's own store");
}

// After a failure, a current store that another Tallowmere holds open is neither looked into nor moved:
// the run fails again, says why, and a later start brings the legacy store over.
TEST_F(MigrationTest, AfterAFailureAStoreInUseIsLeftAloneAndTriedAgainLater) {
    makeEarlierStore(container);
    settings->setValue(BundleIdentityMigrationService::keyPrefix() + "status", "failed");
    // Holding the current store open stands for another running instance of the application.
    auto running = std::make_unique<ModelContainer>(path(current), recordTypes(TallowmereSchema()));

    BundleIdentityMigrationService service(fileManager, *settings, home.path());
    const auto report = service.prepareMigrationIfNeeded();
    EXPECT_EQ(report.status, BundleIdentityMigrationStatus::failed);
    EXPECT_TRUE(report.message.contains(path(current, "default.store")));
    EXPECT_TRUE(service.ownerNotice().contains("“" + path(container) + "”"));

    // Once the store is released it still holds no customers, and a later run copies the legacy
    // store over it.
    running.reset();
    EXPECT_EQ(testing::customerNamesIn(path(current)), QStringList()); // left as it was
    EXPECT_EQ(migrate().status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
    EXPECT_EQ(testing::storeFilesIn(path(current)), earlierStoreFiles());
}

// After a failure the owner entered records in the application's own store: the legacy store is kept
// apart, and the owner is told where it is only where a look found that folder.
TEST_F(MigrationTest, ALegacyStoreKeptApartIsSaidToBeInItsFolderOnlyWhereALookFoundIt) {
    makeEarlierStore(container);
    settings->setValue(BundleIdentityMigrationService::keyPrefix() + "status", "failed");
    {
        // Scoped, so this store is closed before the migration looks at it.
        ModelContainer store(path(current), recordTypes(TallowmereSchema()));
        store.mainContext().insert(testing::customerNamed(QStringLiteral("Entered after the failure")));
        ASSERT_TRUE(store.mainContext().save());
    }
    const QString keptApart = QStringLiteral(
        "Your earlier Tallowmere data was not brought over: it could not be at an earlier start, and records "
        "have been entered here since. Nothing was overwritten. The earlier data is still ");
    // Two rounds with the same data: in the "not seen" round, looking into the container fails
    // with EACCES, and the notice says only "where it was."
    for (const bool seen : {true, false}) {
        SCOPED_TRACE(seen ? "seen" : "not seen");
        std::optional<testing::FailingLook> unseen;
        if (!seen)
            unseen.emplace(path(container), EACCES);
        const auto [report, notice] = migrateAndTell();
        EXPECT_EQ(report.status, BundleIdentityMigrationStatus::completedWithExistingCurrentData);
        EXPECT_EQ(notice,
                  keptApart + (seen ? "in “" + path(container) + "”." : QStringLiteral("where it was.")));
        // Restores the "failed" status, so the next round runs again instead of reporting
        // alreadyCompleted.
        settings->setValue(BundleIdentityMigrationService::keyPrefix() + "status", "failed");
    }
    // The records entered after the failure are still there after both rounds.
    EXPECT_EQ(testing::customerNamesIn(path(current)), QStringList{"Entered after the failure"});
}

// A link to a file outside the legacy folder is skipped; a link to a file inside the folder is
// copied as that file's contents.
TEST_F(MigrationTest, LinksOutOfTheLegacyFolderAreNeverFollowed) {
    QTemporaryDir outside;
    QFile secret(outside.filePath("secret.store"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("not ours");
    secret.close();
    const QByteArray database = earlierStoreFiles()["default.store"];
    makeFile(container + "/default.store", database);
    // The -wal file links outside, so it is reported as skipped and never appears in the current
    // folder.
    ASSERT_TRUE(QFile::link(secret.fileName(), path(container, "default.store-wal")));
    ASSERT_TRUE(QFile::link(path(container, "default.store"), path(container, "inner.store")));

    const auto report = migrate();
    EXPECT_EQ(report.status, BundleIdentityMigrationStatus::completedCopiedLegacyData);
    EXPECT_EQ(report.copiedItems,
              QStringList({copied(container + "/default.store", current + "/default.store"),
                           copied(container + "/inner.store", current + "/inner.store")}));
    EXPECT_EQ(report.skippedItems, QStringList({path(container, "default.store-wal") +
                                                " not copied because it links outside its folder"}));
    EXPECT_FALSE(QFileInfo::exists(path(current, "default.store-wal")));
    // The inner link arrives as a regular copy of the database bytes.
    EXPECT_EQ(contents(current + "/inner.store"), database);
}

// A file named like a legacy folder holds no store files, so start-up finds no legacy data.
TEST_F(MigrationTest, AFileWhereAFolderBelongsIsReportedAndStartUpGoesOn) {
    makeFile(fernhollow); // a file named like the legacy folder: holds no store files
    EXPECT_EQ(migrate().status, BundleIdentityMigrationStatus::completedNoLegacyData);

    // Clearing settings makes the next run go ahead despite the recorded result.
    settings->clear();
    makeFile(container + "/default.store");
    QDir(path(current)).removeRecursively();
    // A file blocks the current support folder, so the run fails, naming the folder it could not
    // create.
    makeFile(current); // a file where the current support folder belongs
    const auto report = migrate();
    EXPECT_EQ(report.status, BundleIdentityMigrationStatus::failed);
    EXPECT_TRUE(report.message.startsWith("Bundle identity migration failed: Could not create the folder"));
}

// Where the system cannot refuse to replace in the rename itself (an older kernel, a sandbox), the
// migration looks first, then renames: the store comes over.
TEST_F(MigrationTest, WhereARenameCannotRefuseToReplaceTheStoreStillComesOver) {
    makeEarlierStore(container);
    makeFile(legacyPreferences, "preferences");
    // Both error codes come from the no-replace rename; for each one the run has to fall back and
    // still place the store and the preferences.
    for (const int unavailable : {ENOSYS, EPERM}) {
        SCOPED_TRACE(unavailable);
        forgetTheCurrentData();
        const FailingRename failingRename(unavailable);
        const auto report = migrate();
        EXPECT_EQ(report.status, BundleIdentityMigrationStatus::completedCopiedLegacyData)
            << report.message.toStdString();
        EXPECT_EQ(testing::storeFilesIn(path(current)), earlierStoreFiles());
        EXPECT_EQ(contents(currentPreferences), "preferences");
        // Shows that the injected rename failure was actually hit, so the test did not pass by
        // skipping the fallback.
        EXPECT_GT(failingRename.failed(), 0);
    }
}

// A run tells the owner only of its own copies whose folder could not be synced to the disk, never of an
// earlier run of the same migration.
TEST_F(MigrationTest, ARunTellsOnlyOfItsOwnCopiesThatMayNotBeOnTheDisk) {
    // The disk sync fails with ENOSPC only for the canonical folder that receives the current
    // preferences file.
    makeFile(legacyPreferences, "preferences");
    BundleIdentityMigrationService service(fileManager, *settings, home.path());
    {
        const testing::DiskCallLog failingFolder(
            ENOSPC, {QFileInfo(QFileInfo(path(currentPreferences)).path()).canonicalFilePath()});
        service.prepareMigrationIfNeeded();
    }
    // The notice names the copy whose folder could not be synced.
    ASSERT_TRUE(service.ownerNotice().contains(path(currentPreferences)))
        << service.ownerNotice().toStdString();

    // The same service runs again with the failing sync gone; its notice is empty, so an earlier
    // run's problem is not repeated.
    forgetTheCurrentData();
    EXPECT_EQ(service.prepareMigrationIfNeeded().status,
              BundleIdentityMigrationStatus::completedCopiedLegacyData);
    EXPECT_EQ(service.ownerNotice(), QString());
}

// Whether the run fails or leaves a legacy file where it is, what the owner is told names the reason.
bool namesTheReason(const BundleIdentityMigrationReport& report, const QString& notice,
                    const QString& reason) {
    const bool failed = report.status == BundleIdentityMigrationStatus::failed;
    return notice.contains(reason) && (!failed || report.message.contains(reason));
}

// A rename that fails at any point of a run, once or from there on, is told with the system's reason,
// as are a folder that cannot be made, a legacy file that cannot be read and a full disk.
TEST_F(MigrationTest, EveryFailureNamesTheReasonTheSystemGave) {
    // A 64 KiB legacy file with a log file, plus preferences, make several renames per run.
    const QString notes = container + "/Notes.sqlite";
    const QString notesLog = container + "/Notes.sqlite-wal";
    makeFile(notes, QByteArray(64 * 1024, 'n'));
    makeFile(notesLog, "log");
    makeFile(legacyPreferences, "preferences");
    // With 1 the rename fails once and later renames succeed; with INT_MAX every rename from that
    // point on fails.
    for (const int renamesFailing : {1, INT_MAX}) {
        int told = 0;
        // The failing point moves one rename later each round; the loop ends at the first run in
        // which no rename was hit.
        for (int renamesBefore = 0;; ++renamesBefore) {
            SCOPED_TRACE(::testing::Message() << renamesBefore << " renames before, " << renamesFailing);
            forgetTheCurrentData();
            const FailingRename failingRename(EIO, renamesBefore, renamesFailing);
            const auto [report, notice] = migrateAndTell();
            if (failingRename.failed() == 0)
                break;
            EXPECT_TRUE(namesTheReason(report, notice, "Input/output error"))
                << report.message.toStdString() << "\n"
                << notice.toStdString();
            ++told;
        }
        // A loop that ends after six rounds shows six renames per run, and each failure was told
        // with the system's reason.
        EXPECT_EQ(told, 6) << "two copies, the folder of copies made ready, two files put in place and the "
                              "preferences copied";
    }

    forgetTheCurrentData();
    // A file where the parent of the data folder belongs makes creating the folder fail with
    // ENOTDIR.
    makeFile(".local/share/Tallowmere"); // a file where the data folder's parent belongs
    const auto [blocked, blockedNotice] = migrateAndTell();
    EXPECT_TRUE(namesTheReason(blocked, blockedNotice, "Not a directory")) << blocked.message.toStdString();

    for (const QString& unreadable : {path(notesLog), path(legacyPreferences)}) {
        SCOPED_TRACE(unreadable.toStdString());
        forgetTheCurrentData();
        // Removes every permission from the file, then runs the migration through asOrdinaryUser
        // and expects "Permission denied" with the file's path in the notice.
        ASSERT_TRUE(QFile::setPermissions(unreadable, QFileDevice::Permissions()));
        EXPECT_TRUE(testing::asOrdinaryUser(home.path(), [&] {
            const auto [report, notice] = migrateAndTell();
            return namesTheReason(report, notice, "Permission denied") && notice.contains(unreadable);
        }));
        // Gives back read access, so the next round and the removal of the temporary folder can
        // reach the file.
        QFile::setPermissions(unreadable, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    }

    testing::SmallDisk disk(16);
    // Skipped where the small disk could not be mounted.
    if (disk.mounted()) {
        forgetTheCurrentData();
        // The fourth argument makes the small disk the current support folder, so copying into it
        // runs out of space.
        BundleIdentityMigrationService service(fileManager, *settings, home.path(), disk.path());
        const auto report = service.prepareMigrationIfNeeded();
        EXPECT_TRUE(namesTheReason(report, service.ownerNotice(), "No space left on device"))
            << report.message.toStdString();
    }
}

// Every status text parses and turns back into the same text.
TEST(MigrationStatusTest, RawValuesRoundTrip) {
    for (const char* text : {"alreadyCompleted", "completedCopiedLegacyData", "completedNoLegacyData",
                             "completedWithExistingCurrentData", "failed"}) {
        const auto status = parseRawValue<BundleIdentityMigrationStatus>(text);
        ASSERT_TRUE(status.has_value()) << text;
        EXPECT_EQ(rawValue(*status), text);
    }
    // Parsing is case-sensitive: "Failed" is not a status.
    EXPECT_FALSE(parseRawValue<BundleIdentityMigrationStatus>("Failed").has_value());
}

} // namespace
} // namespace tallowmere
