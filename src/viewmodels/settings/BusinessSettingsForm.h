#pragma once

#include "core/Decimal.h"
#include "services/SettingsActions.h"
#include "viewmodels/settings/SettingsInfoRow.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tallowmere {

class BusinessSettings;

// A text field of the business form: the section it stands in, its title and the field it edits.
struct BusinessTextFieldRow {
    QString section;
    QString title;
    BusinessTextField field;
};

// What the business settings form shows of the record. The texts, the measurement unit and the
// automatic-backups flag are edited in place (SettingsActions); the monthly goals, the default labour
// rate and the default profit margin are shown read-only; the address, the bookmarks, the sales tax,
// overhead and deposit defaults are not shown.
struct BusinessSettingsForm {
    // "Business name", "Owner name", "Email", "Phone" and "Website" under "Business", then
    // "Order prefix" under "Defaults".
    static const std::vector<BusinessTextFieldRow>& textFields();
    static QString text(const BusinessSettings& settings, BusinessTextField field);

    // The picker's choices, the units' raw values in case order, and the stored one's place among
    // them: none for a stored text that names no unit, which stays as it is until a unit is picked.
    static QStringList measurementUnitChoices();
    static std::optional<int> measurementUnitIndex(const BusinessSettings& settings);

    // Under "Defaults", after the picker: the goals and the labour rate as currency, the margin as a
    // short number with "%".
    static std::vector<SettingsInfoRow> readOnlyRows(const BusinessSettings& settings);

    static QString backupsNote();
};

} // namespace tallowmere
