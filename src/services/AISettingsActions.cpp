/*
 * Applies the settings screen's edits to the AI configuration. Every change runs inside a
 * context.modify closure that edits the record in place. The plain setters write one field and
 * leave updatedAt alone. setNumber and the four status actions also read the injected clock for
 * their timestamps, and the status actions return the text the screen shows.
 */
#include "services/AISettingsActions.h"

#include "services/AIConnectionCheck.h"
#include "store/ModelContext.h"

namespace tallowmere {

// Only the two limits count as whole numbers, matching the two cases in setNumber that convert
// with clampedInt64; the budget and the average cost keep their decimals.
bool isWholeNumberField(AINumberField field) {
    return field == AINumberField::monthlyRequestLimit || field == AINumberField::monthlyTokenLimit;
}

void AISettingsActions::setEnabled(ModelContext& context, AIConfiguration& configuration, bool enabled) {
    context.modify(&configuration, [&](AIConfiguration& changed) { changed.isEnabled = enabled; });
}

void AISettingsActions::setEndpointMode(ModelContext& context, AIConfiguration& configuration,
                                        AIEndpointMode mode) {
    // The mode is stored as its raw value rather than as the enum, so the record holds what
    // rawValue produces for it.
    context.modify(&configuration,
                   [&](AIConfiguration& changed) { changed.endpointModeRawValue = rawValue(mode); });
}

void AISettingsActions::setSelectedModel(ModelContext& context, AIConfiguration& configuration,
                                         const QString& model) {
    context.modify(&configuration, [&](AIConfiguration& changed) { changed.selectedModel = model; });
}

void AISettingsActions::setBackendServiceURL(ModelContext& context, AIConfiguration& configuration,
                                             const QString& url) {
    context.modify(&configuration, [&](AIConfiguration& changed) { changed.backendServiceURL = url; });
}

void AISettingsActions::setSingleOwnerModeEnabled(ModelContext& context, AIConfiguration& configuration,
                                                  bool enabled) {
    context.modify(&configuration,
                   [&](AIConfiguration& changed) { changed.singleOwnerModeEnabled = enabled; });
}

void AISettingsActions::setNumber(ModelContext& context, AIConfiguration& configuration, AINumberField field,
                                  const Decimal& value, const Clock& clock) {
    context.modify(&configuration, [&](AIConfiguration& changed) {
        // The switch has no default case, so a field value outside the four listed changes no
        // number, though updatedAt below is still stamped.
        switch (field) {
        case AINumberField::monthlyBudget:
            changed.monthlyBudget = value;
            break;
        case AINumberField::monthlyRequestLimit:
            changed.monthlyRequestLimit = value.clampedInt64();
            break;
        case AINumberField::monthlyTokenLimit:
            changed.monthlyTokenLimit = value.clampedInt64();
            break;
        case AINumberField::estimatedAverageCostPerRequest:
            changed.estimatedAverageCostPerRequest = value;
            break;
        }
        // Stamped after the switch, so an edit to any of the four fields records the same kind of
        // change time.
        changed.updatedAt = clock();
    });
}

QString AISettingsActions::resetUsage(ModelContext& context, AIConfiguration& configuration,
                                      const Clock& clock) {
    context.modify(&configuration, [&](AIConfiguration& changed) {
        // The new month is derived from a clock reading, so the zeroed counters count from the
        // month that reading falls in.
        changed.currentMonthIdentifier = AIConfiguration::monthIdentifier(clock());
        changed.currentMonthRequestCount = 0;
        changed.currentMonthInputTokens = 0;
        changed.currentMonthOutputTokens = 0;
        changed.estimatedMonthCost = Decimal(0);
        changed.updatedAt = clock();
    });
    return QStringLiteral("AI usage counters reset.");
}

QString AISettingsActions::testConfiguration(ModelContext& context, AIConfiguration& configuration,
                                             const Clock& clock) {
    // The check runs before modify and reads only the local configuration. Its message is both
    // stored as the last status and returned, so the screen and the record show the same text.
    const QString outcome = AIConnectionCheck::localConfigurationCheck(configuration).message();
    context.modify(&configuration, [&](AIConfiguration& changed) {
        changed.lastConnectionStatus = outcome;
        changed.lastConnectionTestAt = clock();
        changed.updatedAt = clock();
    });
    return outcome;
}

QString AISettingsActions::disconnect(ModelContext& context, AIConfiguration& configuration,
                                      const Clock& clock) {
    context.modify(&configuration, [&](AIConfiguration& changed) {
        // Only these fields change; the budget, the limits and the usage counters are left as they
        // were.
        changed.isEnabled = false;
        changed.backendServiceURL.clear();
        changed.singleOwnerModeEnabled = false;
        changed.lastConnectionStatus = QStringLiteral("Disconnected");
        changed.lastConnectionTestAt = clock();
        changed.updatedAt = clock();
    });
    return QStringLiteral("AI connection settings cleared.");
}

QString AISettingsActions::deleteCredentials(ModelContext& context, AIConfiguration& configuration,
                                             const Clock& clock) {
    context.modify(&configuration, [&](AIConfiguration& changed) {
        // Unlike disconnect, this leaves isEnabled and the backend address as they are, so AI can
        // still be on afterwards.
        changed.singleOwnerModeEnabled = false;
        changed.lastConnectionStatus = QStringLiteral("Credential reference deleted");
        changed.lastConnectionTestAt = clock();
        changed.updatedAt = clock();
    });
    return QStringLiteral("Credential reference deleted. No API key is stored by this foundation build.");
}

} // namespace tallowmere
