/*
 * Runs the templates screen: a searchable table of templates, the selected template's layers, and
 * actions on it. The screen model m_screen holds the fetched templates, the search and archive
 * settings, and the selected IDs. refresh refetches from the store. refreshTable reloads the table
 * from m_screen's listed templates and rebuilds the table's selection from those IDs. Selection
 * changes made by the user flow back into m_screen. updateActions then enables the controls and
 * fills the layers panel. Edit, favourite, archive, export and delete go through TemplateActions
 * and the export services.
 */
#include "views/templates/TemplatesView.h"

#include "core/SingleLineText.h"
#include "models/DesignTemplate.h"
#include "services/DesignExportService.h"
#include "services/TemplateActions.h"
#include "store/ModelContext.h"
#include "views/BadgeDelegate.h"
#include "views/Confirmation.h"
#include "views/ItemIdentity.h"
#include "views/ScreenEnvironment.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/TableSelection.h"
#include "views/TextExport.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusLine.h"
#include "views/shared/Typography.h"
#include "views/templates/DesignTemplateEditorView.h"
#include "views/templates/TemplateLayersPanel.h"
#include "views/templates/TemplatesTableModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallowmere {

TemplatesView::TemplatesView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_environment(environment), m_context(environment.modelContext),
      m_saveDialog(environment.desktop.saveDialog) {
    m_model = new TemplatesTableModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("templateTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setItemDelegateForColumn(TemplatesTableModel::status, new BadgeDelegate(m_table));
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);
    // Every column fits its text, and the name column alone stretches to take the remaining width.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(TemplatesTableModel::name, QHeaderView::Stretch);
    // A column sized to its texts stops at about 32 characters: a longer text is cut off there.
    m_table->horizontalHeader()->setMaximumSectionSize(32 * m_table->fontMetrics().averageCharWidth());
    m_table->setMinimumHeight(380);
    // This is connected after setModel, because setting a model gives the table a new selection
    // model.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TemplatesView::takeSelectionFromTable);

    m_detail = new TemplateLayersPanel;
    auto* listPane = new QWidget;
    auto* listLayout = new QVBoxLayout(listPane);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(16);
    listLayout->addWidget(m_table, 1);
    listLayout->addWidget(m_detail);

    m_panes = new QStackedWidget;
    // Page 0 is the empty state and page 1 is the table with its layers panel; refreshTable picks
    // between them by these indexes.
    m_panes->addWidget(new EmptyStateView(tr("No templates yet"),
                                          tr("Create a starter design here, or save reusable work from the "
                                             "Designer."),
                                          QStringLiteral("square.on.square")));
    m_panes->addWidget(listPane);

    m_status = new StatusLine;

    QVBoxLayout* layout = scrollingPageLayout(this);
    layout->addWidget(new PageHeader(
        tr("Templates"),
        tr("Manage reusable SVG-ready designs saved from the Designer or created as starter layouts."),
        headerControls()));
    layout->addWidget(m_panes, 1);
    layout->addWidget(m_status);

    // Any change to a stored template reruns refresh; the direct call fills the screen once at
    // construction.
    ScreenRefresh::watch<DesignTemplate>(this, m_context, [this] { refresh(); });
    refresh();
}

QWidget* TemplatesView::headerControls() {
    m_search = new QLineEdit;
    m_search->setPlaceholderText(tr("Search templates"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(120);
    // Search and the archive box only rebuild the table from templates already fetched; they do
    // not go back to the store.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_screen.setSearchText(text);
        refreshTable();
    });

    m_archived = new QCheckBox(tr("Archived"));
    connect(m_archived, &QCheckBox::toggled, this, [this](bool shown) {
        m_screen.setShowArchived(shown);
        refreshTable();
    });

    m_edit = new QPushButton(Symbols::icon(QStringLiteral("pencil")), tr("Edit"));
    connect(m_edit, &QPushButton::clicked, this, [this] {
        if (DesignTemplate* designTemplate = selectedTemplate())
            openEditor(designTemplate);
    });
    m_favorite = new QPushButton(Symbols::icon(QStringLiteral("star")), tr("Favorite"));
    connect(m_favorite, &QPushButton::clicked, this, &TemplatesView::toggleFavorite);

    m_actions = new QToolButton;
    m_actions->setText(tr("Actions"));
    m_actions->setIcon(Symbols::icon(QStringLiteral("ellipsis.circle")));
    m_actions->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_actions->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_actions);
    // Kept so updateActions can relabel it Restore when the selected template is archived.
    m_archiveAction = menu->addAction(tr("Archive"), this, &TemplatesView::toggleArchive);
    menu->addAction(tr("Export SVG"), this, &TemplatesView::exportSVG);
    QAction* deleteAction =
        menu->addAction(Symbols::icon(QStringLiteral("trash"), namedColor(NamedColor::red)), tr("Delete"),
                        this, &TemplatesView::confirmDelete);
    deleteAction->setObjectName(QStringLiteral("deleteTemplate"));
    m_actions->setMenu(menu);

    auto* add = new QPushButton(Symbols::icon(QStringLiteral("plus")), tr("New Template"));
    add->setDefault(true);
    connect(add, &QPushButton::clicked, this, [this] { openEditor(nullptr); });

    auto* controls = new QWidget;
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_search);
    row->addWidget(m_archived);
    row->addWidget(m_edit);
    row->addWidget(m_favorite);
    row->addWidget(m_actions);
    row->addWidget(add);
    return controls;
}

