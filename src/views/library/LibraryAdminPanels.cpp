/*
 * Builds three stacked cards (administrator metrics, the generation dashboard and the JSON import)
 * and refills the first two from the record lists passed to refresh. refresh keeps the masters
 * list so the Validate and Export handlers work on the same records the panels last showed; before
 * the first refresh that list is empty. Rows are rebuilt by emptying the persistent m_metrics,
 * m_nextBatch and m_lastBatch layouts with clearLibraryLayout and adding fresh widgets. Every
 * outcome leaves as a signal (statusMessage, exportRequested, pasteRefused, pasteTaken), and the
 * screen decides what to show or write.
 */
#include "views/library/LibraryAdminPanels.h"

#include "services/library/TemplateLibraryActions.h"
#include "services/library/TemplateLibraryBrowserActions.h"
#include "services/library/TemplateLibraryImportExportService.h"
#include "viewmodels/library/TemplateLibraryPanels.h"
#include "views/ScreenEnvironment.h"
#include "views/Symbols.h"
#include "views/cards/LongTextEdit.h"
#include "views/library/LibraryCard.h"
#include "views/shared/FittingGrid.h"
#include "views/shared/Labels.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Each panel is a LibraryCard with 14 px padding and 10 px spacing. Its column starts with a
// wrapping headline, and callers append their own content below it through column().
LibraryCard* panel(const QString& title) {
    auto* card = new LibraryCard(14, 10);
    QLabel* heading = plainLabel(title, TextStyle::headline);
    heading->setWordWrap(true);
    card->column()->addWidget(heading);
    return card;
}

QPushButton* button(const QString& symbol, const QString& text) {
    return new QPushButton(Symbols::icon(symbol), text);
}

// Zero margins, because the card's own padding already insets its column. Each returned layout
// stays in place and is emptied and refilled on every refresh.
QVBoxLayout* rowsLayout() {
    auto* rows = new QVBoxLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    return rows;
}

} // namespace

