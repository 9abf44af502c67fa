/*
 * Builds the ideas page: a header with search and a quick-idea field, then a stack that shows
 * either an empty-state page or a splitter holding the idea list and the shown idea's editor.
 * IdeasScreenModel m_screen keeps the fetched ideas, the search text and the selection. refresh
 * reloads the ideas from the ModelContext whenever the watched ideas change, and refreshList and
 * refreshDetail push m_screen into the list model and the editor pane. m_fillingList stops
 * selection changes made by code from feeding back into m_screen, and refreshDetail writes pending
 * typing before it swaps editors.
 */
#include "views/ideas/IdeasView.h"

#include "models/AIProjectModels.h"
#include "services/IdeaActions.h"
#include "store/ModelContext.h"
#include "views/ScreenEnvironment.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/ideas/IdeaDetailView.h"
#include "views/ideas/IdeaListModel.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/PageLayout.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tallowmere {

IdeasView::IdeasView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_environment(environment), m_context(environment.modelContext) {
    // Index 0 is the no-ideas page and index 1 is the split; refresh picks between them.
    m_content = new QStackedWidget;
    m_content->addWidget(new EmptyStateView(
        tr("No ideas yet"),
        tr("Use AI Project Builder or add a quick idea to start a saved inspiration list."),
        QStringLiteral("lightbulb")));
    // Below the two panes' least width (a 1024-point window, 150 %) they scroll sideways under the header
    // instead of being cut off.
    m_content->addWidget(sidewaysScroll(makeSplit()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    layout->addWidget(new PageHeader(
        tr("Ideas"),
        tr("Capture project ideas, saved AI prompts, concepts, proof wording, and production notes."),
        makeHeaderControls()));
    layout->addWidget(m_content, 1);

    // Every change the watch reports reloads the whole screen; the direct call fills it the first
    // time.
    ScreenRefresh::watch<AIProjectIdea>(this, m_context, [this] { refresh(); });
    refresh();
}

QWidget* IdeasView::makeHeaderControls() {
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("ideaSearch"));
    m_search->setPlaceholderText(tr("Search ideas"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(160);
    // The search changes what m_screen lists and may change which idea it shows, so both the list
    // and the editor are brought up to date.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_screen.setSearchText(text);
        refreshList();
        refreshDetail();
    });

    m_quickTitle = new QLineEdit;
    m_quickTitle->setObjectName(QStringLiteral("quickIdeaTitle"));
    m_quickTitle->setPlaceholderText(tr("Quick idea title"));
    m_quickTitle->setFixedWidth(220);

    m_addIdea = new QPushButton(Symbols::icon(QStringLiteral("plus")), tr("Add Idea"));
    m_addIdea->setObjectName(QStringLiteral("addIdea"));
    m_addIdea->setDefault(true);
    m_addIdea->setToolTip(tr("Capture a project idea for later planning."));
    // Add starts disabled and is enabled only while the trimmed title has text, so a blank or
    // spaces-only title cannot be submitted from the button.
    m_addIdea->setEnabled(false);
    connect(m_quickTitle, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_addIdea->setEnabled(!text.trimmed().isEmpty()); });
    connect(m_addIdea, &QPushButton::clicked, this, &IdeasView::createQuickIdea);

    auto* controls = new QWidget;
    auto* layout = new QHBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_search);
    layout->addWidget(m_quickTitle);
    layout->addWidget(m_addIdea);
    return controls;
}

QWidget* IdeasView::makeSplit() {
    m_listModel = new IdeaListModel(this);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("ideaList"));
    m_list->setModel(m_listModel);
    m_list->setItemDelegate(new IdeaRowDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Selection signals raised while refreshList refills the list are ignored through
    // m_fillingList.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &IdeasView::takeSelectionFromList);

    // Index 0 shows the list. Index 1 shows the no-match page when the search filters out every
    // idea.
    m_listPane = new QStackedWidget;
    m_listPane->addWidget(m_list);
    m_listPane->addWidget(new EmptyStateView(tr("No matching ideas"),
                                             tr("Try searching by title, product, notes, or tag."),
                                             QStringLiteral("magnifyingglass")));
    m_listPane->setMinimumWidth(310);
    m_listPane->setMaximumWidth(460);

    m_detailScroll = new QScrollArea;
    m_detailScroll->setWidgetResizable(true);
    m_detailScroll->setFrameShape(QFrame::NoFrame);
    // Index 0 is the select-an-idea prompt and index 1 is the scrolling editor.
    m_detailPane = new QStackedWidget;
    m_detailPane->addWidget(new EmptyStateView(tr("Select an idea"),
                                               tr("Choose an idea to review prompt notes, proof wording, and "
                                                  "concepts."),
                                               QStringLiteral("lightbulb")));
    m_detailPane->addWidget(m_detailScroll);
    // With the list at its narrowest, the page fits the smallest window.
    m_detailPane->setMinimumWidth(440);

    auto* split = new QSplitter(Qt::Horizontal);
    // Neither pane can be dragged shut. The stretch factor sends extra width to the detail pane,
    // and the large second size leaves the list near its starting width, within its 310 to 460
    // limits.
    split->setChildrenCollapsible(false);
    split->addWidget(m_listPane);
    split->addWidget(m_detailPane);
    split->setStretchFactor(1, 1);
    split->setSizes({380, 10000});
    return split;
}

