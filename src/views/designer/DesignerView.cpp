/*
 * Assembles the designer screen: a header with Save Template, Cricut Handoff and an Export menu,
 * then three columns holding the left column, the canvas preview, and the element inspector above
 * the SVG check panel, and a status line at the bottom. The left column's designChanged and the
 * inspector's elementEdited both end in refresh, which reads the screen model again and pushes it
 * to the heading, badge, preview, finished size, inspector and check panel. Save, export and
 * handoff report their outcome through setStatusMessage, which stores the message in the model and
 * shows it on the status line.
 */
#include "views/designer/DesignerView.h"

#include "core/MoneyText.h"
#include "core/SingleLineText.h"
#include "core/UserFacingError.h"
#include "platform/Desktop.h"
#include "services/AppCricutHandoffService.h"
#include "services/CricutHandoffPackage.h"
#include "services/TemplateActions.h"
#include "views/ScreenEnvironment.h"
#include "views/Symbols.h"
#include "views/TextExport.h"
#include "views/designer/CanvasPreview.h"
#include "views/designer/DesignerLeftColumn.h"
#include "views/designer/ElementInspector.h"
#include "views/designer/SVGCheckPanel.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/PageLayout.h"
#include "views/shared/PaneSplit.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/StatusLine.h"
#include "views/shared/Typography.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Chooses the content type passed to the save dialog; svg leaves the switch and reaches the shared
// return.
DataContentType contentType(DesignerExportKind kind) {
    switch (kind) {
    case DesignerExportKind::png:
        return DataContentType::png;
    case DesignerExportKind::jpeg:
        return DataContentType::jpeg;
    case DesignerExportKind::pdf:
        return DataContentType::pdf;
    case DesignerExportKind::svg:
        break;
    }
    return DataContentType::svg;
}

// A column of the split view, no wider than `maximumWidth`.
QWidget* column(QWidget* content, int maximumWidth) {
    // The same widget is returned, now capped in width, so it can be used inline where a pane is
    // added.
    content->setMaximumWidth(maximumWidth);
    return content;
}

} // namespace

DesignerView::DesignerView(ScreenEnvironment& environment, DesignerScreenModel& design, QWidget* parent)
    : QWidget(parent), m_context(environment.modelContext), m_desktop(environment.desktop),
      m_clock(environment.clock), m_design(design) {
    m_left = new DesignerLeftColumn(m_design);
    auto* columns = new PaneSplit;
    columns->addPane(column(m_left, 390), 290);
    columns->addPane(canvasColumn(), 460);
    columns->addPane(column(rightColumn(), 390), 290);
    columns->setStretchFactor(1, 1);
    columns->setSizes({330, 10000, 330});

    m_status = new StatusLine;
    // Starts from the message stored in the model, so a newly built view shows the last outcome
    // again.
    m_status->showMessage(m_design.statusMessage());

    QVBoxLayout* layout = scrollingPageLayout(this);
    layout->addWidget(header());
    layout->addWidget(sidewaysScroll(columns), 1);
    layout->addWidget(m_status);

    // Connected only after the columns are built, since m_inspector is created inside rightColumn.
    connect(m_left, &DesignerLeftColumn::designChanged, this, &DesignerView::refresh);
    connect(m_inspector, &ElementInspector::elementEdited, this, [this](const DesignElementDTO& element) {
        // The model is updated first; the left column then redraws its rows without reloading the
        // list, and refresh brings the rest of the screen up to date.
        m_design.replaceElement(element);
        m_left->refreshRows();
        refresh();
    });
    // Fills the labels, badge and preview, which were created empty.
    refresh();
}

QWidget* DesignerView::header() {
    auto* save = new QPushButton(Symbols::icon(QStringLiteral("square.and.arrow.down")), tr("Save Template"));
    connect(save, &QPushButton::clicked, this, &DesignerView::saveTemplate);
    auto* handoff = new QPushButton(Symbols::icon(QStringLiteral("paperplane")), tr("Cricut Handoff"));
    connect(handoff, &QPushButton::clicked, this, &DesignerView::createCricutHandoff);

    auto* exportButton = new QToolButton;
    exportButton->setObjectName(QStringLiteral("exportMenu"));
    exportButton->setText(tr("Export"));
    exportButton->setIcon(
        Symbols::icon(QStringLiteral("square.and.arrow.up"), palette().color(QPalette::HighlightedText)));
    exportButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    exportButton->setPopupMode(QToolButton::InstantPopup);
    exportButton->setStyleSheet(QStringLiteral(
        "QToolButton { background-color: palette(highlight); color: palette(highlighted-text); "
        "border-radius: 5px; padding: 4px 10px; }"));
    auto* menu = new QMenu(exportButton);
    // One menu action per export kind, labelled with its raw value and routed to prepareExport.
    for (DesignerExportKind kind : allCases<DesignerExportKind>())
        menu->addAction(rawValue(kind), this, [this, kind] { prepareExport(kind); });
    exportButton->setMenu(menu);

    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(save);
    row->addWidget(handoff);
    row->addWidget(exportButton);
    return new PageHeader(tr("Designer"),
                          tr("Create exact-size Cricut-ready SVG designs with layers, validation, and proof "
                             "exports."),
                          trailing);
}

