/*
 * Shows the library's detail pane for one master, rebuilding its header, action buttons and tab
 * body from the records on each showMaster call and on each tab change. showMaster compares the
 * new master and template IDs with the previous ones and, when either differs, resets the tab,
 * cost text and pricing messages before rebuilding. The pricing tab's cost text and messages live
 * in this view rather than in the tab widget, so they survive every rebuild of the body;
 * recalculate reads that text, calls the pricing action and rebuilds the body to show its outcome.
 */
#include "views/library/TemplateDetailView.h"

#include "models/library/CraftTemplate.h"
#include "models/library/TemplateLibraryRecords.h"
#include "services/library/TemplateLibraryBrowserActions.h"
#include "viewmodels/library/MaterialCostText.h"
#include "views/ScreenEnvironment.h"
#include "views/Symbols.h"
#include "views/library/LibraryCard.h"
#include "views/library/TemplateDetailTabs.h"
#include "views/library/TemplatePricingTab.h"
#include "views/shared/FittingGrid.h"
#include "views/shared/PageLayout.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tallowmere {

namespace {

// Serves both as the message set when the cost text cannot be read and as the text recalculate
// compares an outcome's message with, to decide whether the cost field shows a problem.
const QString invalidCostMessage = QStringLiteral("Enter a valid material cost.");

} // namespace

TemplateDetailView::TemplateDetailView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_environment(environment) {
    m_title = plainLabel(QString(), TextStyle::title2);
    m_title->setObjectName(QStringLiteral("detailTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setWordWrap(true);
    m_categoryLine = plainLabel(QString(), TextStyle::body);
    m_categoryLine->setWordWrap(true);
    applySecondaryStyle(m_categoryLine);
    m_favorite = new QPushButton;
    m_favorite->setObjectName(QStringLiteral("favoriteButton"));
    connect(m_favorite, &QPushButton::clicked, this, [this] {
        if (m_master)
            TemplateLibraryBrowserActions::toggleFavorite(m_environment.modelContext, *m_master,
                                                          m_environment.clock);
    });

    auto* titles = new QVBoxLayout;
    titles->setSpacing(5);
    titles->addWidget(m_title);
    titles->addWidget(m_categoryLine);
    // Two buttons a row, or one where the pane is narrow, so that every action stays in view.
    m_actions = new FittingGridLayout(2, FittingGridLayout::Columns::asWidestWidget, 8, 8);

    m_tabs = new QTabBar;
    m_tabs->setObjectName(QStringLiteral("detailTabs"));
    m_tabs->setAccessibleName(tr("Section"));
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setDrawBase(false);
    // Tabs are added in allCases order, so a tab's index in the bar is its position in allCases;
    // the currentChanged handler and selectTab both rely on that.
    for (TemplateDetailTab tab : allCases<TemplateDetailTab>())
        m_tabs->addTab(rawValue(tab));
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        // Index -1 means no current tab; an index already matching m_tab needs no rebuild.
        if (index < 0 || allCases<TemplateDetailTab>().at(std::size_t(index)) == m_tab)
            return;
        m_tab = allCases<TemplateDetailTab>().at(std::size_t(index));
        showContent();
    });

    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("detailScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // With the vertical scroll bar always shown, the viewport width does not change when the body
    // grows past the pane's height, so wrapped text is not laid out twice.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No horizontal scrolling and a resizable widget make the body take the viewport's width, so
    // its text wraps instead of running off to the side.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_top = new QWidget;
    auto* top = new QVBoxLayout(m_top);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(12);
    top->addWidget(titleRow(m_title, titles, m_favorite));
    top->addLayout(m_actions);
    top->addWidget(m_tabs);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(m_top);
    // Stretch 1 gives the scroll area all the height the top part leaves.
    layout->addWidget(m_scroll, 1);
}

void TemplateDetailView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitTop();
}

// The header and the actions take more lines in a narrow pane: the pane asks for the height they take at
// its width, so that a short page scrolls to them instead of squeezing them over each other.
void TemplateDetailView::fitTop() {
    // The minimum height follows the top part's height at the pane's current width, so it is
    // recalculated on every resize and every rebuild.
    m_top->setMinimumHeight(m_top->heightForWidth(width()));
}