void IdeasView::refresh() {
    m_screen.setIdeas(m_context.fetch<AIProjectIdea>());
    // The no-ideas page appears only when no ideas were fetched at all. A search that matches
    // nothing is handled by the list pane instead.
    m_content->setCurrentIndex(m_screen.ideas().empty() ? 0 : 1);
    refreshList();
    refreshDetail();
}

void IdeasView::refreshList() {
    // While this is set, takeSelectionFromList ignores the selection changes that setRecords and
    // select raise, so replacing the rows does not clear or move m_screen's selection.
    m_fillingList = true;
    const int scrolledTo = m_list->verticalScrollBar()->value();
    m_listModel->setRecords(m_screen.listed());
    // An idea that is selected but not listed, for example because the search hides it, gives row
    // -1, and nothing is selected in the view.
    const int row = m_screen.selectedID() ? m_listModel->rowOf(*m_screen.selectedID()) : -1;
    if (row >= 0) {
        m_list->selectionModel()->select(m_listModel->index(row), QItemSelectionModel::ClearAndSelect);
    }
    // Laying the items out now gives the scroll bar its new range before the saved position is
    // restored. The scroll bar clamps a value to whatever range it has at that moment.
    m_list->doItemsLayout();
    m_list->verticalScrollBar()->setValue(scrolledTo);
    m_listPane->setCurrentIndex(m_screen.listed().empty() ? 1 : 0);
    m_fillingList = false;
}

void IdeasView::takeSelectionFromList() {
    if (m_fillingList) {
        return;
    }
    // The list allows a single selection, so the first selected row is the only one. An empty
    // selection clears m_screen's selection.
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    m_screen.select(rows.isEmpty() ? std::nullopt
                                   : std::optional(m_listModel->recordAt(rows.first().row())->id));
    refreshDetail();
}

void IdeasView::refreshDetail() {
    AIProjectIdea* idea = m_screen.shownIdea();
    // What was typed into the idea shown until now goes into that idea first. Writing it refreshes
    // this screen at once, which shows the idea to show now.
    if (m_detail && (!idea || m_detail->ideaID() != idea->id)) {
        m_detail->writeTyping();
        idea = m_screen.shownIdea();
    }
    // The editor of the idea shown stays while the owner types into it: its own writes change the idea.
    if (idea && m_detail && m_detail->ideaID() == idea->id) {
        return;
    }
    // Later: the editor may be the one asking, from inside its Archive button.
    if (QWidget* previous = m_detailScroll->takeWidget()) {
        previous->deleteLater();
    }
    m_detail = nullptr;
    // With no idea, m_detail stays null and the pane falls back to the prompt page.
    if (idea) {
        m_detail = new IdeaDetailView(m_context, *idea);
        connect(m_detail, &IdeaDetailView::archiveRequested, this, &IdeasView::archive);
        // The scroll area owns the editor from here, and takeWidget hands it back on the next
        // swap.
        m_detailScroll->setWidget(m_detail);
    }
    m_detailPane->setCurrentIndex(idea ? 1 : 0);
}

void IdeasView::createQuickIdea() {
    AIProjectIdea* idea = IdeaActions::createQuickIdea(m_context, m_quickTitle->text(), m_environment.clock);
    // A null result means no idea was made, and the typed title then stays in the field.
    if (!idea) {
        return;
    }
    // The new idea is selected before the refreshes, so the list highlights it and refreshDetail
    // opens its editor. Clearing the title also disables Add again through its textChanged
    // handler.
    m_screen.select(idea->id);
    m_quickTitle->clear();
    refreshList();
    refreshDetail();
}

void IdeasView::archive(const QUuid& ideaID) {
    AIProjectIdea* idea = m_context.find<AIProjectIdea>(ideaID);
    // An ID no longer in the store does nothing.
    if (!idea) {
        return;
    }
    // The selection is cleared before archiving, so any refresh that follows the change shows the
    // prompt page instead of keeping the archived idea selected.
    if (m_screen.selectedID() == ideaID) {
        m_screen.select(std::nullopt);
    }
    IdeaActions::archive(m_context, *idea, m_environment.clock);
}

} // namespace tallowmere