void TemplatesView::refresh() {
    m_screen.setTemplates(m_context.fetch<DesignTemplate>(
        [](const DesignTemplate* a, const DesignTemplate* b) { return a->name < b->name; }));
    refreshTable();
}

void TemplatesView::refreshTable() {
    // While the selection is rebuilt from m_screen, the table's selection signals are ignored, so
    // they are not written back into m_screen.
    m_applyingSelection = true;
    m_model->setTemplates(m_screen.listed());
    applySelectionToTable();
    m_applyingSelection = false;
    // The page is chosen from the listed templates, so a search with no match shows the empty
    // state too.
    m_panes->setCurrentIndex(m_screen.listed().empty() ? 0 : 1);
    updateActions();
}

void TemplatesView::applySelectionToTable() {
    selectRowsWithIDs(m_table, m_screen.selectedIDs());
}

void TemplatesView::takeSelectionFromTable(const QItemSelection& selected, const QItemSelection& deselected) {
    if (m_applyingSelection)
        return;
    // Only rows the table shows change; selected templates that the filters hide stay selected.
    for (const QModelIndex& index : deselected.indexes())
        m_screen.deselect(index.data(identityRole).toUuid());
    for (const QModelIndex& index : selected.indexes())
        m_screen.select(index.data(identityRole).toUuid());
    updateActions();
}

void TemplatesView::updateActions() {
    DesignTemplate* selected = selectedTemplate();
    // Each control follows whether selectedTemplate returns a record; the pointer converts to the
    // bool that setEnabled takes.
    m_edit->setEnabled(selected);
    m_favorite->setEnabled(selected);
    m_actions->setEnabled(selected);
    m_favorite->setIcon(Symbols::icon(selected && selected->isFavorite ? QStringLiteral("star.fill")
                                                                       : QStringLiteral("star")));
    m_archiveAction->setText(selected && selected->isArchived ? tr("Restore") : tr("Archive"));
    // The panel is hidden when nothing is selected. Otherwise its rows are rebuilt on every call,
    // including each table refresh.
    m_detail->setVisible(selected);
    if (selected)
        m_detail->showTemplate(*selected);
}

void TemplatesView::openEditor(DesignTemplate* designTemplate) {
    auto* editor = new DesignTemplateEditorView(m_context, m_environment.clock, designTemplate, this);
    // The sheet frees itself when closed; as a child of this view, it is also freed if the view
    // goes first.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
}

void TemplatesView::toggleFavorite() {
    DesignTemplate* selected = selectedTemplate();
    if (!selected)
        return;
    TemplateActions::toggleFavorite(m_context, *selected, m_environment.clock);
}

void TemplatesView::toggleArchive() {
    DesignTemplate* selected = selectedTemplate();
    if (!selected)
        return;
    // The archive toggle's returned message goes to the status line, while the favourite toggle
    // above shows none.
    setStatusMessage(TemplateActions::toggleArchive(m_context, *selected, m_environment.clock));
}

void TemplatesView::exportSVG() {
    DesignTemplate* selected = selectedTemplate();
    if (!selected)
        return;
    // The export uses the stored finished width, height and unit as the document size, and the SVG
    // text is written out as UTF-8 bytes.
    const DesignSize size{selected->finishedWidth, selected->finishedHeight, selected->measurementUnit()};
    const QString svg = DesignExportService::svgString(size, selected->designElements());
    const ExportResult result = exportDataDocument(this, m_saveDialog, {svg.toUtf8()}, DataContentType::svg,
                                                   templateExportFileName(*selected), tr("Export SVG"));
    // When no message comes back, the status line keeps whatever it showed before.
    if (const std::optional<QString> message = exportStatusMessage(result))
        setStatusMessage(*message);
}

void TemplatesView::confirmDelete() {
    DesignTemplate* selected = selectedTemplate();
    if (!selected)
        return;
    // Only the ID is captured. When the user confirms, the record is looked up again, and if it is
    // gone by then, nothing is deleted.
    const QUuid id = selected->id;
    confirmDestructive(this,
                       {tr("Delete this template?"),
                        titleInMessage(selected->name) + tr(" will be permanently removed."),
                        tr("Delete Template")},
                       [this, id] {
                           if (DesignTemplate* doomed = m_context.find<DesignTemplate>(id))
                               deleteTemplate(doomed);
                       });
}

void TemplatesView::deleteTemplate(DesignTemplate* designTemplate) {
    // The template is deselected first so the screen model keeps no ID of a removed record.
    m_screen.deselect(designTemplate->id);
    setStatusMessage(TemplateActions::remove(m_context, *designTemplate));
}

void TemplatesView::setStatusMessage(const QString& message) {
    m_status->showMessage(message);
}

} // namespace tallowmere
