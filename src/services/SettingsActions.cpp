/*
 * Maps each settings-form text field to the member of the business settings record that holds it,
 * and makes the settings screen's edits through the model context's modify call. createDefaults
 * inserts the missing default records inside one batch; each setter writes a single field and none
 * of them saves.
 */
#include "services/SettingsActions.h"

#include "models/AIProjectModels.h"
#include "models/BusinessSettings.h"
#include "store/ModelContext.h"

namespace tallowmere {

// Every field but orderNumberPrefix returns from inside the switch; orderNumberPrefix breaks out
// to the shared return below, so a value outside the enumeration also yields the prefix and the
// function always returns a reference.
QString& businessText(BusinessSettings& settings, BusinessTextField field) {
    switch (field) {
    case BusinessTextField::businessName:
        return settings.businessName;
    case BusinessTextField::ownerName:
        return settings.ownerName;
    case BusinessTextField::email:
        return settings.email;
    case BusinessTextField::phone:
        return settings.phone;
    case BusinessTextField::website:
        return settings.website;
    case BusinessTextField::orderNumberPrefix:
        break;
    }
    return settings.orderNumberPrefix;
}

// The const overload reuses the mutable one; the cast only selects a member and nothing is written
// through it.
const QString& businessText(const BusinessSettings& settings, BusinessTextField field) {
    return businessText(const_cast<BusinessSettings&>(settings), field);
}

SettingsActions::Created SettingsActions::createDefaults(ModelContext& context, const Clock& clock) {
    Created created;
    // The batch is held until the function returns, so both inserts fall inside it.
    const StoreBatch unit = context.batch();
    // Each record type is checked on its own, so a store that has settings but no AI configuration
    // gets only the configuration.
    if (context.count<BusinessSettings>() == 0) {
        created.settings = context.insert(BusinessSettings::defaults(clock()));
    }
    if (context.count<AIConfiguration>() == 0) {
        created.aiConfiguration = context.insert(AIConfiguration::defaults(clock()));
    }
    return created;
}

void SettingsActions::setText(ModelContext& context, BusinessSettings& settings, BusinessTextField field,
                              const QString& text) {
    // The text is stored exactly as given, with no trimming; businessText decides which member the
    // edit lands in.
    context.modify(&settings, [&](BusinessSettings& changed) { businessText(changed, field) = text; });
}

void SettingsActions::setMeasurementUnit(ModelContext& context, BusinessSettings& settings,
                                         MeasurementUnit unit) {
    context.modify(&settings,
                   [&](BusinessSettings& changed) { changed.measurementUnitRawValue = rawValue(unit); });
}

void SettingsActions::setAutomaticBackupsEnabled(ModelContext& context, BusinessSettings& settings,
                                                 bool enabled) {
    context.modify(&settings, [&](BusinessSettings& changed) { changed.automaticBackupsEnabled = enabled; });
}

} // namespace tallowmere
