#include "services/BundleIdentityMigrationService.h"

#include "core/BundleIdentifiers.h"
#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"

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

QString key(const char* suffix) {
    return BundleIdentityMigrationService::keyPrefix() + QLatin1String(suffix);
}

bool isStoreFileName(const QString& name) {
    static const std::array suffixes{".sqlite", ".sqlite-shm", ".sqlite-wal",
                                     ".store",  ".store-shm",  ".store-wal"};
    if (name == QStringLiteral("default.store") || name.startsWith(QStringLiteral("default.store-")) ||
        name.startsWith(QStringLiteral("default.store.")))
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

template <class... R> bool holdsRecords(const ModelContext& context, RecordTypeList<R...>) {
    return ((context.count<R>() != 0) || ...);
}

// Errors that say nothing about the store itself: a later start may open it.
bool isPassingError(StoreError::Kind kind) {
    using Kind = StoreError::Kind;
    return kind == Kind::locked || kind == Kind::lockedByAnotherProgram || kind == Kind::diskFull ||
           kind == Kind::diskError;
}

QString failedNotice(const QString& reason, const QString& folder) {
    return QStringLiteral("Your earlier Tallowmere data could not be brought over: %1\n\nIt is still in "
                          "“%2”, as it was. Tallowmere tries again at its next start, as long as nothing "
                          "has been entered here by then.")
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
    const std::optional<QString> status = storedText(m_userDefaults, key("status"));
    if (status && *status != QStringLiteral("failed")) {
        BundleIdentityMigrationReport report{
            BundleIdentityMigrationStatus::alreadyCompleted,
            storedList(m_userDefaults, key("copiedItems")),
            storedList(m_userDefaults, key("skippedItems")),
            storedText(m_userDefaults, key("message")).value_or(alreadyCompletedMessage),
        };
        m_logger.log(LogLevel::info, alreadyCompletedMessage);
        return report;
    }

    m_placedStoreFiles.clear();
    m_keptApartFolder.clear();
    m_ownerNotice.clear();
    try {
        BundleIdentityMigrationReport report = runMigration(status.has_value());
        store(report);
        log(report);
        if (!m_keptApartFolder.isEmpty())
            m_ownerNotice = keptApartNotice(m_keptApartFolder);
        return report;
    } catch (const std::exception& error) {
        removePlacedStoreFiles();
        const QString description = QString::fromUtf8(error.what());
        BundleIdentityMigrationReport report{
            BundleIdentityMigrationStatus::failed, {}, {}, failedMessagePrefix + description};
        store(report);
        m_logger.log(LogLevel::error, failedMessagePrefix + description);
        m_ownerNotice = failedNotice(description, earlierDataFolder());
        return report;
    }
}

// After a failed run the application opened a store of its own. While that store holds no record, the
// first legacy store found takes its place and it is set aside; once it holds one, the legacy store is
// kept apart and the owner is told where it is.
BundleIdentityMigrationReport BundleIdentityMigrationService::runMigration(bool afterFailure) {
    ItemLists items;
    bool legacyDataFound = false;
    bool mayReplaceEmptyStore = afterFailure;
    const qsizetype currentStoreFileCount = storeFiles(m_currentSupportURL).size();

    for (const QString& legacyFolder : m_legacySupportURLs) {
        const QStringList legacyFiles = storeFiles(legacyFolder);
        if (legacyFiles.isEmpty())
            continue;
        legacyDataFound = true;

        const QStringList currentFiles = storeFiles(m_currentSupportURL);
        QStringList emptyStoreFiles;
        if (std::exchange(mayReplaceEmptyStore, false) && !currentFiles.isEmpty()) {
            if (currentStoreHoldsRecords())
                m_keptApartFolder = legacyFolder;
            else // listed again: opening the store takes a stale lock file away
                emptyStoreFiles = storeFiles(m_currentSupportURL);
        }
        if (currentFiles.isEmpty() || !emptyStoreFiles.isEmpty()) {
            m_fileManager.createDirectory(m_currentSupportURL);
            copyStoreFilesTogether(legacyFiles, legacyFolder, emptyStoreFiles, items);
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

// Whether the current store holds a record. A store the application cannot use, or store files without
// its database, count as holding some and are never touched; a store that is in use or cannot be read
// just now ends the run, so that a later start looks again.
bool BundleIdentityMigrationService::currentStoreHoldsRecords() const {
    if (!m_fileManager.itemExists(
            joined(m_currentSupportURL, QString::fromLatin1(ModelContainer::storeFileName))))
        return true;
    try {
        ModelContainer store(m_currentSupportURL, recordTypes(TallowmereSchema()));
        return holdsRecords(store.mainContext(), TallowmereSchema());
    } catch (const StoreError& error) {
        if (isPassingError(error.kind()))
            throw FileSystemError(error.message());
        return true;
    }
}

// A store is its database file together with its journal files. They are copied under hidden names
// first and put in place only when every one has copied, so a run that fails half way leaves no
// partial store behind (the application would otherwise open a database without its journal), and
// the next run copies the whole set again. A store without records that stands in the way is set aside
// just before.
void BundleIdentityMigrationService::copyStoreFilesTogether(const QStringList& legacyFiles,
                                                            const QString& legacyFolder,
                                                            const QStringList& emptyStoreFiles,
                                                            ItemLists& items) {
    struct StagedFile {
        QString source;
        QString staging;
        QString destination;
    };
    std::vector<StagedFile> staged;
    try {
        for (const QString& file : legacyFiles) {
            const QString name = QFileInfo(file).fileName();
            const QString destination = joined(m_currentSupportURL, name);
            if (m_fileManager.itemExists(destination) && !emptyStoreFiles.contains(destination)) {
                items.skipped.append(file + QStringLiteral(" -> ") + destination +
                                     QStringLiteral(" already exists"));
                continue;
            }
            const QString staging = joined(m_currentSupportURL, QStringLiteral(".migrating-") + name);
            m_fileManager.removeItem(staging); // left by a run that was stopped while copying
            staged.push_back({file, staging, destination});
            const QStringList leftOut = m_fileManager.copyItem(file, staging, legacyFolder);
            for (const QString& path : leftOut)
                items.skipped.append(path + linkLeftOutNote);
            if (leftOut.contains(file))
                staged.pop_back();
        }
        setAside(emptyStoreFiles);
        for (const StagedFile& file : staged) {
            m_fileManager.moveItem(file.staging, file.destination);
            m_placedStoreFiles.append(file.destination);
            items.copied.append(file.source + QStringLiteral(" -> ") + file.destination);
        }
    } catch (...) {
        for (const StagedFile& file : staged)
            m_fileManager.removeItem(file.staging);
        throw;
    }
}

// Moves the files of a store without records into a new folder beside them.
void BundleIdentityMigrationService::setAside(const QStringList& emptyStoreFiles) {
    if (emptyStoreFiles.isEmpty())
        return;
    QString folder = joined(m_currentSupportURL, setAsideFolderName);
    for (int number = 2; m_fileManager.itemExists(folder); ++number)
        folder = joined(m_currentSupportURL, setAsideFolderName + u' ' + QString::number(number));
    m_fileManager.createDirectory(folder);
    for (const QString& file : emptyStoreFiles)
        m_fileManager.moveItem(file, joined(folder, QFileInfo(file).fileName()));
    m_logger.log(
        LogLevel::info,
        QStringLiteral("Bundle identity migration set the empty current store aside in %1.").arg(folder));
}

// A failed run takes back the copies of the legacy store it put in place, journals before the database,
// so that the current folder is as it was and the owner is rightly told that the earlier data is not
// there. The legacy files themselves stay as they are.
void BundleIdentityMigrationService::removePlacedStoreFiles() {
    try {
        for (auto file = m_placedStoreFiles.crbegin(); file != m_placedStoreFiles.crend(); ++file)
            m_fileManager.removeItem(*file);
    } catch (const std::exception&) {
        // A copy that cannot be removed stays; the failure being reported is the first one.
    }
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
