#pragma once

#include "core/Calendar.h"
#include "core/Decimal.h"
#include "models/AIProjectModels.h"

#include <QString>

namespace tallowmere {

class ModelContext;

// The AI configuration's budget and limits the settings form edits as numbers.
enum class AINumberField {
    monthlyBudget,
    monthlyRequestLimit,
    monthlyTokenLimit,
    estimatedAverageCostPerRequest
};

// Whether a number field holds whole numbers (the two limits) or decimals.
bool isWholeNumberField(AINumberField field);

// The settings screen's changes to the AI configuration. The plain settings are stored as chosen;
// a budget or limit also stamps `updatedAt`. The four actions return the status line. None contacts
// anything, reads or stores a key; the autosave writes every change.
struct AISettingsActions {
    static void setEnabled(ModelContext& context, AIConfiguration& configuration, bool enabled);
    static void setEndpointMode(ModelContext& context, AIConfiguration& configuration, AIEndpointMode mode);
    static void setSelectedModel(ModelContext& context, AIConfiguration& configuration, const QString& model);
    static void setBackendServiceURL(ModelContext& context, AIConfiguration& configuration,
                                     const QString& url);
    static void setSingleOwnerModeEnabled(ModelContext& context, AIConfiguration& configuration,
                                          bool enabled);

    // Stores the number as it is, zero and negatives included; a whole-number field takes the value's
    // whole part, which the form has checked to fit.
    static void setNumber(ModelContext& context, AIConfiguration& configuration, AINumberField field,
                          const Decimal& value, const Clock& clock);

    // The month becomes the current one; requests, tokens and the estimated cost become 0.
    static QString resetUsage(ModelContext& context, AIConfiguration& configuration, const Clock& clock);
    // Runs the local configuration check and records its outcome as the last status, tested now.
    static QString testConfiguration(ModelContext& context, AIConfiguration& configuration,
                                     const Clock& clock);
    // Turns AI off, clears the backend address and the single-owner flag; mode and model stay.
    static QString disconnect(ModelContext& context, AIConfiguration& configuration, const Clock& clock);
    // Turns the single-owner flag off; there is no key to delete, and the message says so.
    static QString deleteCredentials(ModelContext& context, AIConfiguration& configuration,
                                     const Clock& clock);
};

} // namespace tallowmere
