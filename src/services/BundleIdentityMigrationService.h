#pragma once

#include "core/Enumeration.h"
#include "platform/FileManager.h"
#include "platform/Logger.h"
#include "services/LegacyStorePlacement.h"

#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallowmere {

enum class BundleIdentityMigrationStatus {
    alreadyCompleted,
    completedCopiedLegacyData,
    completedNoLegacyData,
    completedWithExistingCurrentData,
    failed,
};

template <>
inline constexpr EnumCase<BundleIdentityMigrationStatus> enumCases<BundleIdentityMigrationStatus>[] = {
    {BundleIdentityMigrationStatus::alreadyCompleted, "alreadyCompleted"},
    {BundleIdentityMigrationStatus::completedCopiedLegacyData, "completedCopiedLegacyData"},
    {BundleIdentityMigrationStatus::completedNoLegacyData, "completedNoLegacyData"},
    {BundleIdentityMigrationStatus::completedWithExistingCurrentData, "completedWithExistingCurrentData"},
    {BundleIdentityMigrationStatus::failed, "failed"},
};

struct BundleIdentityMigrationReport {
    BundleIdentityMigrationStatus status = BundleIdentityMigrationStatus::failed;
    QStringList copiedItems;
    QStringList skippedItems;
    QString message;

    bool operator==(const BundleIdentityMigrationReport&) const = default;
};

struct BundleIdentityMigrationFilePair {
    QString source;
    QString destination;

    bool operator==(const BundleIdentityMigrationFilePair&) const = default;
};

// Carries the data of builds that ran under the legacy bundle identifier over to the
// current locations, once, at start-up. Copies only to paths where nothing exists and
// records the outcome in the user-defaults store. A legacy store is put in place whole or not at all,
// and only once a copy of it has opened as the application will open it. A failed run is tried again at
// every start; the store the application made meanwhile is set aside (never deleted) while nothing in it
// was entered by the owner, so that the legacy store can take its place, and a run that fails puts it
// back, so no retry sets aside a second one. A legacy file other than a store that cannot be read or looked
// at is left where it is and named to the owner with the reason; a write that fails fails the run, and so
// does a look at the current data that fails (it is never taken for "nothing there"), but a file copied
// whole whose folder cannot then be synced to the disk counts as brought over, and the owner is told that a
// power cut may yet lose it. Nothing is ever overwritten, and nothing is deleted but the migration's own
// working copies: copies of the legacy store that are not in place (not yet put there, or taken back whole
// by a failed run), the copy opened to check one, and the hidden ".copying-…" files that a copy killed part
// way left beside a destination (never one a copy still holds); and the folder a failed run made to set a
// store aside in, once every file set aside is back where it was and the folder is empty (one made by an
// earlier run stays). A store the application has opened, and what the owner entered in it, is never among
// them: the store stays closed (storeStaysClosed) while the folder a store was made ready in may stand, so a
// later start that finishes putting a store in place finds only a run's own files there; and it stays closed
// after a failed run that could not record its outcome, so that the next start tries again as promised.
class BundleIdentityMigrationService {
public:
    BundleIdentityMigrationService(
        FileManager& fileManager, QSettings& userDefaults,
        std::optional<QString> homeDirectory = std::nullopt,
        std::optional<QString> currentSupportURL = std::nullopt,
        std::optional<QStringList> legacySupportURLs = std::nullopt,
        std::optional<QList<BundleIdentityMigrationFilePair>> preferenceMigrationPairs = std::nullopt);

    BundleIdentityMigrationReport prepareMigrationIfNeeded();
    // True when the store is not to be opened after the last run: the folder a store was made ready in may
    // still stand (a failed run could not take all it put in place back, or could not tell what stands; a
    // run that brought a store over could not record that it did; the emptied folder could not be taken
    // away), or a failed run could not record its outcome. The next start finishes or tries again.
    bool storeStaysClosed() const { return m_storeStaysClosed; }
    // What the owner is to be told after the last run, or nothing: that the earlier data could not be
    // brought over, why and where it still is, where that folder was seen (and, when the store stays
    // closed, that the application quits and why: all, part or none of the store in place, what stands
    // cannot be told, or the outcome could not be recorded); that the earlier data was brought over but
    // that could not be recorded; that the folder a store was made ready in may still stand; or, after a
    // failure, that it was kept apart because records have been entered in the current store since, and
    // where it is; which legacy files could not be read or looked at, and why; and which were copied whole
    // to a folder that could not then be synced to the disk. It says where things are once the run has
    // ended: a move that could not be moved back but was taken back since is named by its failure alone.
    const QString& ownerNotice() const { return m_ownerNotice; }

    static QString defaultCurrentApplicationSupportURL(const FileManager& fileManager,
                                                       const QString& homeDirectory);
    static QStringList defaultLegacyApplicationSupportURLs(const QString& homeDirectory);
    static QList<BundleIdentityMigrationFilePair>
    defaultPreferenceMigrationPairs(const QString& homeDirectory);

    static QStringList legacyBundleIdentifiers();
    static QString keyPrefix();

    const QString& currentSupportURL() const { return m_currentSupportURL; }
    const QStringList& legacySupportURLs() const { return m_legacySupportURLs; }
    const QList<BundleIdentityMigrationFilePair>& preferenceMigrationPairs() const {
        return m_preferenceMigrationPairs;
    }

private:
    struct ItemLists {
        QStringList copied;
        QStringList skipped;
    };

    BundleIdentityMigrationReport runMigration(bool afterFailure, LegacyStorePlacement& placement);
    bool currentStoreHoldsOwnersEntries() const;
    void bringStoreOver(LegacyStorePlacement& placement, const QStringList& legacyFiles,
                        const QString& legacyFolder, const QStringList& emptyStoreFiles, ItemLists& items);
    std::optional<QString> removeReadyFolder(LegacyStorePlacement& placement) const;
    QString whyStoreStaysClosed(const LegacyStorePlacement& placement) const;
    std::optional<QString> earlierDataFolder() const;
    bool isSeen(const QString& path) const;
    bool holdsStoreFilesOrIsOutOfReach(const QString& folder) const;
    bool isOutOfReach(const QString& path) const;
    void copyItemIfDestinationIsEmpty(const QString& source, const QString& destination,
                                      const QString& confinedTo, ItemLists& items);
    // Records the run's outcome in the user-defaults store; false where it could not be written.
    bool record(const BundleIdentityMigrationReport& report);
    void log(const BundleIdentityMigrationReport& report) const;

    FileManager& m_fileManager;
    QSettings& m_userDefaults;
    QString m_currentSupportURL;
    QStringList m_legacySupportURLs;
    QList<BundleIdentityMigrationFilePair> m_preferenceMigrationPairs;
    Logger m_logger;
    // Whether the legacy store was kept apart, and the folder it is in, where a look found that folder.
    bool m_keptApart = false;
    std::optional<QString> m_keptApartFolder;
    // Why each legacy file that could not be read or looked at was left where it is.
    QStringList m_leftBehind;
    // Each copy whose folder could not be synced to the disk, with the reason.
    QStringList m_unsynced;
    QString m_ownerNotice;
    bool m_storeStaysClosed = false;
};

} // namespace tallowmere
