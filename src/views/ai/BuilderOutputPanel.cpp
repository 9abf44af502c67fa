/*
 * Builds the builder's output column, with a stacked view that shows the prompt workspace until
 * the model holds a build result and then the built project. The built project has a tab bar
 * choosing between a read-only output text and layer cards, a grid of output action buttons and a
 * status line; the open questions and concept seeds sit below both. sync() pulls everything from
 * the model under m_syncing so the editor and tab handlers don't write back. m_shownBuild keeps
 * the build count last shown, so the build's texts are redrawn only for a new build or a changed
 * tab. Action buttons emit outputActionRequested, and resizeEvent reflows their grid.
 */
#include "views/ai/BuilderOutputPanel.h"

#include "core/MoneyText.h"
#include "viewmodels/ai/AIProjectBuilderModel.h"
#include "views/Symbols.h"
#include "views/ai/LayerCards.h"
#include "views/ai/Panel.h"
#include "views/cards/CardGridView.h"
#include "views/cards/ConceptCards.h"
#include "views/cards/LongTextEdit.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/StatusLine.h"
#include "views/shared/Typography.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Minimum width of each action button and the unit the column count is worked out from.
constexpr int leastActionWidth = 150;
constexpr int actionSpacing = 8;

QLabel* boldTitle(const QString& text) {
    QLabel* title = plainLabel(text, TextStyle::title2);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    return title;
}

// Tab moves focus instead of inserting a tab character.
LongTextEdit* monospacedEditor(int leastHeight) {
    auto* editor = new LongTextEdit;
    editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    editor->setMinimumHeight(leastHeight);
    editor->setTabChangesFocus(true);
    return editor;
}

} // namespace

// Page 0 is the workspace and page 1 the built project; sync() picks between them by these
// indexes.
BuilderOutputPanel::BuilderOutputPanel(AIProjectBuilderModel& model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    m_main = new QStackedWidget;
    m_main->addWidget(makeWorkspace());
    m_main->addWidget(makeBuiltPanel());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(16);
    layout->addWidget(m_main);
    layout->addWidget(makeQuestions());
    layout->addWidget(makeSeeds());
    layout->addStretch(1);
}

QWidget* BuilderOutputPanel::makeWorkspace() {
    auto* workspace = new QWidget;
    workspace->setObjectName(QStringLiteral("promptWorkspace"));
    auto* layout = new QVBoxLayout(workspace);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(boldTitle(tr("Prompt Workspace")));
    QLabel* line =
        plainLabel(tr("This workspace is local-only. Build Project creates a deterministic Cricut packet; "
                      "Build My Perfect Prompt creates an editable AI prompt."),
                   TextStyle::body);
    line->setWordWrap(true);
    applySecondaryStyle(line);
    layout->addWidget(line);

    m_prompt = monospacedEditor(360);
    m_prompt->setObjectName(QStringLiteral("promptPreview"));
    // Edits go straight into promptPreview without emitting edited; the guard keeps sync() from
    // copying the model's text back.
    connect(m_prompt, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_syncing) {
            m_model.promptPreview = m_prompt->text();
        }
    });
    auto* copy = new QPushButton(Symbols::icon(QStringLiteral("doc.on.doc")), tr("Copy Prompt"));
    copy->setObjectName(QStringLiteral("copyPrompt"));
    auto* clear = new QPushButton(Symbols::icon(QStringLiteral("xmark.circle")), tr("Clear"));
    clear->setObjectName(QStringLiteral("clearPrompt"));
    connect(copy, &QPushButton::clicked, this, &BuilderOutputPanel::copyPromptRequested);
    // Clears only the model; the editor and the empty-state page follow on the next sync().
    connect(clear, &QPushButton::clicked, this, [this] {
        m_model.promptPreview.clear();
        emit edited();
    });
    auto* editor = new QWidget;
    auto* editorLayout = new QVBoxLayout(editor);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    editorLayout->addWidget(m_prompt);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    editorLayout->addLayout(buttons);

    // Page 0 is the empty state and page 1 the editor; sync() shows the editor whenever
    // promptPreview is not empty.
    m_workspaceContent = new QStackedWidget;
    m_workspaceContent->addWidget(new EmptyStateView(
        tr("No project built yet"), tr("Paste a full project prompt, then click Build Project."),
        QStringLiteral("sparkles")));
    m_workspaceContent->addWidget(editor);
    layout->addWidget(m_workspaceContent);
    return workspace;
}

