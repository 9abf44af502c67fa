#pragma once

#include <QString>

#include <vector>

namespace tallowmere {

class AIConfiguration;
class BusinessSettings;

// What the settings screen shows: the first business settings record and the first AI configuration
// (in the order the store returns them), each in its form or, while missing, as an empty state; and its
// header button, which creates the missing records with their defaults.
class SettingsScreenModel {
public:
    SettingsScreenModel(const std::vector<BusinessSettings*>& settings,
                        const std::vector<AIConfiguration*>& aiConfigurations);

    BusinessSettings* settings() const { return m_settings; }
    AIConfiguration* aiConfiguration() const { return m_aiConfiguration; }

    // "Save" once both records exist (changes are stored as they are made), "Create Defaults" before.
    QString headerButtonTitle() const;
    QString headerButtonToolTip() const;

private:
    bool hasBoth() const { return m_settings != nullptr && m_aiConfiguration != nullptr; }

    BusinessSettings* m_settings;
    AIConfiguration* m_aiConfiguration;
};

} // namespace tallowmere
