/*
 * Builds the AI project builder screen: an input panel and an output panel in a splitter under a
 * page header, all reading and writing the shared builder model. Each panel signal or header
 * button calls a model method and then reportResult, which records where the result message
 * belongs and calls sync. sync pushes the model's enabled states and saveMessage into the header
 * and both panels. Output actions put their outcome in saveMessage, and that result is then sized
 * and scrolled into view over two deferred steps, while store records feed the configuration badge
 * and the product and customer pickers.
 */
#include "views/ai/AIProjectBuilderView.h"

#include "core/UserFacingError.h"
#include "models/AIProjectModels.h"
#include "models/Customer.h"
#include "models/Product.h"
#include "platform/PlainTextExportDocument.h"
#include "services/AppCricutHandoffService.h"
#include "services/CricutHandoffPackage.h"
#include "services/IdeaActions.h"
#include "services/ProjectBuildActions.h"
#include "store/ModelContext.h"
#include "views/ScreenEnvironment.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/TextExport.h"
#include "views/ai/BuilderInputPanel.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/StatusLine.h"
#include "views/shared/Typography.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Floor for the result's maximum width when little or none of its column is on screen, so the text
// still wraps at a readable width.
constexpr int leastResultWidth = 160;

// Two states that need attention are orange and disabled uses the secondary text colour;
// configured falls through to green after the switch.
QColor badgeColor(ConfigurationBadge badge) {
    switch (badge) {
    case ConfigurationBadge::defaultsMissing:
    case ConfigurationBadge::backendNeeded:
        return namedColor(NamedColor::orange);
    case ConfigurationBadge::disabled:
        return secondaryTextColor();
    case ConfigurationBadge::configured:
        break;
    }
    return namedColor(NamedColor::green);
}

} // namespace

AIProjectBuilderView::AIProjectBuilderView(ScreenEnvironment& environment, AIProjectBuilderModel& work,
                                           QWidget* parent)
    : QWidget(parent), m_environment(environment), m_context(environment.modelContext), m_model(work) {
    m_input = new BuilderInputPanel(m_model);
    m_output = new BuilderOutputPanel(m_model);
    // An edit in either panel only re-syncs; it leaves unchanged where the result message is
    // shown.
    const auto edited = [this] { sync(); };
    connect(m_input, &BuilderInputPanel::edited, this, edited);
    connect(m_output, &BuilderOutputPanel::edited, this, edited);
    connect(m_input, &BuilderInputPanel::pasteRequested, this, [this] {
        m_model.paste(m_environment.desktop.clipboard.text());
        reportResult(ResultPlace::statusLine);
    });
    connect(m_input, &BuilderInputPanel::buildRequested, this, &AIProjectBuilderView::build);
    connect(m_input, &BuilderInputPanel::analyzeRequested, this, [this] {
        m_model.analyzeDetails();
        reportResult(ResultPlace::statusLine);
    });
    connect(m_input, &BuilderInputPanel::promptRequested, this, [this] {
        m_model.buildPrompt();
        reportResult(ResultPlace::statusLine);
    });
    // Copying the prompt calls sync directly rather than reportResult, so the result place stays
    // as the last action left it.
    connect(m_output, &BuilderOutputPanel::copyPromptRequested, this, [this] {
        m_environment.desktop.clipboard.setText(m_model.promptToCopy());
        sync();
    });
    connect(m_output, &BuilderOutputPanel::outputActionRequested, this,
            &AIProjectBuilderView::runOutputAction);

    // The left column is capped at 540 wide; stretch factor 1 below gives any extra width to the
    // right column.
    QScrollArea* left = columnScroll(m_input, 360);
    left->setMaximumWidth(540);
    m_right = columnScroll(m_output, 420);
    auto* split = new QSplitter(Qt::Horizontal);
    split->setChildrenCollapsible(false);
    split->addWidget(left);
    split->addWidget(m_right);
    split->setStretchFactor(1, 1);
    // The large second size hands the right pane almost all the room beyond what the left pane is
    // held to.
    split->setSizes({450, 10000});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    layout->addWidget(
        new PageHeader(tr("AI Project Builder"),
                       tr("Paste a craft prompt, build a local Cricut project packet, then export SVG "
                          "or save it as a template."),
                       makeHeaderControls()));
    // Below the two columns' least width (a 1024-point window, 150 %) they scroll sideways under the
    // header instead of being cut off.
    m_page = sidewaysScroll(split);
    layout->addWidget(m_page, 1);

    // Any change to configurations, products or customers reloads the badge and pickers; the
    // direct calls after it fill them once, before any change arrives.
    ScreenRefresh::watch<AIConfiguration, Product, Customer>(this, m_context, [this] { refreshRecords(); });
    refreshRecords();
    sync();
}

