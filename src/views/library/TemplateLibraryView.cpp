/*
 * Builds the Template Library screen from three panes: a sidebar of filters and admin panels, the
 * list of masters as a grid or a list, and a detail pane. All of them read one
 * TemplateLibraryState. reloadRecords fetches records into that state, refreshes the badges and
 * panels, then calls showMasters and showDetail. Every filter change calls showMasters, which
 * resets the list model, picks the visible page and mirrors the selected master into the list.
 * showDetail rebuilds the detail view only when the shown master or detailed template changes, or
 * when the records were reloaded. Every action's outcome goes to the single status line through
 * report.
 */
#include "views/library/TemplateLibraryView.h"

#include "core/MoneyText.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "services/library/TemplateLibraryActions.h"
#include "services/library/TemplateLibraryBrowserActions.h"
#include "services/library/TemplateLibraryImportExportService.h"
#include "store/ModelContext.h"
#include "views/ScreenEnvironment.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/TextExport.h"
#include "views/library/LibraryAdminPanels.h"
#include "views/library/TemplateCardDelegate.h"
#include "views/library/TemplateDetailView.h"
#include "views/library/TemplateGridView.h"
#include "views/library/TemplateMasterListModel.h"
#include "views/library/TemplateRowDelegate.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/PageLayout.h"
#include "views/shared/PaneSplit.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/StatusLine.h"
#include "views/shared/Typography.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Each value is also an index into its QStackedWidget, so widgets must be inserted in this order.
enum ListPage { gridPage, listPage, noMatchPage };
enum DetailPage { nothingShownPage, detailPage };

// The full catalogue size. The master badge turns green only when the fetched master count equals
// it exactly.
constexpr qint64 libraryTotal = 500;

// A picker as wide as a short entry; a longer one is cut off rather than widening the sidebar.
QComboBox* picker(const QString& name) {
    // With AdjustToMinimumContentsLengthWithIcon and 12 characters, the combo's size hint stays
    // fixed whatever the longest category or sort name is.
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    return combo;
}

} // namespace

// The status line is created first because the sidebar's handlers and report write to it.
// reloadRecords runs last because it fills widgets that header, sidebar and masterList create.
TemplateLibraryView::TemplateLibraryView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_environment(environment) {
    m_status = new StatusLine;

    auto* split = new PaneSplit;
    split->addPane(sidebar(), 260);
    split->addPane(masterList(), 0);
    split->addPane(detailPanel(), 400);
    // The sidebar keeps its width when the window grows; the list and detail panes share the extra
    // space equally.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setStretchFactor(2, 1);
    split->setSizes({330, 560, 560});

    QVBoxLayout* layout = scrollingPageLayout(this);
    layout->addWidget(header());
    layout->addWidget(sidewaysScroll(split), 1);
    layout->addWidget(m_status);

    // Any change to one of these five record types reloads the whole screen from the model
    // context.
    ScreenRefresh::watch<TemplateCategoryRecord, TemplateMasterRecord, CraftTemplate, TemplateGenerationJob,
                         DuplicateReviewFlag>(this, m_environment.modelContext, [this] { reloadRecords(); });
    reloadRecords();
}

void TemplateLibraryView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The seeding and mark-viewed below run on the first show only, not on every return to the
    // screen.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Seeding happens only when no masters were loaded by the constructor's reloadRecords.
    if (m_state.masters().empty())
        report(TemplateLibraryBrowserActions::seedLibrary(m_environment.modelContext));
    if (TemplateMasterRecord* shown = m_state.selectedMaster())
        TemplateLibraryBrowserActions::markViewed(m_environment.modelContext, *shown, m_environment.clock);
}

