#pragma once

#include "services/SettingsActions.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tallowmere {

class BusinessSettings;
class InfoRow;

// The business settings form: the business's name and contacts, the order prefix and the measurement
// unit, the goals, labour rate and margin shown read-only, and the automatic-backups flag. Every edit
// is written into the record as it is made, exactly as typed.
class BusinessSettingsView : public QWidget {
    Q_OBJECT
public:
    BusinessSettingsView(ModelContext& context, BusinessSettings& settings, QWidget* parent = nullptr);

    BusinessSettings& settings() const { return m_settings; }
    // Shows the record's values again; a field the owner is typing in keeps its text.
    void refresh();

private:
    QWidget* businessSection();
    QWidget* defaultsSection();
    QWidget* backupsSection();
    QLineEdit* textField(BusinessTextField field);

    ModelContext& m_context;
    BusinessSettings& m_settings;
    std::vector<std::pair<BusinessTextField, QLineEdit*>> m_textFields;
    QComboBox* m_unit = nullptr;
    std::vector<InfoRow*> m_readOnlyRows;
    QCheckBox* m_automaticBackups = nullptr;
};

} // namespace tallowmere
