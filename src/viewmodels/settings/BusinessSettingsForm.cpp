/*
 * Describes the business settings form as data. It holds a fixed table of text fields with their
 * section and title, the measurement-unit picker's choices and the stored unit's place among them,
 * and currency or percentage rows for values the form only shows. Reading a text field is handed
 * to businessText from the settings actions.
 */
#include "viewmodels/settings/BusinessSettingsForm.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/BusinessSettings.h"

namespace tallowmere {

const std::vector<BusinessTextFieldRow>& BusinessSettingsForm::textFields() {
    // Built once as a function-local static. The row order is the order the form lays out the
    // fields, and each row repeats its section title.
    static const std::vector<BusinessTextFieldRow> rows = {
        {QStringLiteral("Business"), QStringLiteral("Business name"), BusinessTextField::businessName},
        {QStringLiteral("Business"), QStringLiteral("Owner name"), BusinessTextField::ownerName},
        {QStringLiteral("Business"), QStringLiteral("Email"), BusinessTextField::email},
        {QStringLiteral("Business"), QStringLiteral("Phone"), BusinessTextField::phone},
        {QStringLiteral("Business"), QStringLiteral("Website"), BusinessTextField::website},
        {QStringLiteral("Defaults"), QStringLiteral("Order prefix"), BusinessTextField::orderNumberPrefix},
    };
    return rows;
}

QString BusinessSettingsForm::text(const BusinessSettings& settings, BusinessTextField field) {
    return businessText(settings, field);
}

QStringList BusinessSettingsForm::measurementUnitChoices() {
    QStringList choices;
    for (MeasurementUnit unit : allCases<MeasurementUnit>()) {
        choices << rawValue(unit);
    }
    return choices;
}

std::optional<int> BusinessSettingsForm::measurementUnitIndex(const BusinessSettings& settings) {
    // The stored raw text is compared exactly, so an unknown or differently cased unit gives no
    // index, and the stored text is left as is.
    const qsizetype index = measurementUnitChoices().indexOf(settings.measurementUnitRawValue);
    if (index < 0) {
        return std::nullopt;
    }
    return int(index);
}

std::vector<SettingsInfoRow> BusinessSettingsForm::readOnlyRows(const BusinessSettings& settings) {
    return {
        {QStringLiteral("Monthly revenue goal"), currencyString(settings.monthlyRevenueGoal)},
        {QStringLiteral("Monthly profit goal"), currencyString(settings.monthlyProfitGoal)},
        {QStringLiteral("Default labor rate"), currencyString(settings.defaultLaborRate)},
        {QStringLiteral("Default profit margin"), percentageText(settings.defaultProfitMarginPercentage)},
    };
}

QString BusinessSettingsForm::backupsNote() {
    return QStringLiteral("Use Studio Tools to export a local backup JSON snapshot before larger updates. "
                          "Automatic folder backups and restore import require a later signed release "
                          "workflow.");
}

} // namespace tallowmere