QWidget* TemplateLibraryView::header() {
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("librarySearch"));
    m_search->setPlaceholderText(tr("Search title, material, machine, occasion, tags, or customer"));
    m_search->setAccessibleName(tr("Search templates"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(220);
    // Each keystroke refilters at once, since showMasters rebuilds the list model from the state's
    // filtered masters.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_state.setSearchText(text);
        showMasters();
    });

    // Both badges start empty; reloadRecords sets their text and colour.
    m_masterBadge = new StatusBadge(QString(), namedColor(NamedColor::orange));
    m_detailedBadge = new StatusBadge(QString(), namedColor(NamedColor::blue));
    m_seed = new QPushButton(Symbols::icon(QStringLiteral("square.and.arrow.down")), QString());
    m_seed->setObjectName(QStringLiteral("seedButton"));
    m_seed->setDefault(true);
    // The seed button runs the same action as the first-show seeding, whether or not masters
    // exist. reloadRecords only changes its label.
    connect(m_seed, &QPushButton::clicked, this,
            [this] { report(TemplateLibraryBrowserActions::seedLibrary(m_environment.modelContext)); });

    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_search, 1);
    row->addWidget(m_masterBadge);
    row->addWidget(m_detailedBadge);
    row->addWidget(m_seed);
    return new PageHeader(
        tr("Template Library"),
        tr("Search, validate, customize, import, export, and generate the 500-project craft "
           "template catalog."),
        trailing);
}

QWidget* TemplateLibraryView::sidebar() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 8, 0);
    column->setSpacing(16);
    column->addWidget(filterPanel());
    // Must exist before the constructor's reloadRecords, which passes it masters, detailed
    // templates, flags and generation jobs.
    m_panels = new LibraryAdminPanels(m_environment);
    connect(m_panels, &LibraryAdminPanels::statusMessage, this, &TemplateLibraryView::report);
    connect(m_panels, &LibraryAdminPanels::pasteRefused, this, [this](const QString& message) {
        // A refused paste is shown through StatusLine::showWhileUnchanged, given the panels and
        // their pasteTaken signal, instead of through report.
        m_status->showWhileUnchanged(message, m_panels, &LibraryAdminPanels::pasteTaken);
    });
    connect(m_panels, &LibraryAdminPanels::exportRequested, this, &TemplateLibraryView::exportText);
    column->addWidget(m_panels);
    column->addStretch(1);
    return columnScroll(content, 0);
}

QWidget* TemplateLibraryView::filterPanel() {
    QComboBox* category = picker(QStringLiteral("categoryPicker"));
    // The first entry is the allCategories text, and setCategory receives the chosen entry's text,
    // whichever it is.
    category->addItem(allCategories);
    for (CraftTemplateCategory option : allCases<CraftTemplateCategory>())
        category->addItem(rawValue(option));
    connect(category, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        m_state.setCategory(text);
        showMasters();
    });

    auto* machine = new QLineEdit;
    machine->setObjectName(QStringLiteral("machineFilter"));
    connect(machine, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_state.setMachine(text);
        showMasters();
    });
    auto* material = new QLineEdit;
    material->setObjectName(QStringLiteral("materialFilter"));
    connect(material, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_state.setMaterial(text);
        showMasters();
    });
    auto* favorites = new QCheckBox(tr("Favorites only"));
    favorites->setObjectName(QStringLiteral("favoritesOnly"));
    connect(favorites, &QCheckBox::toggled, this, [this](bool on) {
        m_state.setFavoritesOnly(on);
        showMasters();
    });

    QComboBox* sort = picker(QStringLiteral("sortPicker"));
    for (TemplateLibrarySortOption option : allCases<TemplateLibrarySortOption>())
        sort->addItem(rawValue(option));
    // The index maps straight to allCases because the items were added in that order. The lambda
    // converts it back to the enum.
    connect(sort, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_state.setSortOption(allCases<TemplateLibrarySortOption>().at(std::size_t(index)));
        showMasters();
    });

    auto* view = new QWidget;
    auto* segments = new QHBoxLayout(view);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    // A QButtonGroup is exclusive by default. Checking one segment unchecks the other, which fires
    // toggled(false); the handler ignores that call, so a switch runs showMasters once.
    auto* modes = new QButtonGroup(view);
    for (TemplateLibraryDisplayMode mode : allCases<TemplateLibraryDisplayMode>()) {
        auto* segment = new QToolButton;
        segment->setObjectName(rawValue(mode).toLower() + QStringLiteral("Mode"));
        segment->setText(rawValue(mode));
        segment->setCheckable(true);
        // The starting check is set before the toggled connection below, so building the segments
        // triggers no showMasters.
        segment->setChecked(mode == m_state.displayMode());
        segment->setToolButtonStyle(Qt::ToolButtonTextOnly);
        segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        modes->addButton(segment);
        segments->addWidget(segment);
        connect(segment, &QToolButton::toggled, this, [this, mode](bool on) {
            if (!on)
                return;
            m_state.setDisplayMode(mode);
            showMasters();
        });
    }

    auto* box = new QGroupBox(tr("Filters"));
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(tr("Category"), category);
    form->addRow(tr("Machine or method"), machine);
    form->addRow(tr("Material"), material);
    form->addRow(QString(), favorites);
    form->addRow(tr("Sort"), sort);
    form->addRow(tr("View"), view);
    return box;
}

