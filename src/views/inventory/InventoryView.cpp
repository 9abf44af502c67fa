/*
 * Builds the inventory page as one scrolling page: header controls, four metric cards, the
 * material table or an empty state, a reorder watchlist and a status line. m_screen holds the
 * materials fetched from the ModelContext, the search text and the selected IDs. refresh rebuilds
 * the figures, table and watchlist from it whenever the watched materials change. Table selections
 * flow into m_screen through takeSelectionFromTable, and refreshTable writes them back under
 * m_applyingSelection. Edit, Adjust and Delete act on m_screen's selected material and open sheets
 * that delete themselves when closed.
 */
#include "views/inventory/InventoryView.h"

#include "core/MoneyText.h"
#include "core/SingleLineText.h"
#include "models/InventoryMaterial.h"
#include "services/InventoryActions.h"
#include "store/ModelContext.h"
#include "views/BadgeDelegate.h"
#include "views/Confirmation.h"
#include "views/ItemIdentity.h"
#include "views/ScreenEnvironment.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/TableSelection.h"
#include "views/inventory/InventoryMaterialEditorView.h"
#include "views/inventory/InventoryTableModel.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/Labels.h"
#include "views/shared/MetricCard.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusLine.h"
#include "views/shared/Typography.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallowmere {

InventoryView::InventoryView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_environment(environment), m_context(environment.modelContext) {
    m_search = new QLineEdit;
    m_search->setPlaceholderText(tr("Search inventory"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(200);
    // The search only refilters the table; the metric cards and the watchlist still cover every
    // material.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_screen.setSearchText(text);
        refreshTable();
    });

    m_edit = new QPushButton(Symbols::icon(QStringLiteral("pencil")), tr("Edit"));
    connect(m_edit, &QPushButton::clicked, this, [this] {
        // Edit and Delete act on the material m_screen reports as selected, and do nothing when it
        // reports none.
        if (InventoryMaterial* material = selectedMaterial()) {
            openEditor(material);
        }
    });

    m_adjust = new QToolButton;
    m_adjust->setText(tr("Adjust"));
    m_adjust->setIcon(Symbols::icon(QStringLiteral("plusminus")));
    m_adjust->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_adjust->setPopupMode(QToolButton::InstantPopup);
    auto* adjustMenu = new QMenu(m_adjust);
    // Adds one menu entry per adjustment mode, titled by the mode's raw value. Each entry opens
    // the adjustment sheet for its mode.
    for (InventoryAdjustmentMode mode :
         {InventoryAdjustmentMode::restock, InventoryAdjustmentMode::reserve, InventoryAdjustmentMode::deduct,
          InventoryAdjustmentMode::releaseReservation}) {
        adjustMenu->addAction(rawValue(mode), this, [this, mode] { openAdjustment(mode); });
    }
    m_adjust->setMenu(adjustMenu);

    m_delete =
        new QPushButton(Symbols::icon(QStringLiteral("trash"), namedColor(NamedColor::red)), tr("Delete"));
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (InventoryMaterial* material = selectedMaterial()) {
            confirmDelete(material);
        }
    });

    auto* add = new QPushButton(Symbols::icon(QStringLiteral("plus")), tr("Add Material"));
    add->setDefault(true);
    // A null material opens the editor in add mode.
    connect(add, &QPushButton::clicked, this, [this] { openEditor(nullptr); });

    auto* controls = new QWidget;
    auto* controlsLayout = new QHBoxLayout(controls);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    controlsLayout->addWidget(m_search);
    controlsLayout->addWidget(m_edit);
    controlsLayout->addWidget(m_adjust);
    controlsLayout->addWidget(m_delete);
    controlsLayout->addWidget(add);

    m_figures = new QWidget;
    auto* figuresLayout = new QHBoxLayout(m_figures);
    figuresLayout->setContentsMargins(0, 0, 0, 0);
    figuresLayout->setSpacing(12);

    m_model = new InventoryTableModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("materialTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows may be selected, and their IDs go into m_screen one by one.
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSortingEnabled(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // BadgeDelegate draws the Stock column's Low Stock or OK text.
    m_table->setItemDelegateForColumn(InventoryTableModel::stock, new BadgeDelegate(m_table));
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The name column takes the spare width, and the other columns fit their contents.
    m_table->horizontalHeader()->setSectionResizeMode(InventoryTableModel::material, QHeaderView::Stretch);
    // A column sized to its texts stops at about 32 characters: a longer text is cut off there.
    m_table->horizontalHeader()->setMaximumSectionSize(32 * m_table->fontMetrics().averageCharWidth());
    m_table->setMinimumHeight(360);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &InventoryView::takeSelectionFromTable);

    m_tablePane = new QStackedWidget;
    m_tablePane->addWidget(m_table);
    // The table pane switches to this page whenever the table has no rows, which also happens when
    // the search matches nothing.
    m_tablePane->addWidget(new EmptyStateView(
        tr("No inventory yet"),
        tr("Add vinyl, blanks, paper, packaging, and other materials to start tracking stock."),
        QStringLiteral("cabinet")));

    m_watchlist = new QFrame;
    m_watchlist->setObjectName(QStringLiteral("reorderWatchlist"));
    m_watchlist->setStyleSheet(
        QStringLiteral("#reorderWatchlist { background: rgba(128, 128, 128, 28); border-radius: 8px; }"));
    auto* watchlistLayout = new QVBoxLayout(m_watchlist);
    watchlistLayout->setContentsMargins(14, 14, 14, 14);
    watchlistLayout->setSpacing(10);
    watchlistLayout->addWidget(plainLabel(tr("Reorder Watchlist"), TextStyle::headline));
    // refreshWatchlist empties and refills this layout on every refresh.
    m_watchlistRows = new QVBoxLayout;
    m_watchlistRows->setSpacing(10);
    watchlistLayout->addLayout(m_watchlistRows);

    m_status = new StatusLine;

    // The page scrolls when the window is shorter than the table and the watchlist need.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    layout->addWidget(new PageHeader(tr("Inventory"),
                                     tr("Track blanks, materials, reserved quantities, available stock, "
                                        "costs, suppliers, and reorder points."),
                                     controls));
    layout->addWidget(m_figures);
    layout->addWidget(m_tablePane, 1);
    layout->addWidget(m_watchlist);
    layout->addWidget(m_status);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // Any change to the materials rebuilds the whole page; the direct call fills it the first
    // time.
    ScreenRefresh::watch<InventoryMaterial>(this, m_context, [this] { refresh(); });
    refresh();
}

