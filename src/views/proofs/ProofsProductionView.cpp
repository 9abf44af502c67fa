/*
 * Builds the proofs and production screen: a queue card of orders beside a stacked detail area
 * holding the proof and production panels, under a header with search, a completed-orders toggle
 * and a New Proof button, over a status line. The screen model holds the orders, proof records,
 * filters and selected order; each control writes into it and then calls showQueue, which refills
 * the queue's list model, restores the list selection and, through showSelection, refreshes the
 * panels. Panel actions look up the selected order when their signal arrives and pass it to
 * ProofActions or OrderActions, whose messages go to the status line.
 */
#include "views/proofs/ProofsProductionView.h"

#include "core/MoneyText.h"
#include "models/Customer.h"
#include "services/OrderActions.h"
#include "store/ModelContext.h"
#include "views/ScreenEnvironment.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/TextExport.h"
#include "views/proofs/OrderQueueListModel.h"
#include "views/proofs/OrderQueueRowDelegate.h"
#include "views/proofs/ProductionPanel.h"
#include "views/proofs/ProofPanel.h"
#include "views/proofs/ProofsPanelPieces.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/PageLayout.h"
#include "views/shared/PaneSplit.h"
#include "views/shared/StatusLine.h"
#include "views/shared/Typography.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Page indexes of m_queueContent and m_detail; they hold only because orderQueue adds the empty
// state before the list (0, 1) and detailPages adds the panels before the empty state (0, 1).
enum QueuePage { nothingWaitingPage, queueListPage };
enum DetailPage { panelsPage, noOrderPage };

} // namespace

ProofsProductionView::ProofsProductionView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_context(environment.modelContext), m_saveDialog(environment.desktop.saveDialog),
      m_clock(environment.clock) {
    m_statusLine = new StatusLine;

    // The split gets its extra width in the detail pane (stretch 1) and starts at 320 and 900; the
    // detail pane's second argument is the least width the two panel columns report.
    auto* split = new PaneSplit;
    split->addPane(orderQueue(), 270);
    // panelColumns runs before detailPages because the stacked detail area takes the columns as
    // its first page.
    PaneSplit* panels = panelColumns();
    split->addPane(detailPages(panels), panels->leastWidth());
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({320, 900});

    QVBoxLayout* layout = scrollingPageLayout(this);
    layout->addWidget(header());
    layout->addWidget(sidewaysScroll(split), 1);
    layout->addWidget(m_statusLine);

    // Any change to orders, line items, reservations, customers or proof records refetches both
    // queries and redraws the queue.
    ScreenRefresh::watch<CustomerOrder, OrderLineItem, InventoryReservation, Customer, ProofRecord>(
        this, m_context, [this] { reloadQueries(); });
    // Runs only after header, orderQueue and panelColumns have built their widgets, since
    // showQueue and showSelection write to the count label, list, New Proof button, detail stack
    // and both panels.
    reloadQueries();
}

QWidget* ProofsProductionView::header() {
    m_showCompleted = new QCheckBox(tr("Completed"));
    // Toggling changes the model's filter, then showQueue updates the count, the list and which
    // page shows.
    connect(m_showCompleted, &QCheckBox::toggled, this, [this](bool show) {
        m_model.setShowCompletedOrders(show);
        showQueue();
    });
    m_newProof = new QPushButton(Symbols::icon(QStringLiteral("doc.badge.plus")), tr("New Proof"));
    m_newProof->setDefault(true);
    // With no order selected the click does nothing; showSelection also keeps the button disabled
    // then.
    connect(m_newProof, &QPushButton::clicked, this, [this] {
        if (CustomerOrder* order = m_model.selectedOrder()) {
            createProof(*order);
        }
    });
    auto* actions = new QWidget;
    auto* actionsLayout = new QHBoxLayout(actions);
    actionsLayout->setContentsMargins(0, 0, 0, 0);
    actionsLayout->addWidget(m_showCompleted);
    actionsLayout->addWidget(m_newProof);

    m_search = new QLineEdit;
    m_search->setPlaceholderText(tr("Search order, customer, product, or status"));
    m_search->setClearButtonEnabled(true);
    // Each keystroke refilters through the model and redraws the queue, the same path as the
    // completed toggle.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model.setSearchText(text);
        showQueue();
    });

    auto* header = new QWidget;
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(
        new PageHeader(tr("Proofs & Production"),
                       tr("Generate customer proof messages, record approvals, export production "
                          "sheets, and move orders through making."),
                       actions));
    layout->addWidget(m_search);
    return header;
}