QWidget* TemplateLibraryView::masterList() {
    // Left empty here; showMasters writes the count of masters that pass the filters.
    m_shownCount = plainLabel(QString(), TextStyle::body);
    m_shownCount->setObjectName(QStringLiteral("shownCount"));
    applySecondaryStyle(m_shownCount);
    QLabel* title = plainLabel(tr("Templates"), TextStyle::title2);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    titleRow->addWidget(m_shownCount);

    m_model = new TemplateMasterListModel(m_state, this);
    m_grid = new TemplateGridView;
    m_grid->setObjectName(QStringLiteral("templateGrid"));
    m_grid->setModel(m_model);
    // Captures the master's id rather than the index, then queues the action. openMaster resets
    // the model through showMasters, which would invalidate the index while the grid is still
    // handling the press or activation.
    const auto later = [this](const QModelIndex& index, void (TemplateLibraryView::*act)(const QUuid&)) {
        // After the view has finished with the press: the action refreshes the list.
        const QUuid id = m_model->masterAt(index.row())->id;
        QMetaObject::invokeMethod(
            this, [this, act, id] { (this->*act)(id); }, Qt::QueuedConnection);
    };
    connect(m_grid->cardDelegate(), &TemplateCardDelegate::openRequested, this,
            [later](const QModelIndex& index) { later(index, &TemplateLibraryView::openMaster); });
    connect(m_grid->cardDelegate(), &TemplateCardDelegate::favoriteRequested, this,
            [later](const QModelIndex& index) { later(index, &TemplateLibraryView::toggleFavorite); });
    connect(m_grid, &QListView::activated, this,
            [later](const QModelIndex& index) { later(index, &TemplateLibraryView::openMaster); });

    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("templateList"));
    m_list->setModel(m_model);
    // The row delegate is parented to the list, so it is destroyed with it.
    m_list->setItemDelegate(new TemplateRowDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setResizeMode(QListView::Adjust);
    // Only user selections reach the state; the handler ignores changes made while showMasters
    // syncs the list.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TemplateLibraryView::takeSelectionFromList);

    m_listPages = new QStackedWidget;
    m_listPages->insertWidget(gridPage, m_grid);
    m_listPages->insertWidget(listPage, m_list);
    // The empty state is shown instead of either view whenever no master passes the filters,
    // whatever the display mode is.
    m_listPages->insertWidget(
        noMatchPage,
        new EmptyStateView(tr("No matching templates"),
                           tr("Adjust search, category, machine, material, or favorite filters."),
                           QStringLiteral("magnifyingglass")));

    auto* pane = new QWidget;
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addLayout(titleRow);
    column->addWidget(m_listPages, 1);
    return pane;
}

