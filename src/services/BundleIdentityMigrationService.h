#pragma once

#include "core/Enumeration.h"
#include "platform/FileManager.h"
#include "platform/Logger.h"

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
// records the outcome in the user-defaults store.
class BundleIdentityMigrationService {
public:
    BundleIdentityMigrationService(
        FileManager& fileManager, QSettings& userDefaults,
        std::optional<QString> homeDirectory = std::nullopt,
        std::optional<QString> currentSupportURL = std::nullopt,
        std::optional<QStringList> legacySupportURLs = std::nullopt,
        std::optional<QList<BundleIdentityMigrationFilePair>> preferenceMigrationPairs = std::nullopt);

    BundleIdentityMigrationReport prepareMigrationIfNeeded();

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

    BundleIdentityMigrationReport runMigration();
    QStringList storeFiles(const QString& folder) const;
    void copyStoreFilesTogether(const QStringList& legacyFiles, const QString& legacyFolder,
                                ItemLists& items);
    void copyItemIfDestinationIsEmpty(const QString& source, const QString& destination,
                                      const QString& confinedTo, ItemLists& items);
    void store(const BundleIdentityMigrationReport& report);
    void log(const BundleIdentityMigrationReport& report) const;

    FileManager& m_fileManager;
    QSettings& m_userDefaults;
    QString m_currentSupportURL;
    QStringList m_legacySupportURLs;
    QList<BundleIdentityMigrationFilePair> m_preferenceMigrationPairs;
    Logger m_logger;
};

} // namespace tallowmere