LibraryAdminPanels::LibraryAdminPanels(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_environment(environment) {
    LibraryCard* metrics = panel(tr("Administrator Metrics"));
    metrics->setObjectName(QStringLiteral("metricsPanel"));
    m_metrics = rowsLayout();
    metrics->column()->addLayout(m_metrics);

    LibraryCard* dashboard = panel(tr("Generation Dashboard"));
    dashboard->setObjectName(QStringLiteral("generationDashboard"));
    // Next-batch rows sit above the checks, and last-batch rows (m_lastBatch) sit below the export
    // row. showDashboard rebuilds both.
    m_nextBatch = rowsLayout();
    dashboard->column()->addLayout(m_nextBatch);
    QPushButton* validate = button(QStringLiteral("checkmark.seal"), tr("Validate"));
    QPushButton* duplicates = button(QStringLiteral("doc.on.doc"), tr("Find Duplicates"));
    // Validates m_masters as stored by the latest refresh, not the live model.
    connect(validate, &QPushButton::clicked, this,
            [this] { emit statusMessage(TemplateLibraryPanels::validationMessage(m_masters)); });
    connect(duplicates, &QPushButton::clicked, this, [this] {
        // Unlike Validate, the duplicate review runs against the model context and the clock
        // rather than the stored masters.
        emit statusMessage(TemplateLibraryBrowserActions::runDuplicateReview(m_environment.modelContext,
                                                                             m_environment.clock));
    });
    auto* checks = new FittingGridLayout(2, FittingGridLayout::Columns::asWidestWidget, 6, 6);
    checks->addWidget(validate);
    checks->addWidget(duplicates);
    dashboard->column()->addLayout(checks);
    QPushButton* exportCSV = button(QStringLiteral("square.and.arrow.up"), tr("Export Master CSV"));
    connect(exportCSV, &QPushButton::clicked, this, [this] {
        // The panel only builds the CSV document, its content type and a fixed file name. Saving
        // it is left to whoever receives exportRequested.
        emit exportRequested({TemplateLibraryImportExportService::exportMasterCSV(m_masters)},
                             TextContentType::commaSeparatedValues,
                             QStringLiteral("master-template-library.csv"));
    });
    auto* exportRow = new QHBoxLayout;
    exportRow->addWidget(exportCSV);
    // The stretch keeps the button at its natural width, pinned to the left.
    exportRow->addStretch(1);
    dashboard->column()->addLayout(exportRow);
    m_lastBatch = rowsLayout();
    dashboard->column()->addLayout(m_lastBatch);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(metrics);
    column->addWidget(dashboard);
    // makeJsonPanel also sets m_json, which the JSON lambdas read. It runs inside the constructor,
    // so m_json is set before any click can reach them.
    column->addWidget(makeJsonPanel());
}

void LibraryAdminPanels::refresh(const std::vector<TemplateMasterRecord*>& masters,
                                 const std::vector<CraftTemplate*>& templates,
                                 const std::vector<DuplicateReviewFlag*>& flags,
                                 const std::vector<TemplateGenerationJob*>& jobs) {
    // Storing the list first means any later button press uses exactly the records the metrics and
    // dashboard are built from. The pointers are held, not owned.
    m_masters = masters;
    showMetrics(masters, templates, flags, jobs);
    showDashboard(masters, jobs);
}

void LibraryAdminPanels::showMetrics(const std::vector<TemplateMasterRecord*>& masters,
                                     const std::vector<CraftTemplate*>& templates,
                                     const std::vector<DuplicateReviewFlag*>& flags,
                                     const std::vector<TemplateGenerationJob*>& jobs) {
    // Without clearing, each refresh would append a second copy of every row. The old widgets are
    // deleted only once control returns to the event loop.
    clearLibraryLayout(m_metrics);
    const LibraryMetricsPanel figures = TemplateLibraryPanels::metrics(masters, templates, flags, jobs);
    for (const LabelledValue& row : figures.rows)
        m_metrics->addWidget(new InfoRow(row.label, row.value));
    for (const ProgressFigure& figure : figures.bars) {
        QLabel* label = plainLabel(figure.label, TextStyle::callout);
        label->setWordWrap(true);
        m_metrics->addWidget(label);
        auto* bar = new QProgressBar;
        bar->setAccessibleName(figure.label);
        // The bar spans 0 to total. With a total of 0, Qt's 0–0 range makes QProgressBar draw a
        // busy indicator instead of a fill.
        bar->setRange(0, figure.total);
        bar->setValue(figure.value);
        // The label above names the bar and the accessible name covers screen readers, so the
        // percentage text is hidden and the bar can stay 8 px high.
        bar->setTextVisible(false);
        bar->setMaximumHeight(8);
        m_metrics->addWidget(bar);
    }
}

void LibraryAdminPanels::showDashboard(const std::vector<TemplateMasterRecord*>& masters,
                                       const std::vector<TemplateGenerationJob*>& jobs) {
    clearLibraryLayout(m_nextBatch);
    clearLibraryLayout(m_lastBatch);
    const GenerationDashboard dashboard = TemplateLibraryPanels::dashboard(masters, jobs);
    // While there is a next batch, its rows and a fresh Generate button are shown. Otherwise a
    // green badge takes the button's place.
    if (dashboard.nextBatch) {
        for (const LabelledValue& row : dashboard.nextBatchRows)
            m_nextBatch->addWidget(new InfoRow(row.label, row.value));
        QPushButton* generate = button(QStringLiteral("forward.frame"), tr("Generate Batch"));
        connect(generate, &QPushButton::clicked, this, [this] {
            // Generation acts on the model context and only its message is emitted. The dashboard
            // changes only when refresh is next called.
            emit statusMessage(
                TemplateLibraryActions::generateNextBatch(m_environment.modelContext, m_environment.clock)
                    .message);
        });
        auto* row = new QHBoxLayout;
        row->addWidget(generate);
        row->addStretch(1);
        m_nextBatch->addLayout(row);
    } else {
        auto* row = new QHBoxLayout;
        row->addWidget(new StatusBadge(tr("All 50 batches tracked"), namedColor(NamedColor::green)));
        row->addStretch(1);
        m_nextBatch->addLayout(row);
    }
    // Last-batch rows are shown whether or not a next batch exists.
    for (const LabelledValue& row : dashboard.lastBatchRows)
        m_lastBatch->addWidget(new InfoRow(row.label, row.value));
}

QWidget* LibraryAdminPanels::makeJsonPanel() {
    LibraryCard* card = panel(tr("JSON Import"));
    card->setObjectName(QStringLiteral("jsonPanel"));
    // The limit comes from the import service. Pastes beyond it are refused and reported through
    // LongTextEdit::refused.
    m_json = new LongTextEdit(TemplateLibraryImportExportService::longestPastedJSON);
    m_json->setObjectName(QStringLiteral("importJSON"));
    // Pasted JSON is often one long line without blanks: broken anywhere, it is laid out in one pass.
    m_json->setWordWrapMode(QTextOption::WrapAnywhere);
    m_json->setAccessibleName(tr("Compact JSON"));
    // The system fixed-width font, scaled to the caption style's point size, so compact JSON lines
    // up by character.
    QFont monospaced = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    monospaced.setPointSizeF(textStyleFont(TextStyle::caption).pointSizeF());
    m_json->setFont(monospaced);
    m_json->setMinimumHeight(90);
    // Tab moves focus to the next control instead of typing a tab into the JSON.
    m_json->setTabChangesFocus(true);
    connect(m_json, &LongTextEdit::refused, this, [this] { emit pasteRefused(m_json->refusalMessage()); });
    // The pasted signal is forwarded signal-to-signal, so the screen can drop an earlier refusal
    // message.
    connect(m_json, &LongTextEdit::pasted, this, &LibraryAdminPanels::pasteTaken);
    card->column()->addWidget(m_json);
    QPushButton* check = button(QStringLiteral("checkmark.circle"), tr("Validate JSON"));
    QPushButton* clear = button(QStringLiteral("xmark.circle"), tr("Clear"));
    connect(check, &QPushButton::clicked, this,
            [this] { emit statusMessage(TemplateLibraryPanels::jsonCheckMessage(m_json->text())); });
    // Clear goes straight to the editor and emits no status message.
    connect(clear, &QPushButton::clicked, m_json, &QPlainTextEdit::clear);
    auto* row = new FittingGridLayout(2, FittingGridLayout::Columns::asWidestWidget, 6, 6);
    row->addWidget(check);
    row->addWidget(clear);
    card->column()->addLayout(row);
    return card;
}

} // namespace tallowmere