QWidget* TemplateLibraryView::detailPanel() {
    // The detail view only raises requests. The handlers below run the actions and send their
    // outcomes to the status line or to an export.
    m_detail = new TemplateDetailView(m_environment);
    connect(m_detail, &TemplateDetailView::createDetailRequested, this, &TemplateLibraryView::createDetail);
    // customize returns a result object whose message is reported. The other actions are passed to
    // report directly.
    connect(m_detail, &TemplateDetailView::customizeRequested, this, [this](CraftTemplate* detailed) {
        report(TemplateLibraryActions::customize(m_environment.modelContext, *detailed, m_environment.clock)
                   .message);
    });
    connect(m_detail, &TemplateDetailView::exportJSONRequested, this, [this](CraftTemplate* detailed) {
        // The suggested file name comes from the template's templateId, for example an id "T-0042"
        // gives "T-0042-compact.json".
        exportText({TemplateLibraryImportExportService::exportCompactJSON(*detailed)}, TextContentType::json,
                   detailed->templateId + QStringLiteral("-compact.json"));
    });
    connect(m_detail, &TemplateDetailView::exportPacketRequested, this, [this](CraftTemplate* detailed) {
        exportText({TemplateLibraryImportExportService::projectPacketText(*detailed)},
                   TextContentType::plainText, detailed->templateId + QStringLiteral("-project-packet.txt"));
    });
    connect(m_detail, &TemplateDetailView::sendToIdeasRequested, this, [this](CraftTemplate* detailed) {
        report(TemplateLibraryBrowserActions::sendDesignPromptToIdeas(m_environment.modelContext, *detailed,
                                                                      m_environment.clock));
    });

    m_detailPages = new QStackedWidget;
    // Shown while no master is selected; showDetail switches between this page and the detail
    // view.
    m_detailPages->insertWidget(
        nothingShownPage,
        new EmptyStateView(tr("Select a template"),
                           tr("Choose a master concept to review details, customize, export, "
                              "or generate prompts."),
                           QStringLiteral("books.vertical")));
    m_detailPages->insertWidget(detailPage, m_detail);
    return m_detailPages;
}

void TemplateLibraryView::reloadRecords() {
    ModelContext& context = m_environment.modelContext;
    // Masters and detailed templates are both ordered by templateNumber. Duplicate flags are
    // ordered newest first, and generation jobs by batch number.
    m_state.setRecords(context.fetch<TemplateMasterRecord>([](const auto* a, const auto* b) {
        return a->templateNumber < b->templateNumber;
    }),
                       context.fetch<CraftTemplate>([](const auto* a, const auto* b) {
                           return a->templateNumber < b->templateNumber;
                       }));
    m_flags = context.fetch<DuplicateReviewFlag>(
        [](const auto* a, const auto* b) { return a->createdAt > b->createdAt; });
    const auto masterCount = qint64(m_state.masters().size());
    m_masterBadge->setBadge(
        QStringLiteral("%1/%2 master").arg(plainNumberText(masterCount), plainNumberText(libraryTotal)),
        namedColor(masterCount == libraryTotal ? NamedColor::green : NamedColor::orange));
    m_detailedBadge->setBadge(QStringLiteral("%1 detailed").arg(plainNumberText(m_state.detailedCount())),
                              namedColor(NamedColor::blue));
    m_seed->setText(m_state.masters().empty() ? tr("Seed Library") : tr("Refresh Seeds"));
    m_panels->refresh(m_state.masters(), m_state.detailedTemplates(), m_flags,
                      context.fetch<TemplateGenerationJob>(
                          [](const auto* a, const auto* b) { return a->batchNumber < b->batchNumber; }));
    // showMasters already calls showDetail(false). The extra showDetail(true) rebuilds the detail
    // even when the same master and template stay selected, because their contents may have
    // changed.
    showMasters();
    showDetail(true);
}

