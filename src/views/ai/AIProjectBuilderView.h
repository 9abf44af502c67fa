#pragma once

#include "viewmodels/ai/AIProjectBuilderModel.h"
#include "views/ai/BuilderOutputPanel.h"

#include <QWidget>

class QPushButton;

namespace tallowmere {

class BuilderInputPanel;
class ModelContext;
class StatusBadge;
struct ScreenEnvironment;

// The AI project builder: paste a project and build it locally, or answer questions and build an
// editable prompt; hand the build out (copy, print, Cricut handoff, SVG export, design template) and
// save the work as an idea. Nothing is sent anywhere.
class AIProjectBuilderView : public QWidget {
    Q_OBJECT
public:
    explicit AIProjectBuilderView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    const AIProjectBuilderModel& model() const { return m_model; }

private:
    QWidget* makeHeaderControls();
    void refreshRecords();
    void sync();
    void runOutputAction(BuilderOutputPanel::OutputAction action);
    void createHandoff();
    void exportSVG();
    void saveTemplate();
    void saveIdea();

    ScreenEnvironment& m_environment;
    ModelContext& m_context;
    AIProjectBuilderModel m_model;

    StatusBadge* m_configuration;
    QPushButton* m_build;
    QPushButton* m_saveIdea;
    BuilderInputPanel* m_input;
    BuilderOutputPanel* m_output;
};

} // namespace tallowmere
