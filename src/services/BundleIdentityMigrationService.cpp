#include "services/BundleIdentityMigrationService.h"

#include "core/BundleIdentifiers.h"
#include "models/TallowmereSchema.h"
#include "services/MigrationNotices.h"
#include "services/OwnersEntries.h"
#include "store/ModelContainer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <exception>
#include <utility>

namespace tallowmere {

namespace {

const QString alreadyCompletedMessage = QStringLiteral("Bundle identity migration already completed.");
const QString failedMessagePrefix = QStringLiteral("Bundle identity migration failed: ");
const QString currentStoreExistsNote = QStringLiteral(" skipped because a current store already exists");
const QString linkLeftOutNote = QStringLiteral(" not copied because it links outside its folder");
const QString formerProductFolderName = QStringLiteral("Fernhollow");

QString key(const char* suffix) {
    return BundleIdentityMigrationService::keyPrefix() + QLatin1String(suffix);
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

// Why the run failed, as it stands once the run is taken back: a move that could not be moved back names
// where the item stayed only while it is still there.
QString failureAsItStands(const std::exception& error, const LegacyStorePlacement& placement) {
    const auto* unsynced = dynamic_cast<const UnsyncedMoveError*>(&error);
    if (unsynced && !placement.standsWhereMoved(unsynced->destination()))
        return unsynced->moveFailure();
    return QString::fromUtf8(error.what());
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
    m_keptApart = false;
    m_leftBehind.clear();
    m_unsynced.clear();
    m_ownerNotice.clear();
    m_storeStaysClosed = false;
    LegacyStorePlacement placement(m_fileManager, m_currentSupportURL, m_logger);
    const std::optional<QString> status = storedText(m_userDefaults, key("status"));
    if (status && *status != QStringLiteral("failed")) {
        BundleIdentityMigrationReport report{
            BundleIdentityMigrationStatus::alreadyCompleted,
            storedList(m_userDefaults, key("copiedItems")),
            storedList(m_userDefaults, key("skippedItems")),
            storedText(m_userDefaults, key("message")).value_or(alreadyCompletedMessage),
        };
        // Emptied by a start stopped just after recording its outcome.
        m_ownerNotice = removeReadyFolder(placement).value_or(QString());
        m_storeStaysClosed = placement.readyFolderMayStand();
        m_logger.log(LogLevel::info, alreadyCompletedMessage);
        return report;
    }

    try {
        BundleIdentityMigrationReport report = runMigration(status.has_value(), placement);
        // Kept where the outcome is not recorded: it tells the next start that the store was placed.
        const bool recorded = record(report);
        const std::optional<QString> readyFolderStays =
            recorded ? removeReadyFolder(placement) : std::nullopt;
        m_storeStaysClosed = placement.readyFolderMayStand();
        log(report);
        QStringList notices;
        if (!recorded && m_storeStaysClosed)
            notices << unrecordedNotice(m_userDefaults.fileName());
        if (readyFolderStays)
            notices << *readyFolderStays;
        if (m_keptApart)
            notices << keptApartNotice(m_keptApartFolder);
        if (!m_leftBehind.isEmpty())
            notices << leftBehindNotice(m_leftBehind);
        if (!m_unsynced.isEmpty())
            notices << unsyncedNotice(m_unsynced);
        m_ownerNotice = notices.join(QStringLiteral("\n\n"));
        return report;
    } catch (const std::exception& error) {
        placement.takeBack();
        const QString description = QString::fromUtf8(error.what());
        BundleIdentityMigrationReport report{
            BundleIdentityMigrationStatus::failed, {}, {}, failedMessagePrefix + description};
        const bool recorded = record(report);
        m_logger.log(LogLevel::error, failedMessagePrefix + description);
        m_storeStaysClosed = placement.readyFolderMayStand() || !recorded;
        const QString reason = failureAsItStands(error, placement);
        const std::optional<QString> folder = earlierDataFolder();
        if (!m_storeStaysClosed)
            m_ownerNotice = failedNotice(reason, folder);
        else
            m_ownerNotice = unfinishedNotice(reason, folder, whyStoreStaysClosed(placement));
        return report;
    }
}

// Takes the ready folder away. Where it may still stand, what the owner is to be told.
std::optional<QString>
BundleIdentityMigrationService::removeReadyFolder(LegacyStorePlacement& placement) const {
    try {
        placement.removeReadyFolder();
        return std::nullopt;
    } catch (const FileSystemError& error) {
        m_logger.log(LogLevel::error, error.description());
        return readyFolderNotice(placement.readyFolder(), error.description());
    }
}

// Why the store is not to be opened after a failed run: where the earlier store stands, as far as the run
// knows, or that the failure could not be recorded.
QString BundleIdentityMigrationService::whyStoreStaysClosed(const LegacyStorePlacement& placement) const {
    using ReadyFolder = LegacyStorePlacement::ReadyFolder;
    if (placement.readyFolderState() == ReadyFolder::unknown)
        return QStringLiteral("Whether part of it is already in place cannot be told");
    if (placement.readyFolderState() == ReadyFolder::gone)
        return QStringLiteral("That could not be recorded in “%1”").arg(m_userDefaults.fileName());
    if (placement.placedFiles().isEmpty())
        return QStringLiteral(
                   "None of it is in place, but the folder “%1”, in which Tallowmere made it ready to "
                   "be put in place, could not be taken away")
            .arg(placement.readyFolder());
    if (placement.waitingFiles().isEmpty())
        return QStringLiteral("It is already in place in “%1” and could not be taken back")
            .arg(m_currentSupportURL);
    return QStringLiteral("Part of it is already in place in “%1” and could not be taken back")
        .arg(m_currentSupportURL);
}

// After a failed run the application opened a store of its own. While nothing in that store was entered
// by the owner, the first legacy store found takes its place and it is set aside; once something is, the
// legacy store is kept apart and the owner is told where it is. A run that was stopped while putting a
// store in place is finished first, and that store counts as copied. A legacy file other than a store
// that cannot be read or looked at is left where it is and named to the owner; it fails the run only when
// nothing came over, so that a later start tries again. A legacy folder that cannot be looked into fails
// the run when its store is to come over. Any other failure, a write among them, fails the run.
BundleIdentityMigrationReport BundleIdentityMigrationService::runMigration(bool afterFailure,
                                                                           LegacyStorePlacement& placement) {
    ItemLists items;
    bool legacyDataFound = false;
    bool mayReplaceEmptyStore = afterFailure;
    bool finishedStoppedRun = placement.finishStoppedRun();
    const qsizetype currentStoreFileCount = listStoreFiles(m_fileManager, m_currentSupportURL).size();

    for (const QString& legacyFolder : m_legacySupportURLs) {
        QStringList legacyFiles;
        std::optional<UnreadableItemError> outOfReach;
        try {
            if (m_fileManager.lookForItem(legacyFolder))
                legacyFiles = listStoreFiles(m_fileManager, legacyFolder);
        } catch (const UnreadableItemError& error) {
            outOfReach = error;
        }
        if (legacyFiles.isEmpty() && !outOfReach)
            continue;
        legacyDataFound = true;
        if (std::exchange(finishedStoppedRun, false)) {
            mayReplaceEmptyStore = false;
            for (const QString& file : legacyFiles) {
                const QString destination = joined(m_currentSupportURL, QFileInfo(file).fileName());
                if (placement.placedFiles().contains(destination))
                    items.copied.append(file + QStringLiteral(" -> ") + destination);
            }
            continue;
        }

        const QStringList currentFiles = listStoreFiles(m_fileManager, m_currentSupportURL);
        QStringList emptyStoreFiles;
        if (std::exchange(mayReplaceEmptyStore, false) && !currentFiles.isEmpty()) {
            if (currentStoreHoldsOwnersEntries()) {
                m_keptApart = true;
                m_keptApartFolder = isSeen(legacyFolder) ? std::optional(legacyFolder) : std::nullopt;
            } else { // listed again: looking into the store ends its write-ahead log
                emptyStoreFiles = listStoreFiles(m_fileManager, m_currentSupportURL);
            }
        }
        if (currentFiles.isEmpty() || !emptyStoreFiles.isEmpty()) {
            if (outOfReach) // as a store file that cannot be read: no store comes over in part
                throw *outOfReach;
            m_fileManager.createDirectory(m_currentSupportURL);
            bringStoreOver(placement, legacyFiles, legacyFolder, emptyStoreFiles, items);
        } else {
            for (const QString& file : legacyFiles)
                items.skipped.append(file + currentStoreExistsNote);
            if (outOfReach)
                items.skipped.append(outOfReach->description());
        }
    }

    for (const auto& pair : m_preferenceMigrationPairs) {
        m_fileManager.removeUnfinishedCopies(QFileInfo(pair.destination).path());
        try {
            if (!m_fileManager.lookForItem(pair.source))
                continue;
            legacyDataFound = true;
            copyItemIfDestinationIsEmpty(pair.source, pair.destination, QFileInfo(pair.source).path(), items);
        } catch (const UnreadableItemError& error) {
            legacyDataFound = true;
            m_leftBehind.append(error.description());
        }
    }
    if (items.copied.isEmpty() && !m_leftBehind.isEmpty())
        throw FileSystemError(m_leftBehind.first());
    items.skipped.append(m_leftBehind);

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

void BundleIdentityMigrationService::bringStoreOver(LegacyStorePlacement& placement,
                                                    const QStringList& legacyFiles,
                                                    const QString& legacyFolder,
                                                    const QStringList& emptyStoreFiles, ItemLists& items) {
    const LegacyStorePlacement::Outcome outcome =
        placement.bringOver(legacyFiles, legacyFolder, emptyStoreFiles);
    for (const QString& file : outcome.alreadyThere)
        items.skipped.append(file + QStringLiteral(" -> ") +
                             joined(m_currentSupportURL, QFileInfo(file).fileName()) +
                             QStringLiteral(" already exists"));
    for (const QString& path : outcome.leftOut)
        items.skipped.append(path + linkLeftOutNote);
    for (const QString& file : outcome.placed)
        items.copied.append(file + QStringLiteral(" -> ") +
                            joined(m_currentSupportURL, QFileInfo(file).fileName()));
}

// Where the legacy data is, named only where a look found the folder: the first legacy folder seen that holds
// store files or cannot be looked into, else the folder of the first legacy preferences file there or out of
// reach; nothing where none was seen.
std::optional<QString> BundleIdentityMigrationService::earlierDataFolder() const {
    for (const QString& folder : m_legacySupportURLs) {
        if (isSeen(folder) && holdsStoreFilesOrIsOutOfReach(folder))
            return folder;
    }
    for (const auto& pair : m_preferenceMigrationPairs) {
        const QString folder = QFileInfo(pair.source).path();
        if (isSeen(folder) && (isSeen(pair.source) || isOutOfReach(pair.source)))
            return folder;
    }
    return std::nullopt;
}

// Whether a look found something at the path; a look that fails found nothing.
bool BundleIdentityMigrationService::isSeen(const QString& path) const {
    try {
        return m_fileManager.itemExists(path);
    } catch (const FileSystemError&) {
        return false;
    }
}

bool BundleIdentityMigrationService::holdsStoreFilesOrIsOutOfReach(const QString& folder) const {
    try {
        return !listStoreFiles(m_fileManager, folder).isEmpty() || isOutOfReach(folder);
    } catch (const FileSystemError&) {
        return true;
    }
}

// Whether something may be at the path that cannot be looked at.
bool BundleIdentityMigrationService::isOutOfReach(const QString& path) const {
    try {
        m_fileManager.lookForItem(path);
        return false;
    } catch (const UnreadableItemError&) {
        return true;
    }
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
    QStringList leftOut;
    try {
        leftOut = m_fileManager.copyItem(source, destination, confinedTo);
    } catch (const UnsyncedCopyError& error) {
        // Whole under its name: it came over, and a later start would find it there.
        leftOut = error.leftOut();
        m_unsynced.append(error.description());
    }
    for (const QString& path : leftOut)
        items.skipped.append(path + linkLeftOutNote);
    if (!leftOut.contains(source))
        items.copied.append(pairText);
}

bool BundleIdentityMigrationService::record(const BundleIdentityMigrationReport& report) {
    m_userDefaults.setValue(key("status"), rawValue(report.status));
    m_userDefaults.setValue(key("message"), report.message);
    m_userDefaults.setValue(key("completedAt"), QDateTime::currentDateTimeUtc());
    m_userDefaults.setValue(key("copiedItems"), report.copiedItems);
    m_userDefaults.setValue(key("skippedItems"), report.skippedItems);
    m_userDefaults.sync();
    if (m_userDefaults.status() != QSettings::AccessError)
        return true;
    m_logger.log(LogLevel::error,
                 QStringLiteral("Bundle identity migration could not record its outcome in %1.")
                     .arg(m_userDefaults.fileName()));
    return false;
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