QWidget* AIProjectBuilderView::makeHeaderControls() {
    // Created empty; refreshRecords sets its text and colour, so the constructor builds the header
    // before calling refreshRecords.
    m_configuration = new StatusBadge(QString(), QColor());
    m_configuration->setObjectName(QStringLiteral("configurationBadge"));
    m_build = new QPushButton(Symbols::icon(QStringLiteral("hammer")), tr("Build Project"));
    m_build->setObjectName(QStringLiteral("buildProject"));
    m_build->setDefault(true);
    connect(m_build, &QPushButton::clicked, this, &AIProjectBuilderView::build);
    m_saveIdea = new QPushButton(Symbols::icon(QStringLiteral("square.and.arrow.down")), tr("Save Idea"));
    m_saveIdea->setObjectName(QStringLiteral("saveIdea"));
    connect(m_saveIdea, &QPushButton::clicked, this, &AIProjectBuilderView::saveIdea);

    m_headerResult = new StatusLine;
    m_headerResult->setObjectName(QStringLiteral("headerActionStatus"));

    auto* controls = new QWidget;
    auto* layout = new QHBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    // The result line takes the stretch, which pushes the badge and buttons to the right.
    layout->addWidget(m_headerResult, 1, Qt::AlignVCenter);
    layout->addWidget(m_configuration, 0, Qt::AlignVCenter);
    layout->addWidget(m_build);
    layout->addWidget(m_saveIdea);
    return controls;
}

void AIProjectBuilderView::refreshRecords() {
    // Configurations are sorted oldest first before configurationBadge sees them.
    const ConfigurationBadge badge = configurationBadge(m_context.fetch<AIConfiguration>(
        [](const AIConfiguration* a, const AIConfiguration* b) { return a->createdAt < b->createdAt; }));
    m_configuration->setBadge(configurationBadgeText(badge), badgeColor(badge));
    m_input->setProducts(
        m_context.fetch<Product>([](const Product* a, const Product* b) { return a->name < b->name; }));
    m_input->setCustomers(
        m_context.fetch<Customer>([](const Customer* a, const Customer* b) { return a->name < b->name; }));
}

void AIProjectBuilderView::sync() {
    m_build->setEnabled(m_model.canBuild());
    m_saveIdea->setEnabled(m_model.canSaveIdea());
    m_headerResult->setText(m_model.saveMessage);
    // The header line shows only after Save Idea and only with a message; other actions set its
    // text but keep it hidden.
    m_headerResult->setVisible(m_resultPlace == ResultPlace::besideHeaderActions &&
                               !m_model.saveMessage.isEmpty());
    m_input->sync();
    m_output->sync();
}

void AIProjectBuilderView::build() {
    m_model.buildPastedProject();
    reportResult(ResultPlace::statusLine);
}

void AIProjectBuilderView::reportResult(ResultPlace place) {
    m_resultPlace = place;
    m_output->setActionResultShown(place == ResultPlace::besideOutputActions);
    sync();
    // Deferred to the next event-loop turn so the result just made visible is laid out before its
    // width is measured.
    if (place == ResultPlace::besideOutputActions) {
        QTimer::singleShot(0, this, &AIProjectBuilderView::revealActionResult);
    }
}