QWidget* DesignerView::canvasColumn() {
    m_name = plainLabel(QString(), TextStyle::title2);
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    m_name->setMinimumWidth(0);
    // Minimum width 0 and an ignored horizontal policy let a long design name be cut off instead
    // of widening the canvas column.
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_exportBadge = new StatusBadge(QString(), QColor());
    auto* heading = new QHBoxLayout;
    heading->addWidget(m_name, 1);
    heading->addWidget(m_exportBadge);

    m_preview = new CanvasPreview;
    m_finishedSize = plainLabel(QString(), TextStyle::callout);
    applySecondaryStyle(m_finishedSize);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addLayout(heading);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_finishedSize);
    return content;
}

QWidget* DesignerView::rightColumn() {
    m_inspector = new ElementInspector;
    m_inspectorPane = new QStackedWidget;
    // Page 0 holds the empty state and page 1 the inspector; refresh switches between them by
    // whether an element is selected.
    m_inspectorPane->addWidget(new EmptyStateView(
        tr("Select a layer"),
        tr("Choose a text or shape layer to edit its exact position, size, color, and lock state."),
        QStringLiteral("sidebar.left")));
    m_inspectorPane->addWidget(m_inspector);
    m_check = new SVGCheckPanel;

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 8, 0);
    layout->setSpacing(14);
    layout->addWidget(m_inspectorPane);
    layout->addWidget(m_check);
    layout->addStretch();
    return columnScroll(content, 0);
}

void DesignerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Selects the first element only when nothing is selected yet, so a selection made earlier
    // survives hiding and showing the screen again.
    if (!m_design.selectedID() && !m_design.elements().empty()) {
        m_design.selectFirstIfNone();
        m_left->showDesign();
        refresh();
    }
}

void DesignerView::refresh() {
    const DesignSize size = m_design.designSize();
    // Worked out once and used for both the badge and the check panel.
    const SVGValidationReport report = m_design.validationReport();
    m_name->setText(m_design.designName());
    const bool ready = m_design.isExportReady(report);
    m_exportBadge->setBadge(ready ? tr("Export Ready") : tr("Needs Review"),
                            namedColor(ready ? NamedColor::green : NamedColor::orange));
    m_preview->showDesign(m_design.canvas(), m_design.elements(), m_design.selectedID());
    m_finishedSize->setText(tr("Finished size: ") + numberText(size.widthInches()) + QStringLiteral(" x ") +
                            numberText(size.heightInches()) + QStringLiteral(" in"));
    const DesignElementDTO* selected = m_design.selectedElement();
    m_inspectorPane->setCurrentIndex(selected ? 1 : 0);
    // Skipped when the element is unchanged, so an edit the inspector has just reported is not
    // loaded back into it.
    if (selected && !(m_inspector->element() == *selected))
        m_inspector->setElement(*selected);
    m_check->showReport(report);
}

void DesignerView::setStatusMessage(const QString& message) {
    m_design.setStatusMessage(message);
    m_status->showMessage(message);
}

void DesignerView::saveTemplate() {
    const TemplateDesign design{m_design.designName(), m_design.width(), m_design.height(), m_design.unit(),
                                m_design.elements()};
    const SaveOutcome<DesignTemplate> outcome = TemplateActions::saveDesign(m_context, design, m_clock);
    // On success the saved record supplies the name in the message; on failure the refusal text is
    // shown.
    setStatusMessage(outcome.succeeded()
                         ? tr("Saved ") + titleInMessage(outcome.record->name) + tr(" to Templates.")
                         : tr("Save Template failed: ") + outcome.refusal);
}

void DesignerView::prepareExport(DesignerExportKind kind) {
    QByteArray data;
    try {
        // A UserFacingError from exportData ends the export before any save dialog opens.
        data = m_design.exportData(kind);
    } catch (const UserFacingError& error) {
        setStatusMessage(tr("Export failed: ") + error.message());
        return;
    }
    const ExportResult result = exportDataDocument(this, m_desktop.saveDialog, {data}, contentType(kind),
                                                   m_design.exportFileName(kind));
    // When exportStatusMessage gives no message, the status line keeps its previous text.
    if (const std::optional<QString> message = exportStatusMessage(result))
        setStatusMessage(*message);
}

void DesignerView::createCricutHandoff() {
    const CricutHandoffPackage package = CricutHandoffPackageService::package(
        m_design.designName(), m_design.svgString(), m_design.designSize(), m_design.handoffLayerNames(),
        m_design.handoffNotes());
    try {
        const CricutHandoffResult result = AppCricutHandoffService::exportPackage(package, m_desktop, this);
        setStatusMessage(tr("Created Cricut handoff at ") +
                         titleInMessage(QFileInfo(result.folderPath).fileName()) +
                         tr(". Instructions copied. ") +
                         (result.openedDesignSpace ? tr("Opened Cricut Design Space.")
                                                   : tr("Cricut Design Space was not found.")));
    } catch (const UserCancelledError&) {
        setStatusMessage(tr("Cricut handoff canceled."));
    } catch (const UserFacingError& error) {
        setStatusMessage(tr("Cricut handoff failed: ") + error.message());
    }
}

} // namespace tallowmere