QWidget* BuilderOutputPanel::makeBuiltPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("builtProject"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    m_buildTitle = boldTitle(QString());
    m_buildTitle->setObjectName(QStringLiteral("buildTitle"));
    m_buildTitle->setWordWrap(true);
    m_buildSize = plainLabel(QString(), TextStyle::body);
    m_buildSize->setObjectName(QStringLiteral("buildSize"));
    applySecondaryStyle(m_buildSize);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(m_buildTitle);
    titles->addWidget(m_buildSize);
    m_layerCount = new StatusBadge(QString(), namedColor(NamedColor::blue));
    m_layerCount->setObjectName(QStringLiteral("layerCount"));
    m_panelCount = new StatusBadge(QString(), namedColor(NamedColor::indigo));
    m_panelCount->setObjectName(QStringLiteral("panelCount"));
    auto* header = new QHBoxLayout;
    header->addLayout(titles, 1);
    header->addWidget(m_layerCount, 0, Qt::AlignTop);
    header->addWidget(m_panelCount, 0, Qt::AlignTop);
    layout->addLayout(header);

    m_tabs = new QTabBar;
    m_tabs->setObjectName(QStringLiteral("outputTabs"));
    m_tabs->setAccessibleName(tr("Output"));
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    // Tabs are added in allCases order. sync() compares int(selectedBuildTab) with the tab index
    // and the handler below maps the index through allCases, so the enum's values must follow that
    // same order.
    for (BuildOutputTab tab : allCases<BuildOutputTab>()) {
        m_tabs->addTab(rawValue(tab));
    }
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        // The index is -1 when the bar has no current tab, which has no matching case.
        if (!m_syncing && index >= 0) {
            m_model.selectedBuildTab = allCases<BuildOutputTab>().at(std::size_t(index));
            showTab();
        }
    });
    layout->addWidget(m_tabs);

    m_outputText = monospacedEditor(420);
    m_outputText->setObjectName(QStringLiteral("buildOutput"));
    // The owner selects and copies from it; the build's texts are not edited here.
    m_outputText->setReadOnly(true);
    m_layers = new LayerCardModel(this);
    m_layerCards = new CardGridView(280, 10);
    m_layerCards->setObjectName(QStringLiteral("layerCards"));
    m_layerCards->setMaxColumns(1);
    m_layerCards->setItemDelegate(new LayerCardDelegate(m_layerCards));
    m_layerCards->setModel(m_layers);
    auto* layerPage = new QWidget;
    auto* layerLayout = new QVBoxLayout(layerPage);
    layerLayout->setContentsMargins(0, 0, 0, 0);
    layerLayout->addWidget(m_layerCards);
    layerLayout->addStretch(1);
    // Page 0 is the text and page 1 the layer cards, as showTab() expects.
    m_tabContent = new QStackedWidget;
    m_tabContent->addWidget(m_outputText);
    m_tabContent->addWidget(layerPage);
    layout->addWidget(m_tabContent);
    layout->addWidget(makeActions());
    m_actionResult = new StatusLine;
    m_actionResult->setObjectName(QStringLiteral("buildActionStatus"));
    layout->addWidget(m_actionResult);
    return panel;
}

QWidget* BuilderOutputPanel::makeActions() {
    // The label doubles as the object name suffix, giving names such as output-Copy.
    const struct {
        OutputAction action;
        const char* label;
        const char* symbol;
    } actions[] = {
        {copy, "Copy", "doc.on.doc"},
        {printTab, "Print Tab", "printer"},
        {printPacket, "Print Packet", "doc.text"},
        {handoff, "Cricut Handoff", "paperplane"},
        {exportSVG, "Export SVG", "square.and.arrow.up"},
        {saveTemplate, "Save to Templates", "square.on.square"},
    };
    auto* grid = new QWidget;
    m_actionGrid = new QGridLayout(grid);
    m_actionGrid->setContentsMargins(0, 0, 0, 0);
    m_actionGrid->setSpacing(actionSpacing);
    for (const auto& entry : actions) {
        auto* button = new QPushButton(Symbols::icon(QString::fromLatin1(entry.symbol)), tr(entry.label));
        button->setObjectName(QStringLiteral("output-") + QString::fromLatin1(entry.label));
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 8px;"));
        button->setMinimumWidth(leastActionWidth);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Only Save to Templates is the default button.
        button->setDefault(entry.action == saveTemplate);
        const OutputAction action = entry.action;
        connect(button, &QPushButton::clicked, this, [this, action] { emit outputActionRequested(action); });
        m_actions.push_back(button);
    }
    // m_actionColumns starts at 0, so this first call always places the buttons.
    layOutActions();
    return grid;
}

QWidget* BuilderOutputPanel::actionResult() const {
    return m_actionResult;
}

// Each column needs leastActionWidth plus spacing, except the last, so n columns fit when n*158 -
// 8 <= width. For a width of 500 this gives (500 + 8) / 158 = 3 columns: two rows of three. The
// result is clamped to 1..6, six being the number of actions. The grid is redone only when the
// count changes, filling rows left to right.
void BuilderOutputPanel::layOutActions() {
    // Measured from m_main, with a floor of one button width.
    const int width = std::max(m_main->width(), leastActionWidth);
    const int columns = std::clamp((width + actionSpacing) / (leastActionWidth + actionSpacing), 1, 6);
    if (columns == m_actionColumns) {
        return;
    }
    m_actionColumns = columns;
    for (QPushButton* button : m_actions) {
        m_actionGrid->removeWidget(button);
    }
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        m_actionGrid->addWidget(m_actions[i], int(i) / columns, int(i) % columns);
    }
}