void TemplateDetailView::showMaster(TemplateMasterRecord* master, CraftTemplate* detailed,
                                    std::vector<DuplicateReviewFlag*> flags) {
    // A missing template counts as the null UUID, so generating a detailed template for the shown
    // master changes the ID from null and starts the pane afresh.
    const QUuid detailedID = detailed ? detailed->id : QUuid();
    // The comparison uses the IDs stored by the previous call, which are only updated below, after
    // resetFor.
    if (!master || master->id != m_masterID || detailedID != m_detailedID)
        resetFor(detailed);
    m_master = master;
    m_detailed = detailed;
    m_flags = std::move(flags);
    m_masterID = master ? master->id : QUuid();
    m_detailedID = detailedID;
    showHeader();
    showActions();
    showContent();
    // The header and actions may have changed their line count, so the top part's minimum height
    // is fitted again.
    fitTop();
}

void TemplateDetailView::selectTab(TemplateDetailTab tab) {
    const std::vector<TemplateDetailTab> tabs = allCases<TemplateDetailTab>();
    // The index is the tab's position in allCases, the same order the bar's tabs were added in.
    m_tabs->setCurrentIndex(int(std::find(tabs.begin(), tabs.end(), tab) - tabs.begin()));
}

// One template's cost never reprices another: a new master or template starts with its own cost.
void TemplateDetailView::resetFor(const CraftTemplate* detailed) {
    m_tab = TemplateDetailTab::overview;
    // The blocker keeps currentChanged from rebuilding the body while the index is reset;
    // showMaster rebuilds it afterwards anyway.
    const QSignalBlocker quiet(m_tabs);
    m_tabs->setCurrentIndex(0);
    // The cost field starts from the template's stored material cost; with no detailed template it
    // is empty.
    m_costText =
        detailed ? tallowmere::materialCostText(detailed->content().pricing.materialCost) : QString();
    m_pricingMessage.clear();
    m_costProblem.clear();
}

void TemplateDetailView::showHeader() {
    if (!m_master)
        return;
    // The title joins the display number and the shown title with a single space.
    m_title->setText(m_master->displayNumber() + u' ' + shownText(m_master->title));
    m_categoryLine->setText(TemplateDetailTexts::categoryLine(*m_master));
    const bool favorite = m_master->isFavorite;
    m_favorite->setText(favorite ? tr("Favorited") : tr("Favorite"));
    m_favorite->setIcon(Symbols::icon(favorite ? QStringLiteral("star.fill") : QStringLiteral("star"),
                                      favorite ? namedColor(NamedColor::yellow) : QColor()));
}

void TemplateDetailView::showActions() {
    // The previous buttons are removed first, as this runs on every showMaster call.
    clearLibraryLayout(m_actions);
    const auto add = [this](const QString& symbol, const QString& text, auto signal) {
        auto* button = new QPushButton(Symbols::icon(symbol), text);
        // The button reads m_detailed when clicked, not when created, and emits nothing if no
        // template is shown by then.
        connect(button, &QPushButton::clicked, this, [this, signal] {
            if (m_detailed)
                emit(this->*signal)(m_detailed);
        });
        m_actions->addWidget(button);
    };
    // A master without a detailed template offers only the generate action.
    if (!m_detailed) {
        auto* generate =
            new QPushButton(Symbols::icon(QStringLiteral("doc.badge.plus")), tr("Generate Local Detail"));
        connect(generate, &QPushButton::clicked, this, &TemplateDetailView::createDetailRequested);
        m_actions->addWidget(generate);
        return;
    }
    add(QStringLiteral("pencil"), tr("Customize Template"), &TemplateDetailView::customizeRequested);
    add(QStringLiteral("plus.square.on.square"), tr("Duplicate Template"),
        &TemplateDetailView::customizeRequested);
    add(QStringLiteral("doc.text"), tr("Export JSON"), &TemplateDetailView::exportJSONRequested);
    add(QStringLiteral("printer"), tr("Print Instructions"), &TemplateDetailView::exportPacketRequested);
}

