/*
 * Builds the business settings record: a constructor that stores every value it is given, a
 * factory for a first record with starting values, and the declaration that maps each member to
 * its stored field name. The measurement unit is kept as its raw display text, so the record
 * itself holds only strings, numbers, flags, bytes and dates.
 */
#include "models/BusinessSettings.h"

namespace tallowmere {

BusinessSettings::BusinessSettings(
    QUuid id, QString businessName, QString ownerName, std::optional<QByteArray> businessLogoBookmark,
    QString email, QString phone, QString address, QString website, Decimal salesTaxRate,
    Decimal defaultLaborRate, Decimal defaultOverheadPercentage, Decimal defaultProfitMarginPercentage,
    Decimal defaultDepositPercentage, Decimal monthlyRevenueGoal, Decimal monthlyProfitGoal,
    QString orderNumberPrefix, MeasurementUnit measurementUnit,
    std::optional<QByteArray> defaultExportFolderBookmark, bool automaticBackupsEnabled,
    std::optional<QByteArray> backupFolderBookmark, QDateTime createdAt, QDateTime updatedAt)
    : Record(id), businessName(std::move(businessName)), ownerName(std::move(ownerName)),
      businessLogoBookmark(std::move(businessLogoBookmark)), email(std::move(email)), phone(std::move(phone)),
      address(std::move(address)), website(std::move(website)), salesTaxRate(salesTaxRate),
      defaultLaborRate(defaultLaborRate), defaultOverheadPercentage(defaultOverheadPercentage),
      defaultProfitMarginPercentage(defaultProfitMarginPercentage),
      defaultDepositPercentage(defaultDepositPercentage), monthlyRevenueGoal(monthlyRevenueGoal),
      monthlyProfitGoal(monthlyProfitGoal), orderNumberPrefix(std::move(orderNumberPrefix)),
      measurementUnitRawValue(rawValue(measurementUnit)),
      defaultExportFolderBookmark(std::move(defaultExportFolderBookmark)),
      automaticBackupsEnabled(automaticBackupsEnabled), backupFolderBookmark(std::move(backupFolderBookmark)),
      createdAt(std::move(createdAt)), updatedAt(std::move(updatedAt)) {}

// Each call draws a new random UUID, so two calls give two distinct records even at the same
// `now`; since readers take the first record, a second one created this way is not read. The
// starting values are a sales tax rate of 0, a labour rate of 25, overhead 10, profit margin 60,
// deposit 50, a revenue goal of 12000 and a profit goal of 6000, with inches, backups off, no
// bookmarks and empty contact details.
BusinessSettings BusinessSettings::defaults(const QDateTime& now) {
    return BusinessSettings(QUuid::createUuid(), QStringLiteral("Tallowmere"), QString(), std::nullopt,
                            QString(), QString(), QString(), QString(), Decimal(0), Decimal(25), Decimal(10),
                            Decimal(60), Decimal(50), Decimal(12000), Decimal(6000), QStringLiteral("FHW"),
                            MeasurementUnit::inches, std::nullopt, false, std::nullopt, now, now);
}

const RecordDeclaration<BusinessSettings>& BusinessSettings::declaration() {
    using S = BusinessSettings;
    // Built once, on the first call, as a function-local static, and returned by reference
    // afterwards. The quoted names are the keys the members are stored under and match the member
    // names one for one; the order of the chain is the order of the fields.
    static const auto declaration =
        RecordDeclaration<S>("BusinessSettings")
            .field("businessName", &S::businessName)
            .field("ownerName", &S::ownerName)
            .field("businessLogoBookmark", &S::businessLogoBookmark)
            .field("email", &S::email)
            .field("phone", &S::phone)
            .field("address", &S::address)
            .field("website", &S::website)
            .field("salesTaxRate", &S::salesTaxRate)
            .field("defaultLaborRate", &S::defaultLaborRate)
            .field("defaultOverheadPercentage", &S::defaultOverheadPercentage)
            .field("defaultProfitMarginPercentage", &S::defaultProfitMarginPercentage)
            .field("defaultDepositPercentage", &S::defaultDepositPercentage)
            .field("monthlyRevenueGoal", &S::monthlyRevenueGoal)
            .field("monthlyProfitGoal", &S::monthlyProfitGoal)
            .field("orderNumberPrefix", &S::orderNumberPrefix)
            .field("measurementUnitRawValue", &S::measurementUnitRawValue)
            .field("defaultExportFolderBookmark", &S::defaultExportFolderBookmark)
            .field("automaticBackupsEnabled", &S::automaticBackupsEnabled)
            .field("backupFolderBookmark", &S::backupFolderBookmark)
            .field("createdAt", &S::createdAt)
            .field("updatedAt", &S::updatedAt);
    return declaration;
}

} // namespace tallowmere
