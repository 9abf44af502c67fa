/*
 * Picks the first stored business settings and AI configuration, or null when either list is
 * empty, and derives the header button's title and tooltip from hasBoth().
 */
#include "viewmodels/settings/SettingsScreenModel.h"

namespace tallowmere {

SettingsScreenModel::SettingsScreenModel(const std::vector<BusinessSettings*>& settings,
                                         const std::vector<AIConfiguration*>& aiConfigurations)
    : m_settings(settings.empty() ? nullptr : settings.front()),
      m_aiConfiguration(aiConfigurations.empty() ? nullptr : aiConfigurations.front()) {}

QString SettingsScreenModel::headerButtonTitle() const {
    // The title and the tooltip switch on the same hasBoth() test, so they always agree.
    return hasBoth() ? QStringLiteral("Save") : QStringLiteral("Create Defaults");
}

QString SettingsScreenModel::headerButtonToolTip() const {
    return hasBoth() ? QStringLiteral("Settings changes are saved automatically as you make them.")
                     : QStringLiteral("Create default local settings.");
}

} // namespace tallowmere