void TemplateDetailView::showContent() {
    QWidget* content = nullptr;
    if (m_master)
        content = m_detailed ? detailedContent(*m_detailed) : TemplateDetailTabs::masterSummary(*m_master);
    if (content) {
        auto* margin = new QWidget;
        auto* column = new QVBoxLayout(margin);
        // The 12-pixel right and bottom margins keep the body clear of the always-on scroll bar
        // and the pane's lower edge.
        column->setContentsMargins(0, 0, 12, 12);
        column->addWidget(content);
        column->addStretch(1);
        content = margin;
    }
    // Later: the old body may hold the button whose press led here.
    if (QWidget* old = m_scroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    if (content)
        m_scroll->setWidget(content);
}

QWidget* TemplateDetailView::detailedContent(const CraftTemplate& detailed) {
    // Every tab of this build reads from this one local copy of the content.
    const DetailedCraftTemplateContent content = detailed.content();
    const CopyText copyText = [this](const QString& text) { copy(text); };
    switch (m_tab) {
    case TemplateDetailTab::overview:
        return TemplateDetailTabs::overviewTab(detailed, content, m_flags);
    case TemplateDetailTab::design:
        return TemplateDetailTabs::designTab(content);
    case TemplateDetailTab::personalize:
        return TemplateDetailTabs::personalizeTab(content);
    case TemplateDetailTab::materials:
        return TemplateDetailTabs::materialsTab(content, copyText);
    case TemplateDetailTab::production:
        return TemplateDetailTabs::productionTab(content);
    case TemplateDetailTab::pricing: {
        // The pricing tab is given the view's stored cost text and messages, so a rebuilt tab
        // shows what the user typed and the last outcome.
        auto* tab = new TemplatePricingTab(content.pricing, m_costText, m_pricingMessage, m_costProblem);
        // An edit only updates the stored text and clears the problem; the body is not rebuilt, so
        // typing keeps its focus.
        connect(tab, &TemplatePricingTab::costEdited, this, [this](const QString& text) {
            m_costText = text;
            m_costProblem.clear();
        });
        connect(tab, &TemplatePricingTab::calculateRequested, this, &TemplateDetailView::recalculate);
        return tab;
    }
    case TemplateDetailTab::listing:
        return TemplateDetailTabs::copyTab(
            tr("Product Listing"), TemplateDetailTexts::listingSections(content.productListing), copyText);
    case TemplateDetailTab::social:
        return TemplateDetailTabs::copyTab(
            tr("Social Media"), TemplateDetailTexts::socialSections(content.socialMedia), copyText);
    case TemplateDetailTab::aiPrompts:
        return TemplateDetailTabs::aiPromptTab(content, copyText, [this] {
            if (m_detailed)
                emit sendToIdeasRequested(m_detailed);
        });
    case TemplateDetailTab::safety:
        return TemplateDetailTabs::safetyTab(content);
    case TemplateDetailTab::quality:
        return TemplateDetailTabs::qualityTab(content);
    }
    return nullptr;
}

void TemplateDetailView::recalculate() {
    if (!m_detailed)
        return;
    // Unreadable text sets the invalid-cost message as both the pricing message and the field's
    // problem, and the pricing action is not called.
    const std::optional<Decimal> cost = readMaterialCost(m_costText);
    if (!cost) {
        m_pricingMessage = invalidCostMessage;
        m_costProblem = invalidCostMessage;
        showContent();
        return;
    }
    const auto outcome = TemplateLibraryBrowserActions::recalculatePricing(
        m_environment.modelContext, *m_detailed, *cost, m_environment.clock);
    m_pricingMessage = outcome.message;
    // Only the invalid-cost message is shown against the field; any other outcome message clears
    // the field's problem.
    m_costProblem = outcome.message == invalidCostMessage ? outcome.message : QString();
    showContent();
}

void TemplateDetailView::copy(const QString& text) {
    // Copying goes through the environment's clipboard rather than a global one.
    m_environment.desktop.clipboard.setText(text);
}

} // namespace tallowmere
