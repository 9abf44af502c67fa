#pragma once

#include "core/Calendar.h"

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace tallowmere {

class AIConfiguration;
class AISettingsView;
class BusinessSettings;
class BusinessSettingsView;
class ModelContext;
struct ScreenEnvironment;

// Settings: the business settings form and the AI settings form over the first record of each type,
// each an empty state until the header button creates the missing records with their defaults. Once
// both exist the button reads "Save"; every change is stored as it is made.
class SettingsView : public QWidget {
    Q_OBJECT
public:
    explicit SettingsView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    void createDefaults();

private:
    void refresh();
    void showBusinessBlock(BusinessSettings* settings);
    void showAIBlock(AIConfiguration* configuration);
    void replaceBlock(QWidget*& block, QWidget* replacement);

    ModelContext& m_context;
    const Clock m_clock;
    QPushButton* m_headerButton;
    QVBoxLayout* m_blocks;
    QWidget* m_businessBlock = nullptr;
    QWidget* m_aiBlock = nullptr;
    BusinessSettingsView* m_businessForm = nullptr;
    AISettingsView* m_aiForm = nullptr;
};

} // namespace tallowmere
