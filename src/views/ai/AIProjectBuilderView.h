#pragma once

#include "viewmodels/ai/AIProjectBuilderModel.h"
#include "views/ai/BuilderOutputPanel.h"

#include <QWidget>

class QPushButton;
class QScrollArea;

namespace tallowmere {

class BuilderInputPanel;
class ModelContext;
class StatusBadge;
class StatusLine;
struct ScreenEnvironment;

// The AI project builder: paste a project and build it locally, or answer questions and build an
// editable prompt; hand the build out (copy, print, Cricut handoff, SVG export, design template) and
// save the work as an idea. Nothing is sent anywhere. The work lives in `work`, which outlives the
// screen, so that leaving the section loses nothing.
class AIProjectBuilderView : public QWidget {
    Q_OBJECT
public:
    AIProjectBuilderView(ScreenEnvironment& environment, AIProjectBuilderModel& work,
                         QWidget* parent = nullptr);

    const AIProjectBuilderModel& model() const { return m_model; }

private:
    // Where an action's result is shown: the screen's status line, and for the actions that sit far
    // from it also beside them.
    enum class ResultPlace { statusLine, besideHeaderActions, besideOutputActions };

    QWidget* makeHeaderControls();
    void refreshRecords();
    void sync();
    void build();
    // Shows the state after an action and scrolls its result into view.
    void reportResult(ResultPlace place);
    void revealActionResult();
    void runOutputAction(BuilderOutputPanel::OutputAction action);
    void createHandoff();
    void exportSVG();
    void saveTemplate();
    void saveIdea();

    ScreenEnvironment& m_environment;
    ModelContext& m_context;
    AIProjectBuilderModel& m_model;

    StatusBadge* m_configuration;
    QPushButton* m_build;
    QPushButton* m_saveIdea;
    StatusLine* m_headerResult;
    ResultPlace m_resultPlace = ResultPlace::statusLine;
    BuilderInputPanel* m_input;
    BuilderOutputPanel* m_output;
    QScrollArea* m_right;
    QScrollArea* m_page;
};

} // namespace tallowmere
