#pragma once

#include "core/Calendar.h"
#include "services/ProofActions.h"
#include "services/ProofProductionService.h"
#include "viewmodels/proofs/ProofsProductionScreenModel.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

namespace tallowmere {

class ModelContext;
class OrderQueueListModel;
class PaneSplit;
class ProductionPanel;
class ProofPanel;
class SaveDialog;
class StatusLine;
struct ScreenEnvironment;

// Customer Proofs: the queue of orders in work and, for the selected one, its proofs with the
// approval actions beside its production sheet with the status advance, the quality checklist and
// the text exports. Every action reports in the status line under the panels.
class ProofsProductionView : public QWidget {
    Q_OBJECT
public:
    explicit ProofsProductionView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    const ProofsProductionScreenModel& model() const { return m_model; }
    QString statusMessage() const;

    void createProof(CustomerOrder& order);
    void mark(ProofMark how, CustomerOrder& order);
    void editProof(const QUuid& proofID, ProofText field, const QString& text);
    void advance(CustomerOrder& order);
    void exportProof(const CustomerOrder& order);
    void exportProductionSheet(const CustomerOrder& order);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* header();
    QWidget* orderQueue();
    PaneSplit* panelColumns();
    QWidget* detailPages(QWidget* panels);
    void reloadQueries();
    void showQueue();
    void showSelection();
    void takeSelectionFromQueue();
    void exportText(const QString& text, const QString& fileName);
    void setStatusMessage(const QString& message);

    ModelContext& m_context;
    SaveDialog& m_saveDialog;
    const Clock m_clock;
    const ProofProductionService m_service;
    ProofsProductionScreenModel m_model;
    bool m_updatingSelection = false;

    QCheckBox* m_showCompleted;
    QPushButton* m_newProof;
    QLineEdit* m_search;
    QLabel* m_queueCount;
    QStackedWidget* m_queueContent;
    QListView* m_queue;
    OrderQueueListModel* m_queueModel;
    QStackedWidget* m_detail;
    ProofPanel* m_proofPanel;
    ProductionPanel* m_productionPanel;
    StatusLine* m_statusLine;
};

} // namespace tallowmere