void TemplateLibraryView::showMasters() {
    m_model->reload();
    const std::size_t shown = m_state.filteredMasters().size();
    m_shownCount->setText(tr("%1 shown").arg(plainNumberText(shown)));
    // When nothing passes the filters, the no-match page wins over the chosen display mode.
    if (shown == 0)
        m_listPages->setCurrentIndex(noMatchPage);
    else
        m_listPages->setCurrentIndex(m_state.displayMode() == TemplateLibraryDisplayMode::grid ? gridPage
                                                                                               : listPage);

    // Selecting programmatically fires selectionChanged. The flag makes takeSelectionFromList
    // ignore it, so the state is not written back from its own echo.
    m_syncingSelection = true;
    const std::optional<QUuid> selected = m_state.selectedMasterID();
    // Row is -1 when nothing is selected or the selected master is filtered out; then the list's
    // selection is cleared.
    const int row = selected ? m_model->rowOf(*selected) : -1;
    if (row >= 0)
        m_list->selectionModel()->select(m_model->index(row), QItemSelectionModel::ClearAndSelect);
    else
        m_list->selectionModel()->clearSelection();
    m_syncingSelection = false;
    showDetail(false);
}

void TemplateLibraryView::showDetail(bool recordsChanged) {
    TemplateMasterRecord* master = m_state.selectedMaster();
    // The page is switched on every call, even when the check below skips the rebuild.
    m_detailPages->setCurrentIndex(master ? detailPage : nothingShownPage);
    CraftTemplate* detailed = master ? m_state.detailedTemplate(*master) : nullptr;
    const QUuid masterID = master ? master->id : QUuid();
    const QUuid templateID = detailed ? detailed->id : QUuid();
    // A null QUuid stands for no master or no detailed template. Reselecting the same master with
    // nothing new returns here. Creating its detailed template changes templateID from null to an
    // id, and the view is rebuilt.
    if (!recordsChanged && masterID == m_detailMasterID && templateID == m_detailTemplateID)
        return;
    m_detailMasterID = masterID;
    m_detailTemplateID = templateID;
    // Repaints the highlighted card of the newly shown master and clears the old one.
    m_model->updateShown();
    if (master)
        m_detail->showMaster(master, detailed, TemplateLibraryState::flagsOf(*master, m_flags));
}

void TemplateLibraryView::takeSelectionFromList() {
    if (m_syncingSelection)
        return;
    // The list allows one row at a time, so the first selected row is the only one. An empty
    // selection leaves the state as it is.
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    m_state.select(m_model->masterAt(rows.first().row())->id);
    // Only the detail is refreshed; calling showMasters here would reset the model under the
    // user's own selection.
    showDetail(false);
}

void TemplateLibraryView::openMaster(const QUuid& masterID) {
    TemplateMasterRecord* master = m_environment.modelContext.find<TemplateMasterRecord>(masterID);
    // The call is queued, so the master may have been deleted by the time it runs; then nothing
    // happens.
    if (!master)
        return;
    m_state.select(masterID);
    // showMasters makes the list selection and card highlight follow the opened master, and then
    // refreshes the detail.
    showMasters();
    TemplateLibraryBrowserActions::markViewed(m_environment.modelContext, *master, m_environment.clock);
}

void TemplateLibraryView::toggleFavorite(const QUuid& masterID) {
    if (TemplateMasterRecord* master = m_environment.modelContext.find<TemplateMasterRecord>(masterID))
        TemplateLibraryBrowserActions::toggleFavorite(m_environment.modelContext, *master,
                                                      m_environment.clock);
}

void TemplateLibraryView::createDetail() {
    // Acts on the selected master, not a passed id. Nothing happens when no master is selected.
    if (TemplateMasterRecord* master = m_state.selectedMaster())
        report(TemplateLibraryBrowserActions::createDetailedTemplate(m_environment.modelContext, *master));
}

void TemplateLibraryView::exportText(const PlainTextExportDocument& document, TextContentType type,
                                     const QString& fileName) {
    const ExportResult result =
        exportTextDocument(this, m_environment.desktop.saveDialog, document, type, fileName);
    // Some export results produce no message, and then the status line is left as it was.
    if (const std::optional<QString> message = exportStatusMessage(result))
        report(*message);
}

void TemplateLibraryView::report(const QString& message) {
    m_status->showMessage(message);
}

} // namespace tallowmere
