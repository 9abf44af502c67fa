#pragma once

#include "core/Calendar.h"
#include "models/MeasurementUnit.h"

#include <QString>

namespace tallowmere {

class AIConfiguration;
class BusinessSettings;
class ModelContext;

// The business settings' texts the settings form edits.
enum class BusinessTextField { businessName, ownerName, email, phone, website, orderNumberPrefix };

// The stored text of one of those fields.
QString& businessText(BusinessSettings& settings, BusinessTextField field);
const QString& businessText(const BusinessSettings& settings, BusinessTextField field);

// The settings screen's changes to the business settings record and the creation of both default
// records. Edits store exactly what the owner typed (the order-number generator tidies the prefix when
// it numbers an order) and leave `updatedAt` alone; the autosave writes them.
struct SettingsActions {
    // The records made by createDefaults; none for a type that had a record already.
    struct Created {
        BusinessSettings* settings = nullptr;
        AIConfiguration* aiConfiguration = nullptr;
    };

    // Inserts, as one unit of work, the default business settings when the store has none and the
    // default AI configuration when it has none. With both present nothing changes.
    static Created createDefaults(ModelContext& context, const Clock& clock);

    static void setText(ModelContext& context, BusinessSettings& settings, BusinessTextField field,
                        const QString& text);
    static void setMeasurementUnit(ModelContext& context, BusinessSettings& settings, MeasurementUnit unit);
    static void setAutomaticBackupsEnabled(ModelContext& context, BusinessSettings& settings, bool enabled);
};

} // namespace tallowmere