QWidget* ProofsProductionView::orderQueue() {
    m_queueCount = plainLabel(QString(), TextStyle::body);
    m_queueCount->setObjectName(QStringLiteral("queueCount"));
    applySecondaryStyle(m_queueCount);
    auto* heading = new QHBoxLayout;
    heading->addWidget(plainLabel(tr("Queue"), TextStyle::headline));
    heading->addStretch(1);
    heading->addWidget(m_queueCount);

    // The list model is owned by this view; the list view itself only gets a parent once the stack
    // and card take it.
    m_queueModel = new OrderQueueListModel(this);
    m_queue = new QListView;
    m_queue->setObjectName(QStringLiteral("orderQueue"));
    m_queue->setModel(m_queueModel);
    m_queue->setItemDelegate(new OrderQueueRowDelegate(m_queue));
    m_queue->setSelectionMode(QAbstractItemView::SingleSelection);
    m_queue->setFrameShape(QFrame::NoFrame);
    m_queue->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_queue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A row's height depends on the width: a long status goes under the order number when narrow.
    m_queue->setResizeMode(QListView::Adjust);
    // The list never gets narrower than the narrowest row the delegate can lay out.
    m_queue->setMinimumWidth(OrderQueueRowDelegate::leastRowWidth());
    m_queue->viewport()->setAutoFillBackground(false);
    // Programmatic selection from showQueue also emits this signal; m_updatingSelection makes the
    // slot ignore those.
    connect(m_queue->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProofsProductionView::takeSelectionFromQueue);

    // The empty state is added first and the list second, matching nothingWaitingPage and
    // queueListPage.
    m_queueContent = new QStackedWidget;
    m_queueContent->addWidget(new EmptyStateView(
        tr("Nothing waiting"), tr("Active orders will appear here by due date."), QStringLiteral("tray")));
    m_queueContent->addWidget(m_queue);

    auto* queue = new PanelCard(10);
    queue->column()->setContentsMargins(12, 12, 12, 12);
    queue->column()->addLayout(heading);
    queue->column()->addWidget(m_queueContent, 1);
    // The queue card stops growing at 380 so extra width goes to the detail pane.
    queue->setMaximumWidth(380);
    return queue;
}

// The proof panel and the production panel side by side.
PaneSplit* ProofsProductionView::panelColumns() {
    // Every request lambda below reads the selected order at the moment the signal arrives and
    // drops the request when none is selected.
    m_proofPanel = new ProofPanel(m_service.approvalTerms);
    connect(m_proofPanel, &ProofPanel::createRequested, this, [this] {
        if (CustomerOrder* order = m_model.selectedOrder()) {
            createProof(*order);
        }
    });
    connect(m_proofPanel, &ProofPanel::markRequested, this, [this](ProofMark how) {
        if (CustomerOrder* order = m_model.selectedOrder()) {
            mark(how, *order);
        }
    });
    // Edits carry the proof's ID rather than the order, so editProof finds the record itself.
    connect(m_proofPanel, &ProofPanel::textEdited, this, &ProofsProductionView::editProof);

    m_productionPanel = new ProductionPanel;
    connect(m_productionPanel, &ProductionPanel::advanceRequested, this, [this] {
        if (CustomerOrder* order = m_model.selectedOrder()) {
            advance(*order);
        }
    });
    connect(m_productionPanel, &ProductionPanel::exportProofRequested, this, [this] {
        if (const CustomerOrder* order = m_model.selectedOrder()) {
            exportProof(*order);
        }
    });
    connect(m_productionPanel, &ProductionPanel::exportSheetRequested, this, [this] {
        if (const CustomerOrder* order = m_model.selectedOrder()) {
            exportProductionSheet(*order);
        }
    });

    auto* columns = new PaneSplit;
    columns->addPane(columnScroll(m_proofPanel, 0), 380);
    columns->addPane(columnScroll(m_productionPanel, 0), 420);
    // The two columns start at 480 and 420 wide; their least widths also set the detail pane's
    // least width in the constructor.
    columns->setSizes({480, 420});
    return columns;
}

// The panels of the selected order, or the empty state while no order is selected.
QWidget* ProofsProductionView::detailPages(QWidget* panels) {
    // Panels go in first and the empty state second, matching panelsPage and noOrderPage.
    m_detail = new QStackedWidget;
    m_detail->addWidget(panels);
    m_detail->addWidget(new EmptyStateView(
        tr("No production orders"), tr("Create an order, then return here to manage proofs and production."),
        QStringLiteral("checklist")));
    return m_detail;
}

void ProofsProductionView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each time the screen appears, the first queued order is selected unless one already is, and
    // showQueue then pushes that choice into the list and panels.
    m_model.selectFirstQueuedUnlessSelected();
    showQueue();
}

QString ProofsProductionView::statusMessage() const {
    return m_statusLine->text();
}

