/*
 * Builds the prompt library page: a header with the search field, Add Starters and a status line,
 * then a saved grid and a starter grid, each with its own model and PromptCardDelegate. On
 * refresh, templates pass from the model context into m_screen; on relist, and after each search
 * keystroke, both list models are filled from m_screen. Card actions and typed text go back
 * through PromptActions into the context, whose template changes call refresh again. While a saved
 * card is open, refresh only marks the list stale, and the queued editingFinished handler reloads
 * it afterwards.
 */
#include "views/prompts/PromptLibraryView.h"

#include "models/AIProjectModels.h"
#include "services/PromptActions.h"
#include "services/PromptTemplateSeed.h"
#include "store/ModelContext.h"
#include "views/ScreenEnvironment.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/cards/CardGridView.h"
#include "views/prompts/PromptCardDelegate.h"
#include "views/prompts/PromptCardModels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusLine.h"
#include "views/shared/Typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Shared by both grids, so the saved and starter sections size their cards alike.
constexpr int leastCardWidth = 260;
constexpr int cardSpacing = 14;

// Makes a title2 label, set in bold.
QLabel* sectionHeading(const QString& text) {
    QLabel* heading = plainLabel(text, TextStyle::title2);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

} // namespace

PromptLibraryView::PromptLibraryView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_environment(environment), m_context(environment.modelContext) {
    QVBoxLayout* page = scrollingPageLayout(this);
    page->addWidget(
        new PageHeader(tr("Prompt Library"),
                       tr("Reusable prompt templates for project plans, customer proofs, product copy, "
                          "pricing, and SVG guardrails."),
                       makeHeaderControls()));
    auto* sections = new QVBoxLayout;
    sections->setSpacing(18);
    sections->addWidget(makeSavedSection());
    sections->addWidget(makeStarterSection());
    page->addLayout(sections);
    page->addStretch(1);

    // Refreshes on every change to the stored templates; the direct call fills both grids the
    // first time.
    ScreenRefresh::watch<AIPromptTemplate>(this, m_context, [this] { refresh(); });
    refresh();
}

QString PromptLibraryView::statusMessage() const {
    return m_status->text();
}

QWidget* PromptLibraryView::makeHeaderControls() {
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("promptSearch"));
    m_search->setPlaceholderText(tr("Search prompt templates"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(200);
    // A search only filters the templates m_screen already holds. It calls relist, with no new
    // fetch.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_screen.setSearchText(text);
        relist();
    });

    auto* addStarters = new QPushButton(Symbols::icon(QStringLiteral("plus")), tr("Add Starters"));
    addStarters->setDefault(true);
    // Shows the message PromptActions::addStarters returns. The new templates reach the grid
    // through the template watcher.
    connect(addStarters, &QPushButton::clicked, this,
            [this] { showStatus(PromptActions::addStarters(m_context, m_environment.clock)); });

    m_status = new StatusLine;
    m_status->setObjectName(QStringLiteral("promptStatus"));
    m_status->setMaximumWidth(280);

    auto* controls = new QWidget;
    auto* layout = new QHBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_search);
    layout->addWidget(addStarters);
    layout->addWidget(m_status);
    return controls;
}