InventoryMaterial* InventoryView::selectedMaterial() const {
    return m_screen.selectedMaterial();
}

void InventoryView::deleteMaterial(InventoryMaterial* material) {
    // The material is dropped from the selection before it is removed, so the selection never
    // names a deleted record. The remove action's text becomes the status line.
    m_screen.deselect(material->id);
    setStatusMessage(InventoryActions::remove(m_context, *material));
    updateActions();
}

void InventoryView::refresh() {
    // Materials arrive sorted by name using QString ordering, which compares UTF-16 code units and
    // is therefore case-sensitive: "Zinc" sorts before "apple".
    m_screen.setMaterials(m_context.fetch<InventoryMaterial>(
        [](const InventoryMaterial* a, const InventoryMaterial* b) { return a->name < b->name; }));
    refreshFigures();
    refreshTable();
    refreshWatchlist();
}

void InventoryView::refreshTable() {
    // While this is set, takeSelectionFromTable ignores the selection changes raised by the model
    // reset and by the reapplied selection.
    m_applyingSelection = true;
    m_model->setMaterials(m_screen.listed());
    // The reset clears the view's selection, so the saved IDs are selected again on the new rows.
    applySelectionToTable();
    m_applyingSelection = false;
    m_tablePane->setCurrentIndex(m_model->materials().empty() ? 1 : 0);
    updateActions();
}

void InventoryView::refreshFigures() {
    const InventoryFigures figures = m_screen.figures();
    QLayout* layout = m_figures->layout();
    // The old cards are deleted, and four new ones are built from the current figures.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->addWidget(new MetricCard(tr("Materials"), plainNumberText(figures.materials),
                                     QStringLiteral("cabinet"), namedColor(NamedColor::blue)));
    layout->addWidget(new MetricCard(tr("Low Stock"), plainNumberText(figures.lowStock),
                                     QStringLiteral("exclamationmark.triangle"),
                                     namedColor(NamedColor::orange)));
    layout->addWidget(new MetricCard(tr("Inventory Value"), currencyString(figures.inventoryValue),
                                     QStringLiteral("dollarsign.circle"), namedColor(NamedColor::green)));
    layout->addWidget(new MetricCard(tr("Reserved Units"), numberText(figures.reservedUnits),
                                     QStringLiteral("lock"), namedColor(NamedColor::indigo)));
}

