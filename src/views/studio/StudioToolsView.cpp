/*
 * Assembles the studio tools page on a scrolling layout: a header with two buttons, a row of
 * metric cards and a grid of four panels, all fed from one StudioToolsScreenModel. refresh fetches
 * every watched record type into the model and redraws the cards and figures; it runs again
 * whenever ScreenRefresh reports a change to one of those types. Each action hands its result to
 * the model and then shows the model's status message under the maintenance buttons.
 */
#include "views/studio/StudioToolsView.h"

#include "models/AIProjectModels.h"
#include "models/Customer.h"
#include "models/DesignTemplate.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"
#include "models/ProofRecord.h"
#include "models/library/CraftTemplate.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "models/library/TemplateLibraryRecords.h"
#include "services/StudioBackupService.h"
#include "services/StudioToolsActions.h"
#include "views/ScreenEnvironment.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/TextExport.h"
#include "views/shared/MetricCard.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusLine.h"
#include "views/studio/StudioToolsPanels.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tallowmere {

StudioToolsView::StudioToolsView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_context(environment.modelContext), m_saveDialog(environment.desktop.saveDialog),
      m_clock(environment.clock), m_cards(new QHBoxLayout), m_status(new StatusLine) {
    m_cards->setSpacing(12);
    QVBoxLayout* page = scrollingPageLayout(this);
    page->addWidget(header());
    page->addLayout(m_cards);
    page->addWidget(panels());
    page->addStretch(1);

    // The eleven watched types are exactly the ones refresh fetches.
    ScreenRefresh::watch<Customer, Product, CustomerOrder, InventoryMaterial, DesignTemplate, AIProjectIdea,
                         TemplateMasterRecord, CraftTemplate, TemplateGenerationJob, DuplicateReviewFlag,
                         ProofRecord>(this, m_context, [this] { refresh(); });
    // First fill, made after panels() has created m_health and m_snapshot, which refresh writes
    // to.
    refresh();
}

QWidget* StudioToolsView::header() {
    auto* starterData = new QPushButton(Symbols::icon(QStringLiteral("wand.and.stars")), tr("Starter Data"));
    auto* backup = new QPushButton(Symbols::icon(QStringLiteral("externaldrive")), tr("Backup JSON"));
    backup->setDefault(true);
    // The header buttons run the same slots as the maintenance panel's starter-data and export
    // buttons.
    connect(starterData, &QPushButton::clicked, this, &StudioToolsView::insertStarterData);
    connect(backup, &QPushButton::clicked, this, &StudioToolsView::exportBackup);
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(starterData);
    row->addWidget(backup);
    return new PageHeader(tr("Studio Tools"),
                          tr("Prepare, verify, back up, and maintain the local craft business workspace."),
                          buttons);
}

QWidget* StudioToolsView::panels() {
    auto* maintenance = new MaintenancePanel;
    // m_status goes at the end of the maintenance panel, under its buttons.
    maintenance->add(m_status);
    connect(maintenance->insertStarterData, &QPushButton::clicked, this, &StudioToolsView::insertStarterData);
    connect(maintenance->seedLibrary, &QPushButton::clicked, this, &StudioToolsView::seedTemplateLibrary);
    connect(maintenance->exportBackup, &QPushButton::clicked, this, &StudioToolsView::exportBackup);
    m_health = new LibraryHealthPanel;
    m_snapshot = new DataSnapshotPanel;

    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(maintenance, 0, 0);
    layout->addWidget(m_health, 0, 1);
    // The release rows are read once, before the first refresh; refresh never rebuilds this panel.
    layout->addWidget(new ReleasePanel(m_model.releaseRows()), 1, 0);
    layout->addWidget(m_snapshot, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return grid;
}

void StudioToolsView::refresh() {
    m_model.setRecords({m_context.fetch<Customer>(), m_context.fetch<Product>(),
                        m_context.fetch<CustomerOrder>(), m_context.fetch<InventoryMaterial>(),
                        m_context.fetch<DesignTemplate>(), m_context.fetch<AIProjectIdea>(),
                        m_context.fetch<TemplateMasterRecord>(), m_context.fetch<CraftTemplate>(),
                        m_context.fetch<TemplateGenerationJob>(), m_context.fetch<DuplicateReviewFlag>(),
                        m_context.fetch<ProofRecord>()});
    showCards();
    m_health->showFigures(m_model);
    m_snapshot->showFigures(m_model);
}

void StudioToolsView::showCards() {
    // Every card is deleted and made anew, so the row matches the model's current card list.
    while (QLayoutItem* item = m_cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const StudioCard& card : m_model.cards())
        m_cards->addWidget(new MetricCard(card.title, card.value, card.symbol, studioTintColor(card.tint)),
                           1);
}

void StudioToolsView::insertStarterData() {
    m_model.actionFinished(StudioToolsActions::insertStarterData(m_context, m_clock));
    showStatus();
}

void StudioToolsView::seedTemplateLibrary() {
    m_model.actionFinished(StudioToolsActions::seedTemplateLibrary(m_context));
    showStatus();
}

void StudioToolsView::exportBackup() {
    // The JSON is built from the model's records before the save dialog opens, and the file name
    // comes from the clock's current time.
    const QString json = StudioBackupService::backupJSON(m_model.backupRecords(), m_clock);
    const ExportResult result =
        exportTextDocument(this, m_saveDialog, {json}, TextContentType::json,
                           StudioToolsScreenModel::backupFileName(m_clock()), tr("Export Backup"));
    // A cancelled save leaves both the model and the status line untouched; a saved or failed
    // export records its outcome in the model before the status is shown.
    switch (result.outcome) {
    case ExportOutcome::saved:
        m_model.backupSaved(result.path);
        break;
    case ExportOutcome::failed:
        m_model.backupFailed(result.failure);
        break;
    case ExportOutcome::cancelled:
        return;
    }
    showStatus();
}

// The outcome shows under the maintenance buttons and is scrolled into view once the page has made
// room for it, so it is seen whichever button was pressed.
void StudioToolsView::showStatus() {
    m_status->showMessage(m_model.statusMessage());
    // Deferred by one event-loop turn so the page can lay out the newly shown line first; the
    // deferred step looks only for a scroll area among the view's direct children.
    QTimer::singleShot(0, this, [this] {
        if (auto* page = findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
            page->ensureWidgetVisible(m_status);
    });
}

} // namespace tallowmere
