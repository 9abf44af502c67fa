#pragma once

#include "viewmodels/library/TemplateDetailTexts.h"

#include <QUuid>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QTabBar;

namespace tallowmere {

class CraftTemplate;
class DuplicateReviewFlag;
class FittingGridLayout;
class TemplateMasterRecord;
struct ScreenEnvironment;

// The library's detail pane: the shown master's header with its favourite button, the template
// actions, the eleven tabs and the picked tab's body, or the master's summary and the protected notice
// while it has no detailed template. Showing another master or template starts the pane afresh: the
// Overview tab, the material cost of the new template and no pricing message.
class TemplateDetailView : public QWidget {
    Q_OBJECT
public:
    explicit TemplateDetailView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    // Called whenever the shown master or the records change.
    void showMaster(TemplateMasterRecord* master, CraftTemplate* detailed,
                    std::vector<DuplicateReviewFlag*> flags);

    TemplateDetailTab selectedTab() const { return m_tab; }
    void selectTab(TemplateDetailTab tab);
    const QString& materialCostText() const { return m_costText; }
    const QString& pricingMessage() const { return m_pricingMessage; }

signals:
    void createDetailRequested();
    void customizeRequested(CraftTemplate* detailed);
    void exportJSONRequested(CraftTemplate* detailed);
    void exportPacketRequested(CraftTemplate* detailed);
    void sendToIdeasRequested(CraftTemplate* detailed);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitTop();
    void resetFor(const CraftTemplate* detailed);
    void showHeader();
    void showActions();
    void showContent();
    QWidget* detailedContent(const CraftTemplate& detailed);
    void recalculate();
    void copy(const QString& text);

    ScreenEnvironment& m_environment;
    TemplateMasterRecord* m_master = nullptr;
    CraftTemplate* m_detailed = nullptr;
    std::vector<DuplicateReviewFlag*> m_flags;
    QUuid m_masterID;
    QUuid m_detailedID;

    TemplateDetailTab m_tab = TemplateDetailTab::overview;
    QString m_costText;
    QString m_pricingMessage;
    QString m_costProblem;

    QLabel* m_title;
    QLabel* m_categoryLine;
    QPushButton* m_favorite;
    FittingGridLayout* m_actions;
    QTabBar* m_tabs;
    // The header, the actions and the tabs, above the tab's body.
    QWidget* m_top;
    QScrollArea* m_scroll;
};

} // namespace tallowmere