void AIProjectBuilderView::revealActionResult() {
    QWidget* result = m_output->actionResult();
    // A hidden result needs no sizing or scrolling.
    if (!result->isVisible()) {
        return;
    }
    // Where the columns scroll sideways, the result wraps within the part of its column on screen.
    QWidget* page = m_page->viewport();
    // Example: a viewport 800 wide with the result starting at x = 500 leaves 300 on screen, so
    // its width is capped at 300; starting at 700 leaves 100, which is raised to leastResultWidth,
    // 160.
    const int onScreen = page->width() - result->mapTo(page, QPoint(0, 0)).x();
    result->setMaximumWidth(std::max(onScreen, leastResultWidth));
    // Once laid out again, it is scrolled into view.
    QTimer::singleShot(0, m_right, [this, result] { m_right->ensureWidgetVisible(result); });
}

void AIProjectBuilderView::runOutputAction(BuilderOutputPanel::OutputAction action) {
    // Every output action needs a build; without one, nothing happens and not even reportResult
    // runs.
    const auto& build = m_model.buildResult();
    if (!build) {
        return;
    }
    switch (action) {
    case BuilderOutputPanel::copy:
        m_environment.desktop.clipboard.setText(m_model.currentBuildOutputText());
        m_model.saveMessage = m_model.copiedMessage();
        break;
    case BuilderOutputPanel::printTab:
        m_environment.desktop.printer.printText(this, m_model.currentBuildOutputText(),
                                                m_model.tabJobTitle());
        m_model.saveMessage = m_model.printedTabMessage();
        break;
    case BuilderOutputPanel::printPacket:
        m_environment.desktop.printer.printText(this, build->printablePacket(), m_model.packetJobTitle());
        m_model.saveMessage = m_model.printedPacketMessage();
        break;
    case BuilderOutputPanel::handoff:
        createHandoff();
        break;
    case BuilderOutputPanel::exportSVG:
        exportSVG();
        break;
    case BuilderOutputPanel::saveTemplate:
        saveTemplate();
        break;
    }
    // Whichever branch ran, its message is shown beside the output actions.
    reportResult(ResultPlace::besideOutputActions);
}

void AIProjectBuilderView::createHandoff() {
    try {
        const CricutHandoffResult result = AppCricutHandoffService::exportPackage(
            CricutHandoffPackageService::package(*m_model.buildResult()), m_environment.desktop, this);
        m_model.saveMessage = AIProjectBuilderModel::handoffMessage(QFileInfo(result.folderPath).fileName(),
                                                                    result.openedDesignSpace);
    } catch (const UserCancelledError&) {
        m_model.saveMessage = tr("Cricut handoff canceled.");
    } catch (const UserFacingError& error) {
        m_model.saveMessage = tr("Cricut handoff failed: ") + error.message();
    }
}

void AIProjectBuilderView::exportSVG() {
    // The SVG text is exported as plain text under the model's suggested file name.
    const ExportResult result = exportTextDocument(
        this, m_environment.desktop.saveDialog, PlainTextExportDocument{m_model.buildResult()->svgString},
        TextContentType::plainText, m_model.exportFileName(), tr("Export SVG"));
    // A cancelled export leaves the earlier message in place.
    if (const std::optional<QString> message = exportStatusMessage(result)) {
        m_model.saveMessage = *message;
    }
}

void AIProjectBuilderView::saveTemplate() {
    const SaveOutcome<DesignTemplate> outcome =
        ProjectBuildActions::saveAsTemplate(m_context, *m_model.buildResult(), m_environment.clock);
    // A refused save shows the refusal text after the prefix.
    m_model.saveMessage = outcome.succeeded() ? m_model.savedTemplateMessage()
                                              : tr("Save to Templates failed: ") + outcome.refusal;
}

void AIProjectBuilderView::saveIdea() {
    // Without a draft, or when saving it fails, saveMessage keeps its earlier text, yet the header
    // result is still reported.
    if (const std::optional<IdeaDraft> draft = m_model.ideaDraft()) {
        if (IdeaActions::saveDraft(m_context, *draft, m_environment.clock)) {
            m_model.saveMessage = tr("Saved to Ideas.");
        }
    }
    reportResult(ResultPlace::besideHeaderActions);
}

} // namespace tallowmere
