/*
 * Declares the business's single settings record, holding its identity and contact details,
 * pricing and deposit defaults, monthly goals, order numbering, measurement unit and folder
 * bookmarks. Values are set through the long constructor or through the defaults factory in the
 * matching source file, and the declaration tells the store which members to persist.
 */
#pragma once

#include "core/Decimal.h"
#include "models/MeasurementUnit.h"
#include "models/Record.h"
#include "models/StoredFields.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tallowmere {

// The business's own configuration. The system keeps one; readers take the first record.
class BusinessSettings : public Record {
public:
    BusinessSettings() = default;
    BusinessSettings(QUuid id, QString businessName, QString ownerName,
                     std::optional<QByteArray> businessLogoBookmark, QString email, QString phone,
                     QString address, QString website, Decimal salesTaxRate, Decimal defaultLaborRate,
                     Decimal defaultOverheadPercentage, Decimal defaultProfitMarginPercentage,
                     Decimal defaultDepositPercentage, Decimal monthlyRevenueGoal, Decimal monthlyProfitGoal,
                     QString orderNumberPrefix, MeasurementUnit measurementUnit,
                     std::optional<QByteArray> defaultExportFolderBookmark, bool automaticBackupsEnabled,
                     std::optional<QByteArray> backupFolderBookmark, QDateTime createdAt,
                     QDateTime updatedAt);

    // A new record with the defaults, created and updated at `now`.
    static BusinessSettings defaults(const QDateTime& now);

    QString businessName;
    QString ownerName;
    // Nothing when no logo is chosen; the defaults leave it empty, as they do both folder
    // bookmarks.
    std::optional<QByteArray> businessLogoBookmark;
    QString email;
    QString phone;
    QString address;
    QString website;
    Decimal salesTaxRate;
    Decimal defaultLaborRate;
    Decimal defaultOverheadPercentage;
    // The defaults give percentages as whole numbers, such as 60 here and 50 for the deposit.
    Decimal defaultProfitMarginPercentage;
    Decimal defaultDepositPercentage;
    Decimal monthlyRevenueGoal;
    Decimal monthlyProfitGoal;
    QString orderNumberPrefix;
    // Holds the raw display text of a MeasurementUnit; this class offers no typed accessor, so
    // readers parse it themselves.
    QString measurementUnitRawValue;
    std::optional<QByteArray> defaultExportFolderBookmark;
    bool automaticBackupsEnabled = false;
    std::optional<QByteArray> backupFolderBookmark;
    QDateTime createdAt;
    QDateTime updatedAt;

    static const RecordDeclaration<BusinessSettings>& declaration();
};

} // namespace tallowmere
