#pragma once

#include "core/Calendar.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tallowmere {

class AIConfiguration;
class AINumberLineEdit;
class InfoRow;
class ModelContext;
class StatusLine;

// The AI settings form: whether AI is on, the connection mode, model and backend address, the monthly
// budget and limits with the month's usage, the last connection status and the four actions (reset
// usage, test the configuration locally, disconnect, delete credentials), whose outcome shows in the
// form's own status line. Nothing here contacts a server or stores a key.
class AISettingsView : public QWidget {
    Q_OBJECT
public:
    AISettingsView(ModelContext& context, AIConfiguration& configuration, Clock clock,
                   QWidget* parent = nullptr);

    AIConfiguration& configuration() const { return m_configuration; }
    // Shows the record's values again; a field the owner is typing in keeps its text.
    void refresh();

private:
    QWidget* builderSection();
    QWidget* budgetSection();
    QWidget* connectionSection();
    QWidget* privacySection();
    void runAction(QString (*action)(ModelContext&, AIConfiguration&, const Clock&));

    ModelContext& m_context;
    AIConfiguration& m_configuration;
    const Clock m_clock;

    QCheckBox* m_enabled = nullptr;
    QComboBox* m_mode = nullptr;
    QComboBox* m_model = nullptr;
    QLineEdit* m_backendURL = nullptr;
    QCheckBox* m_singleOwner = nullptr;
    std::vector<AINumberLineEdit*> m_numbers;
    std::vector<InfoRow*> m_usageRows;
    InfoRow* m_lastStatus = nullptr;
    InfoRow* m_lastTested = nullptr;
    StatusLine* m_status = nullptr;
};

} // namespace tallowmere