void InventoryView::refreshWatchlist() {
    while (QLayoutItem* item = m_watchlistRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Each row shows the name, the available quantity against the reorder point, the supplier or
    // "No supplier", and the reorder quantity to buy.
    const std::vector<InventoryMaterial*> shown = m_screen.watchlist();
    // The frame is hidden when nothing is on the watchlist.
    m_watchlist->setVisible(!shown.empty());
    for (const InventoryMaterial* listed : shown) {
        const InventoryMaterial& material = *listed;
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);

        auto* lines = new QVBoxLayout;
        lines->setSpacing(3);
        auto* name = new ElidedLabel(material.name, TextStyle::callout);
        QFont medium = name->font();
        medium.setWeight(QFont::Medium);
        name->setFont(medium);
        lines->addWidget(name);
        QLabel* levels = plainLabel(numberText(material.quantityAvailable()) + tr(" available, reorder at ") +
                                        numberText(material.reorderPoint),
                                    TextStyle::callout);
        applySecondaryStyle(levels);
        lines->addWidget(levels);
        rowLayout->addLayout(lines, 1);

        rowLayout->addWidget(new ElidedLabel(
            material.supplier.isEmpty() ? tr("No supplier") : material.supplier, TextStyle::callout));
        QLabel* buy = plainLabel(tr("Buy ") + numberText(material.reorderQuantity), TextStyle::callout);
        buy->setFont(medium);
        rowLayout->addWidget(buy);
        m_watchlistRows->addWidget(row);
    }
}

void InventoryView::applySelectionToTable() {
    selectRowsWithIDs(m_table, m_screen.selectedIDs());
}

void InventoryView::takeSelectionFromTable(const QItemSelection& selected, const QItemSelection& deselected) {
    if (m_applyingSelection) {
        return;
    }
    // Only rows the table shows change; selected materials that the search hides stay selected.
    for (const QModelIndex& index : deselected.indexes()) {
        // indexes() lists every cell of a row, so each id is passed once per column, nine times in
        // all. Deselections are applied before selections.
        m_screen.deselect(index.data(identityRole).toUuid());
    }
    for (const QModelIndex& index : selected.indexes()) {
        m_screen.select(index.data(identityRole).toUuid());
    }
    updateActions();
}

void InventoryView::updateActions() {
    // The buttons are enabled only while m_screen reports a selected material.
    const bool hasSelection = selectedMaterial() != nullptr;
    m_edit->setEnabled(hasSelection);
    m_adjust->setEnabled(hasSelection);
    m_delete->setEnabled(hasSelection);
}

void InventoryView::openEditor(InventoryMaterial* material) {
    auto* editor = new InventoryMaterialEditorView(m_context, material, this);
    // The editor deletes itself when closed, so nothing here holds on to it.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
}

void InventoryView::openAdjustment(InventoryAdjustmentMode mode) {
    InventoryMaterial* material = selectedMaterial();
    if (!material) {
        return;
    }
    // The sheet's completion message is shown in this page's status line.
    auto* sheet = new InventoryAdjustmentView(
        m_context, m_environment.clock, material, mode,
        [this](const QString& message) { setStatusMessage(message); }, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

void InventoryView::confirmDelete(InventoryMaterial* material) {
    // Only the id is kept for the confirmation. The material is looked up again when the owner
    // confirms, and nothing happens if it is gone by then.
    const QUuid id = material->id;
    confirmDestructive(this,
                       {tr("Delete this material?"),
                        titleInMessage(material->name) + tr(" will be permanently removed from inventory."),
                        tr("Delete Material")},
                       [this, id] {
                           if (InventoryMaterial* doomed = m_context.find<InventoryMaterial>(id)) {
                               deleteMaterial(doomed);
                           }
                       });
}

void InventoryView::setStatusMessage(const QString& message) {
    m_status->showMessage(message);
}

} // namespace tallowmere