// The base handler runs first so the new size is in place before the grid is reflowed.
void BuilderOutputPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutActions();
}

QWidget* BuilderOutputPanel::makeQuestions() {
    m_questions = new Panel;
    m_questions->setObjectName(QStringLiteral("clarifyingQuestions"));
    auto* layout = new QVBoxLayout(m_questions);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(10);
    layout->addWidget(plainLabel(tr("Clarifying Questions"), TextStyle::headline));
    m_questionList = new QListWidget;
    m_questionList->setFrameShape(QFrame::NoFrame);
    m_questionList->setWordWrap(true);
    // Scrolling is off because sync() fixes the list's height to fit every row.
    m_questionList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_questionList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_questionList->setSelectionMode(QAbstractItemView::NoSelection);
    m_questionList->viewport()->setAutoFillBackground(false);
    m_questionList->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    layout->addWidget(m_questionList);
    return m_questions;
}

QWidget* BuilderOutputPanel::makeSeeds() {
    m_seeds = new QWidget;
    m_seeds->setObjectName(QStringLiteral("conceptSeeds"));
    auto* layout = new QVBoxLayout(m_seeds);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(plainLabel(tr("Concept Seeds"), TextStyle::headline));
    m_seedModel = new ConceptListModel(this);
    auto* cards = new CardGridView(280, 10);
    cards->setObjectName(QStringLiteral("seedCards"));
    cards->setMaxColumns(1);
    cards->setItemDelegate(new ConceptCardDelegate(cards));
    cards->setModel(m_seedModel);
    layout->addWidget(cards);
    return m_seeds;
}

// The layers tab shows the cards. Any other tab shows the text page, and the text is read from the
// model again on each switch.
void BuilderOutputPanel::showTab() {
    const bool layers = m_model.selectedBuildTab == BuildOutputTab::layers;
    m_tabContent->setCurrentIndex(layers ? 1 : 0);
    if (!layers) {
        m_outputText->setText(m_model.currentBuildOutputText());
    }
}

void BuilderOutputPanel::sync() {
    m_syncing = true;
    const auto& build = m_model.buildResult();
    m_main->setCurrentIndex(build ? 1 : 0);
    m_prompt->setText(m_model.promptPreview);
    m_workspaceContent->setCurrentIndex(m_model.promptPreview.isEmpty() ? 0 : 1);
    // A build's texts are shown again only when the build is a new one.
    const int shown = build ? m_model.buildCount() : -1;
    // Redraws for a new build, or when the model's tab differs from the bar's, as after another
    // part of the screen changes selectedBuildTab.
    if (build && (shown != m_shownBuild || m_tabs->currentIndex() != int(m_model.selectedBuildTab))) {
        m_buildTitle->setText(build->title);
        m_buildSize->setText(plainNumberText(build->finishedWidthInches) + tr(" in x ") +
                             plainNumberText(build->finishedHeightInches) + tr(" in local Cricut build"));
        m_layerCount->setBadge(plainNumberText(build->layers.size()) + tr(" layers"),
                               namedColor(NamedColor::blue));
        m_panelCount->setBadge(plainNumberText(build->panels.size()) + tr(" panels"),
                               namedColor(NamedColor::indigo));
        m_layers->setLayers(build->layers);
        // Set while m_syncing is raised, so the currentChanged handler doesn't write back;
        // showTab() is called directly instead.
        m_tabs->setCurrentIndex(int(m_model.selectedBuildTab));
        showTab();
    }
    m_shownBuild = shown;
    m_syncing = false;
    m_actionResult->setText(m_model.saveMessage);
    // Shown only when the owner asked for it and there is a message.
    m_actionResult->setVisible(m_actionResultShown && !m_model.saveMessage.isEmpty());

    m_questionList->clear();
    for (const QString& question : m_model.clarifyingQuestions()) {
        m_questionList->addItem(
            new QListWidgetItem(Symbols::icon(QStringLiteral("questionmark.circle")), question));
    }
    // The height assumes rows of equal height: first row's hint times the row count, plus 4. With
    // no questions the product is 0 and the panel is hidden below.
    m_questionList->setFixedHeight(m_questionList->sizeHintForRow(0) * m_questionList->count() + 4);
    m_questions->setVisible(!m_model.clarifyingQuestions().isEmpty());
    m_seedModel->setConcepts(m_model.conceptSeeds());
    m_seeds->setVisible(!m_model.conceptSeeds().empty());
}

} // namespace tallowmere