void ProofsProductionView::reloadQueries() {
    // Orders come earliest due first; proof records newest first, so a proof generated later sorts
    // ahead of one generated earlier.
    m_model.setOrders(m_context.fetch<CustomerOrder>(
        [](const CustomerOrder* a, const CustomerOrder* b) { return a->dueDate < b->dueDate; }));
    m_model.setProofRecords(m_context.fetch<ProofRecord>(
        [](const ProofRecord* a, const ProofRecord* b) { return a->generatedAt > b->generatedAt; }));
    showQueue();
}

void ProofsProductionView::showQueue() {
    const std::vector<CustomerOrder*>& visible = m_model.visibleOrders();
    // The count is of the visible orders after search and the completed filter, not of all fetched
    // orders.
    m_queueCount->setText(plainNumberText(visible.size()));
    m_queueContent->setCurrentIndex(visible.empty() ? nothingWaitingPage : queueListPage);
    // The flag spans the reset and the select or clear calls, whose selectionChanged signals would
    // otherwise run takeSelectionFromQueue and select again mid-update.
    m_updatingSelection = true;
    m_queueModel->setRecords(visible);
    // Row is -1 when the model has no selected ID or the selected order is not among the visible
    // rows, for example when the search hides it; the list then shows no selection, while
    // showSelection still follows whatever the model reports as selected.
    const int row = m_model.selectedOrderID() ? m_queueModel->rowOf(*m_model.selectedOrderID()) : -1;
    if (row >= 0) {
        m_queue->selectionModel()->select(m_queueModel->index(row), QItemSelectionModel::ClearAndSelect);
    } else {
        m_queue->selectionModel()->clearSelection();
    }
    m_updatingSelection = false;
    showSelection();
}

void ProofsProductionView::showSelection() {
    CustomerOrder* order = m_model.selectedOrder();
    // New Proof is enabled only while the model has a selected order.
    m_newProof->setEnabled(order);
    m_detail->setCurrentIndex(order ? panelsPage : noOrderPage);
    // With no order the panels are left as they were; the empty page covers them.
    if (order) {
        m_proofPanel->showOrder(*order, m_model.proofsForOrder(*order));
        m_productionPanel->showOrder(*order);
    }
}

void ProofsProductionView::takeSelectionFromQueue() {
    // Set while showQueue sets the selection itself, so the model is not written back from its own
    // state.
    if (m_updatingSelection) {
        return;
    }
    const QModelIndexList rows = m_queue->selectionModel()->selectedRows();
    // An empty selection leaves the model's selected order unchanged; with single selection the
    // first row is the only one.
    if (!rows.isEmpty()) {
        m_model.select(m_queueModel->recordAt(rows.first().row())->id);
        showSelection();
    }
}

// Selects the order the proof was made for, which may differ from the current selection when
// called from outside, then redraws the queue so the new proof shows in the panels.
void ProofsProductionView::createProof(CustomerOrder& order) {
    const ProofActions::Created created =
        ProofActions::createProof(m_context, m_service, order, m_model.proofRecords(), m_clock);
    m_model.select(order.id);
    setStatusMessage(created.message);
    showQueue();
}

void ProofsProductionView::mark(ProofMark how, CustomerOrder& order) {
    // The status line changes only when ProofActions returns a message.
    if (const std::optional<QString> message =
            ProofActions::mark(m_context, how, order, m_model.proofRecords(), m_clock)) {
        setStatusMessage(*message);
    }
}

void ProofsProductionView::editProof(const QUuid& proofID, ProofText field, const QString& text) {
    // An ID with no matching proof record is ignored.
    if (ProofRecord* proof = m_context.find<ProofRecord>(proofID)) {
        ProofActions::editText(m_context, field, text, *proof, m_clock);
    }
}

void ProofsProductionView::advance(CustomerOrder& order) {
    // OrderActions::advance always returns a message, and it is always shown.
    setStatusMessage(OrderActions::advance(m_context, order));
}

void ProofsProductionView::exportProof(const CustomerOrder& order) {
    // The record to export comes back by value from ProofActions; its text and file name are both
    // derived from that same record.
    const ProofRecord proof = ProofActions::proofToExport(m_service, order, m_model.proofRecords(), m_clock);
    exportText(ProofProductionService::proofText(proof), ProofProductionService::proofFileName(proof));
}

void ProofsProductionView::exportProductionSheet(const CustomerOrder& order) {
    exportText(ProofProductionService::productionSheet(order),
               ProofProductionService::productionSheetFileName(order));
}

void ProofsProductionView::exportText(const QString& text, const QString& fileName) {
    const ExportResult result =
        exportTextDocument(this, m_saveDialog, {text}, TextContentType::plainText, fileName);
    // A status message is shown only when exportStatusMessage gives one for the result.
    if (const std::optional<QString> message = exportStatusMessage(result))
        setStatusMessage(*message);
}

void ProofsProductionView::setStatusMessage(const QString& message) {
    m_statusLine->showMessage(message);
}

} // namespace tallowmere
