#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace tallowmere {

class AIProjectBuilderModel;
class CardGridView;
class ConceptListModel;
class LayerCardModel;
class LongTextEdit;
class StatusBadge;
class StatusLine;

// The builder's output column: the prompt workspace, or once a build exists the built project with its
// five output tabs and six output actions; below either, the open questions and the concept seeds.
class BuilderOutputPanel : public QWidget {
    Q_OBJECT
public:
    enum OutputAction { copy, printTab, printPacket, handoff, exportSVG, saveTemplate };

    BuilderOutputPanel(AIProjectBuilderModel& model, QWidget* parent = nullptr);

    void sync();
    // Whether the status line is shown again below the output actions, where the owner is looking
    // after using one of them.
    void setActionResultShown(bool shown) { m_actionResultShown = shown; }
    QWidget* actionResult() const;

signals:
    void edited();
    void copyPromptRequested();
    void outputActionRequested(OutputAction action);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeWorkspace();
    QWidget* makeBuiltPanel();
    QWidget* makeActions();
    QWidget* makeQuestions();
    QWidget* makeSeeds();
    void showTab();
    void layOutActions();

    AIProjectBuilderModel& m_model;
    bool m_syncing = false;
    int m_shownBuild = -1;

    QStackedWidget* m_main;
    QStackedWidget* m_workspaceContent;
    LongTextEdit* m_prompt;
    QLabel* m_buildTitle;
    QLabel* m_buildSize;
    StatusBadge* m_layerCount;
    StatusBadge* m_panelCount;
    QTabBar* m_tabs;
    QStackedWidget* m_tabContent;
    LongTextEdit* m_outputText;
    LayerCardModel* m_layers;
    CardGridView* m_layerCards;
    QGridLayout* m_actionGrid;
    std::vector<QPushButton*> m_actions;
    int m_actionColumns = 0;
    StatusLine* m_actionResult;
    bool m_actionResultShown = false;
    QWidget* m_questions;
    QListWidget* m_questionList;
    QWidget* m_seeds;
    ConceptListModel* m_seedModel;
};

} // namespace tallowmere
