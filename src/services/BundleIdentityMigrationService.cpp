#include "services/BundleIdentityMigrationService.h"

#include "core/BundleIdentifiers.h"
#include "models/TallowmereSchema.h"
#include "services/OwnersEntries.h"
#include "store/ModelContainer.h"
#include "store/StoreLock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

namespace tallowmere {

namespace {

const QString alreadyCompletedMessage = QStringLiteral("Bundle identity migration already completed.");
const QString failedMessagePrefix = QStringLiteral("Bundle identity migration failed: ");
const QString currentStoreExistsNote = QStringLiteral(" skipped because a current store already exists");
const QString linkLeftOutNote = QStringLiteral(" not copied because it links outside its folder");
const QString formerProductFolderName = QStringLiteral("Fernhollow");
const QString setAsideFolderName = QStringLiteral("Empty store set aside");
// The legacy store files are copied into the first folder, which becomes the second once every copy is
// made and checked; from there they are put in place.
const QString copyingFolderName = QStringLiteral(".migrating");
const QString readyFolderName = QStringLiteral(".migrating-ready");
const QString checkFolderName = QStringLiteral("check");

QString key(const char* suffix) {
    return BundleIdentityMigrationService::keyPrefix() + QLatin1String(suffix);
}

// The store's lock file says only which process has the store open: it is no data.
bool isStoreFileName(const QString& name) {
    static const std::array suffixes{".sqlite", ".sqlite-shm", ".sqlite-wal",
                                     ".store",  ".store-shm",  ".store-wal"};
    static const QString storeName = QString::fromLatin1(ModelContainer::storeFileName);
    if (name == lockFilePath(storeName))
        return false;
    if (name == storeName || name.startsWith(storeName + u'-') || name.startsWith(storeName + u'.'))
        return true;
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [&](const char* suffix) { return name.endsWith(QLatin1String(suffix)); });
}

QString joined(const QString& folder, const QString& relative) {
    return QDir::cleanPath(folder + u'/' + relative);
}

// A list stored under the key, or an empty list where nothing or no list of texts is
// stored. The INI format reads a one-item list back as a single text.
QStringList storedList(const QSettings& settings, const QString& listKey) {
    const QVariant value = settings.value(listKey);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    if (value.typeId() == QMetaType::QString)
        return {value.toString()};
    return {};
}

// The text stored under the key; nothing where no value, or a value that is no text (a list,
// a date, an unreadable entry), is stored.
std::optional<QString> storedText(const QSettings& settings, const QString& textKey) {
    const QVariant value = settings.value(textKey);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

// Errors that say the store itself cannot be used by this application, wherever it lies.
bool isErrorOfTheStoreItself(StoreError::Kind kind) {
    using Kind = StoreError::Kind;
    return kind == Kind::notADatabase || kind == Kind::corrupt || kind == Kind::newerSchema;
}

QString failedNotice(const QString& reason, const QString& folder) {
    return QStringLiteral("Your earlier Tallowmere data could not be brought over: %1\n\nIt is still in "
                          "“%2”, as it was. Tallowmere tries again at its next start, as long as nothing "
                          "has been entered here by then.")
        .arg(reason, folder);
}

QString unfinishedNotice(const QString& reason, const QString& folder) {
    return QStringLiteral(
               "Your earlier Tallowmere data could not be brought over: %1\n\nPart of it is already in "
               "place and could not be taken back, so Tallowmere will not open its data now and will "
               "quit. It is still in “%2”, as it was. Tallowmere finishes bringing it over at its "
               "next start.")
        .arg(reason, folder);
}

QString keptApartNotice(const QString& folder) {
    return QStringLiteral("Your earlier Tallowmere data was not brought over: it could not be at an earlier "
                          "start, and records have been entered here since. Nothing was overwritten. The "
                          "earlier data is still in “%1”.")
        .arg(folder);
}

} // namespace

BundleIdentityMigrationService::BundleIdentityMigrationService(
    FileManager& fileManager, QSettings& userDefaults, std::optional<QString> homeDirectory,
    std::optional<QString> currentSupportURL, std::optional<QStringList> legacySupportURLs,
    std::optional<QList<BundleIdentityMigrationFilePair>> preferenceMigrationPairs)
    : m_fileManager(fileManager), m_userDefaults(userDefaults),
      m_logger(QString::fromLatin1(BundleIdentifiers::current), QStringLiteral("BundleIdentityMigration")) {
    const QString home = homeDirectory.value_or(fileManager.homeDirectory());
    m_currentSupportURL = currentSupportURL ? std::move(*currentSupportURL)
                                            : defaultCurrentApplicationSupportURL(fileManager, home);
    m_legacySupportURLs =
        legacySupportURLs ? std::move(*legacySupportURLs) : defaultLegacyApplicationSupportURLs(home);
    m_preferenceMigrationPairs = preferenceMigrationPairs ? std::move(*preferenceMigrationPairs)
                                                          : defaultPreferenceMigrationPairs(home);
}

QStringList BundleIdentityMigrationService::legacyBundleIdentifiers() {
    return {QString::fromLatin1(BundleIdentifiers::legacy)};
}

QString BundleIdentityMigrationService::keyPrefix() {
    return QStringLiteral("Tallowmere.bundleIdentityMigration.v1.");
}

QString BundleIdentityMigrationService::defaultCurrentApplicationSupportURL(const FileManager& fileManager,
                                                                            const QString& homeDirectory) {
    const QString reported = fileManager.applicationSupportDirectory();
    return reported.isEmpty() ? joined(homeDirectory, QStringLiteral("Library/Application Support"))
                              : reported;
}

QStringList
BundleIdentityMigrationService::defaultLegacyApplicationSupportURLs(const QString& homeDirectory) {
    QStringList folders;
    for (const QString& legacy : legacyBundleIdentifiers()) {
        folders << joined(homeDirectory, QStringLiteral("Library/Containers/") + legacy +
                                             QStringLiteral("/Data/Library/Application Support"))
                << joined(homeDirectory, QStringLiteral("Library/Application Support/") + legacy)
                << joined(homeDirectory,
                          QStringLiteral("Library/Application Support/") + formerProductFolderName);
    }
    return folders;
}

QList<BundleIdentityMigrationFilePair>
BundleIdentityMigrationService::defaultPreferenceMigrationPairs(const QString& homeDirectory) {
    const QString current = QString::fromLatin1(BundleIdentifiers::current);
    QList<BundleIdentityMigrationFilePair> pairs;
    for (const QString& legacy : legacyBundleIdentifiers()) {
        pairs.append({joined(homeDirectory,
                             QStringLiteral("Library/Preferences/") + legacy + QStringLiteral(".plist")),
                      joined(homeDirectory,
                             QStringLiteral("Library/Preferences/") + current + QStringLiteral(".plist"))});
        pairs.append({joined(homeDirectory, QStringLiteral("Library/Containers/") + legacy +
                                                QStringLiteral("/Data/Library/Preferences/") + legacy +
                                                QStringLiteral(".plist")),
                      joined(homeDirectory, QStringLiteral("Library/Containers/") + current +
                                                QStringLiteral("/Data/Library/Preferences/") + current +
                                                QStringLiteral(".plist"))});
    }
    return pairs;
}

BundleIdentityMigrationReport BundleIdentityMigrationService::prepareMigrationIfNeeded() {
    m_placedStoreFiles.clear();
    m_keptApartFolder.clear();
    m_ownerNotice.clear();
    const std::optional<QString> status = storedText(m_userDefaults, key("status"));
    if (status && *status != QStringLiteral("failed")) {
        BundleIdentityMigrationReport report{
            BundleIdentityMigrationStatus::alreadyCompleted,
            storedList(m_userDefaults, key("copiedItems")),
            storedList(m_userDefaults, key("skippedItems")),
            storedText(m_userDefaults, key("message")).value_or(alreadyCompletedMessage),
        };
        removeLeftover(readyFolder()); // emptied by a start stopped just after recording its outcome
        m_logger.log(LogLevel::info, alreadyCompletedMessage);
        return report;
    }

    try {
        BundleIdentityMigrationReport report = runMigration(status.has_value());
        store(report);
        removeLeftover(readyFolder()); // kept until now: it tells a stopped start that the store was placed
        log(report);
        if (!m_keptApartFolder.isEmpty())
            m_ownerNotice = keptApartNotice(m_keptApartFolder);
        return report;
    } catch (const std::exception& error) {
        takeBackPlacedStoreFiles();
        const QString description = QString::fromUtf8(error.what());
        BundleIdentityMigrationReport report{
            BundleIdentityMigrationStatus::failed, {}, {}, failedMessagePrefix + description};
        store(report);
        m_logger.log(LogLevel::error, failedMessagePrefix + description);
        m_ownerNotice = placementUnfinished() ? unfinishedNotice(description, earlierDataFolder())
                                              : failedNotice(description, earlierDataFolder());
        return report;
    }
}

bool BundleIdentityMigrationService::placementUnfinished() const {
    return !storeFiles(readyFolder()).isEmpty();
}

// After a failed run the application opened a store of its own. While nothing in that store was entered
// by the owner, the first legacy store found takes its place and it is set aside; once something is, the
// legacy store is kept apart and the owner is told where it is. A run that was stopped while putting a
// store in place is finished first, and that store counts as copied.
BundleIdentityMigrationReport BundleIdentityMigrationService::runMigration(bool afterFailure) {
    ItemLists items;
    bool legacyDataFound = false;
    bool mayReplaceEmptyStore = afterFailure;
    bool finishedStoppedRun = finishStoppedRun();
    const qsizetype currentStoreFileCount = storeFiles(m_currentSupportURL).size();

    for (const QString& legacyFolder : m_legacySupportURLs) {
        const QStringList legacyFiles = storeFiles(legacyFolder);
        if (legacyFiles.isEmpty())
            continue;
        legacyDataFound = true;
        if (std::exchange(finishedStoppedRun, false)) {
            mayReplaceEmptyStore = false;
            for (const QString& file : legacyFiles) {
                const QString destination = joined(m_currentSupportURL, QFileInfo(file).fileName());
                if (m_placedStoreFiles.contains(destination))
                    items.copied.append(file + QStringLiteral(" -> ") + destination);
            }
            continue;
        }

        const QStringList currentFiles = storeFiles(m_currentSupportURL);
        QStringList emptyStoreFiles;
        if (std::exchange(mayReplaceEmptyStore, false) && !currentFiles.isEmpty()) {
            if (currentStoreHoldsOwnersEntries())
                m_keptApartFolder = legacyFolder;
            else // listed again: looking into the store ends its write-ahead log
                emptyStoreFiles = storeFiles(m_currentSupportURL);
        }
        if (currentFiles.isEmpty() || !emptyStoreFiles.isEmpty()) {
            m_fileManager.createDirectory(m_currentSupportURL);
            bringStoreOver(legacyFiles, legacyFolder, emptyStoreFiles, items);
        } else {
            for (const QString& file : legacyFiles)
                items.skipped.append(file + currentStoreExistsNote);
        }
    }

    for (const auto& pair : m_preferenceMigrationPairs) {
        if (!m_fileManager.itemExists(pair.source))
            continue;
        legacyDataFound = true;
        copyItemIfDestinationIsEmpty(pair.source, pair.destination, QFileInfo(pair.source).path(), items);
    }

    if (!items.copied.isEmpty()) {
        const QString message =
            QStringLiteral("Bundle identity migration copied %1 legacy item(s) and skipped %2 "
                           "existing item(s).")
                .arg(items.copied.size())
                .arg(items.skipped.size());
        return {BundleIdentityMigrationStatus::completedCopiedLegacyData, items.copied, items.skipped,
                message};
    }
    if (legacyDataFound) {
        return {
            BundleIdentityMigrationStatus::completedWithExistingCurrentData, items.copied, items.skipped,
            QStringLiteral("Bundle identity migration found legacy data, but current Tallowmere data already "
                           "exists. Nothing was overwritten.")};
    }
    if (currentStoreFileCount != 0) {
        return {BundleIdentityMigrationStatus::completedWithExistingCurrentData, items.copied, items.skipped,
                QStringLiteral(
                    "Bundle identity migration found current Tallowmere data already in place. Nothing "
                    "was copied.")};
    }
    return {BundleIdentityMigrationStatus::completedNoLegacyData, items.copied, items.skipped,
            QStringLiteral("Bundle identity migration found no legacy data for ") +
                legacyBundleIdentifiers().join(QStringLiteral(", ")) + u'.'};
}

QStringList BundleIdentityMigrationService::storeFiles(const QString& folder) const {
    QStringList names = m_fileManager.visibleEntryNames(folder);
    names.erase(
        std::remove_if(names.begin(), names.end(),
                       [](const QString& name) { return name.startsWith(u'.') || !isStoreFileName(name); }),
        names.end());
    std::stable_sort(names.begin(), names.end()); // by UTF-16 code units
    QStringList files;
    for (const QString& name : names)
        files.append(joined(folder, name));
    return files;
}

// Whether the store made after a failed run holds something the owner entered. Store files without its
// database count as such and are never touched. A store that cannot be looked into (in use, unreadable
// just now, damaged) ends the run, so that a later start looks again.
bool BundleIdentityMigrationService::currentStoreHoldsOwnersEntries() const {
    if (!m_fileManager.itemExists(
            joined(m_currentSupportURL, QString::fromLatin1(ModelContainer::storeFileName))))
        return true;
    try {
        ModelContainer store(m_currentSupportURL, recordTypes(TallowmereSchema()));
        return OwnersEntries::anyIn(store.mainContext());
    } catch (const StoreError& error) {
        throw FileSystemError(error.message());
    }
}

// A store is its database file together with its journal files, and they arrive together or not at all.
// They are copied into a folder of their own, and the copy of the store is opened as the application
// will open it; only then is the store without records that stands in the way set aside, and the
// folder marked ready by its name. From there the files are put in place. A run that fails takes back
// what it put in place (`takeBackPlacedStoreFiles`); a start stopped before the folder was ready leaves
// only copies, which the next start takes away, and one stopped later is finished by the next start
// before anything opens the store.
void BundleIdentityMigrationService::bringStoreOver(const QStringList& legacyFiles,
                                                    const QString& legacyFolder,
                                                    const QStringList& emptyStoreFiles, ItemLists& items) {
    const QString copying = joined(m_currentSupportURL, copyingFolderName);
    QStringList copied;
    try {
        m_fileManager.createDirectory(copying);
        for (const QString& file : legacyFiles) {
            const QString name = QFileInfo(file).fileName();
            const QString destination = joined(m_currentSupportURL, name);
            if (m_fileManager.itemExists(destination) && !emptyStoreFiles.contains(destination)) {
                items.skipped.append(file + QStringLiteral(" -> ") + destination +
                                     QStringLiteral(" already exists"));
                continue;
            }
            const QStringList leftOut = m_fileManager.copyItem(file, joined(copying, name), legacyFolder);
            for (const QString& path : leftOut)
                items.skipped.append(path + linkLeftOutNote);
            if (!leftOut.contains(file))
                copied.append(file);
        }
        checkCopiedStore(copying, legacyFolder);
        setAside(emptyStoreFiles);
        m_fileManager.moveItem(copying, readyFolder());
    } catch (const std::exception&) {
        removeLeftover(copying);
        throw;
    }
    placeReadyFiles();
    for (const QString& file : copied)
        items.copied.append(file + QStringLiteral(" -> ") +
                            joined(m_currentSupportURL, QFileInfo(file).fileName()));
}

// Opens a copy of the copied store, so that what is put in place stays the legacy files byte for byte. A
// store this application cannot use (damaged, of a newer version, not its own) is not brought over: the
// run fails, naming the legacy store and why.
void BundleIdentityMigrationService::checkCopiedStore(const QString& copying, const QString& legacyFolder) {
    const QString storeName = QString::fromLatin1(ModelContainer::storeFileName);
    if (!m_fileManager.itemExists(joined(copying, storeName)))
        return;
    const QString check = joined(copying, checkFolderName);
    m_fileManager.createDirectory(check);
    for (const QString& name :
         {storeName, storeName + QStringLiteral("-wal"), storeName + QStringLiteral("-shm")}) {
        if (m_fileManager.itemExists(joined(copying, name)))
            m_fileManager.copyItem(joined(copying, name), joined(check, name), copying);
    }
    try {
        ModelContainer opened(check, recordTypes(TallowmereSchema()));
    } catch (const StoreError& error) {
        if (isErrorOfTheStoreItself(error.kind()))
            throw FileSystemError(error.forStoreAt(joined(legacyFolder, storeName)).message());
        throw FileSystemError(error.message());
    }
    m_fileManager.removeItem(check);
}

// Moves the files of a store holding nothing the owner entered into a new folder beside them, its
// journals first: a run stopped on the way leaves the database, which a later run looks into again, never
// journals without it.
void BundleIdentityMigrationService::setAside(const QStringList& emptyStoreFiles) {
    if (emptyStoreFiles.isEmpty())
        return;
    // A folder made by a run stopped before it moved anything in is used again.
    QString folder = joined(m_currentSupportURL, setAsideFolderName);
    for (int number = 2;
         m_fileManager.itemExists(folder) && !m_fileManager.visibleEntryNames(folder).isEmpty(); ++number)
        folder = joined(m_currentSupportURL, setAsideFolderName + u' ' + QString::number(number));
    m_fileManager.createDirectory(folder);
    const QString database = joined(m_currentSupportURL, QString::fromLatin1(ModelContainer::storeFileName));
    QStringList files = emptyStoreFiles;
    std::stable_partition(files.begin(), files.end(), [&](const QString& file) { return file != database; });
    for (const QString& file : files)
        m_fileManager.moveItem(file, joined(folder, QFileInfo(file).fileName()));
    m_logger.log(
        LogLevel::info,
        QStringLiteral("Bundle identity migration set the empty current store aside in %1.").arg(folder));
}

// Puts every store file of the ready folder in place, in name order: a store's database before its
// journals.
void BundleIdentityMigrationService::placeReadyFiles() {
    for (const QString& file : storeFiles(readyFolder())) {
        const QString destination = joined(m_currentSupportURL, QFileInfo(file).fileName());
        m_fileManager.moveItem(file, destination);
        m_placedStoreFiles.append(destination);
    }
}

// What a start that was stopped on the way left behind: copies not yet ready are taken away, and ready
// ones are put in place. True when a store was put in place; it counts as placed by this run.
bool BundleIdentityMigrationService::finishStoppedRun() {
    removeLeftover(joined(m_currentSupportURL, copyingFolderName));
    if (!m_fileManager.itemExists(readyFolder()))
        return false;
    // Every store file here was placed by the stopped start: a store there before was set aside first.
    m_placedStoreFiles = storeFiles(m_currentSupportURL);
    placeReadyFiles();
    return true;
}

// A failed run takes back the store files it put in place: they go back into the ready folder, which is
// then no longer marked ready and is taken away. The current folder is as it was, but for the store set
// aside, and the owner is rightly told that the earlier data is not there; the legacy files stay as they
// are. Should that fail too, the ready folder stays, the store is not to be opened (`placementUnfinished`),
// and the next start finishes the placement.
void BundleIdentityMigrationService::takeBackPlacedStoreFiles() {
    const QString copying = joined(m_currentSupportURL, copyingFolderName);
    try {
        if (m_fileManager.itemExists(readyFolder())) {
            for (auto file = m_placedStoreFiles.crbegin(); file != m_placedStoreFiles.crend(); ++file)
                m_fileManager.moveItem(*file, joined(readyFolder(), QFileInfo(*file).fileName()));
            m_fileManager.moveItem(readyFolder(), copying);
        }
    } catch (const std::exception&) {
        return; // the next start finishes what is left; the failure reported is the first one
    }
    removeLeftover(copying);
}

// Removes what a run leaves behind; what cannot be removed now is taken away by a later start.
void BundleIdentityMigrationService::removeLeftover(const QString& path) {
    if (!m_fileManager.itemExists(path))
        return;
    try {
        m_fileManager.removeItem(path);
    } catch (const std::exception&) {
    }
}

QString BundleIdentityMigrationService::readyFolder() const {
    return joined(m_currentSupportURL, readyFolderName);
}

// Where the legacy data is: the first legacy folder with store files, else the folder of the first legacy
// preferences file.
QString BundleIdentityMigrationService::earlierDataFolder() const {
    for (const QString& folder : m_legacySupportURLs) {
        if (!storeFiles(folder).isEmpty())
            return folder;
    }
    for (const auto& pair : m_preferenceMigrationPairs) {
        if (m_fileManager.itemExists(pair.source))
            return QFileInfo(pair.source).path();
    }
    return m_legacySupportURLs.value(0);
}

void BundleIdentityMigrationService::copyItemIfDestinationIsEmpty(const QString& source,
                                                                  const QString& destination,
                                                                  const QString& confinedTo,
                                                                  ItemLists& items) {
    const QString pairText = source + QStringLiteral(" -> ") + destination;
    if (m_fileManager.itemExists(destination)) {
        items.skipped.append(pairText + QStringLiteral(" already exists"));
        return;
    }
    m_fileManager.createDirectory(QFileInfo(destination).path());
    const QStringList leftOut = m_fileManager.copyItem(source, destination, confinedTo);
    for (const QString& path : leftOut)
        items.skipped.append(path + linkLeftOutNote);
    if (!leftOut.contains(source))
        items.copied.append(pairText);
}

void BundleIdentityMigrationService::store(const BundleIdentityMigrationReport& report) {
    m_userDefaults.setValue(key("status"), rawValue(report.status));
    m_userDefaults.setValue(key("message"), report.message);
    m_userDefaults.setValue(key("completedAt"), QDateTime::currentDateTimeUtc());
    m_userDefaults.setValue(key("copiedItems"), report.copiedItems);
    m_userDefaults.setValue(key("skippedItems"), report.skippedItems);
    m_userDefaults.sync();
}

void BundleIdentityMigrationService::log(const BundleIdentityMigrationReport& report) const {
    switch (report.status) {
    case BundleIdentityMigrationStatus::completedCopiedLegacyData:
        m_logger.log(LogLevel::notice, report.message);
        break;
    case BundleIdentityMigrationStatus::completedWithExistingCurrentData:
        m_logger.log(LogLevel::error, report.message);
        break;
    case BundleIdentityMigrationStatus::completedNoLegacyData:
        m_logger.log(LogLevel::info, report.message);
        break;
    case BundleIdentityMigrationStatus::alreadyCompleted:
    case BundleIdentityMigrationStatus::failed:
        break;
    }
}

} // namespace tallowmere