QWidget* PromptLibraryView::makeSavedSection() {
    m_savedModel = new SavedPromptListModel(this);
    m_savedDelegate = new PromptCardDelegate(true, this);
    m_savedGrid = new CardGridView(leastCardWidth, cardSpacing);
    m_savedGrid->setObjectName(QStringLiteral("savedPromptGrid"));
    m_savedGrid->setItemDelegate(m_savedDelegate);
    m_savedGrid->setModel(m_savedModel);
    // A click on a card's field opens the card (the delegate asks); F2 opens it at its name.
    m_savedGrid->setEditTriggers(QAbstractItemView::EditKeyPressed);
    // qOverload picks edit(const QModelIndex&) from QAbstractItemView's overloads of edit.
    connect(m_savedDelegate, &PromptCardDelegate::openRequested, m_savedGrid,
            qOverload<const QModelIndex&>(&QAbstractItemView::edit));
    connect(m_savedGrid, &CardGridView::actionClicked, this, &PromptLibraryView::savedCardAction);
    connect(m_savedDelegate, &PromptCardDelegate::textEdited, this,
            [this](const QModelIndex& index, PromptTemplateText field, const QString& text) {
                // Looks up the row when the text arrives. While a card is open the list is not
                // reloaded, so the row still holds the same record; a missing record drops the
                // text.
                if (AIPromptTemplate* saved = m_savedModel->recordAt(index.row())) {
                    PromptActions::setText(m_context, *saved, field, text);
                }
            });
    // The cards keep their places while one is open; the list catches up when it closes, after the
    // click that closed it has opened another card if it was on one.
    connect(
        m_savedDelegate, &PromptCardDelegate::editingFinished, this,
        [this] {
            // m_stale is set only by a refresh that came while a card was open. With no such
            // change, closing a card reloads nothing.
            if (m_stale) {
                refresh();
            }
        },
        Qt::QueuedConnection);

    // Kept as a member so relist can hide the whole section.
    m_savedSection = new QWidget;
    auto* layout = new QVBoxLayout(m_savedSection);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(sectionHeading(tr("Saved Templates")));
    layout->addWidget(m_savedGrid);
    return m_savedSection;
}

QWidget* PromptLibraryView::makeStarterSection() {
    m_starterModel = new StarterPromptListModel(this);
    // Parented to the view and not kept as a member. Its `false` makes it draw starter cards with
    // Copy and Save.
    auto* delegate = new PromptCardDelegate(false, this);
    m_starterGrid = new CardGridView(leastCardWidth, cardSpacing);
    m_starterGrid->setObjectName(QStringLiteral("starterPromptGrid"));
    m_starterGrid->setItemDelegate(delegate);
    m_starterGrid->setModel(m_starterModel);
    // Starter cards never open for typing.
    m_starterGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_starterGrid, &CardGridView::actionClicked, this, &PromptLibraryView::starterCardAction);

    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(sectionHeading(tr("Starter Templates")));
    layout->addWidget(m_starterGrid);
    return section;
}

void PromptLibraryView::refresh() {
    // While a card is open, the models are left alone. Only the viewport is repainted, so the
    // cards are redrawn from what their records hold now.
    if (m_savedDelegate->isEditing()) {
        m_stale = true;
        m_savedGrid->viewport()->update();
        return;
    }
    m_stale = false;
    // Fetches every stored template; m_screen decides which of them, and which starters, are
    // shown.
    m_screen.setTemplates(m_context.fetch<AIPromptTemplate>());
    relist();
}

void PromptLibraryView::relist() {
    m_savedModel->setRecords(m_screen.visibleTemplates());
    // Hides the saved heading and grid when no template is visible, whether none is saved or the
    // search matches none.
    m_savedSection->setVisible(!m_screen.visibleTemplates().empty());
    m_starterModel->setSeeds(m_screen.visibleStarters());
}

void PromptLibraryView::copy(const QString& text) {
    m_environment.desktop.clipboard.setText(text);
    showStatus(tr("Prompt copied."));
}

void PromptLibraryView::showStatus(const QString& message) {
    m_status->showMessage(message);
}

void PromptLibraryView::savedCardAction(const QModelIndex& index, int action) {
    AIPromptTemplate* saved = m_savedModel->recordAt(index.row());
    if (!saved) {
        return;
    }
    switch (action) {
    case PromptCardDelegate::copySaved:
        copy(promptTemplateText(*saved));
        break;
    case PromptCardDelegate::favorite:
        // Favorite and Archive toggle the record's current flag. The grid follows through the
        // template watcher, not here.
        PromptActions::setFavorite(m_context, *saved, !saved->isFavorite);
        break;
    case PromptCardDelegate::archive:
        PromptActions::setArchived(m_context, *saved, !saved->isArchived);
        break;
    }
}

// Every action other than copyStarter is taken as Save.
void PromptLibraryView::starterCardAction(const QModelIndex& index, int action) {
    const PromptTemplateSeed* seed = m_starterModel->seedAt(index.row());
    if (!seed) {
        return;
    }
    if (action == PromptCardDelegate::copyStarter) {
        copy(seed->promptText());
    } else {
        showStatus(PromptActions::saveStarter(m_context, *seed, m_environment.clock));
    }
}

} // namespace tallowmere
