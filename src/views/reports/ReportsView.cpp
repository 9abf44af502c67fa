/*
 * Builds the reports screen: header buttons for CSV export and printing, a row with the report
 * picker, the date range and a row-count badge, a row of metric cards, and a panel with the
 * report's title, summary and either its table or an empty state. The screen model holds the
 * fetched records, the chosen report and the range; each control writes into it and calls
 * showReport, which reads the model's report and redraws the badge, cards, heading and table.
 * Store changes to watched record types refetch the records and then redraw.
 */
#include "views/reports/ReportsView.h"

#include "core/Enumeration.h"
#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"
#include "views/DateField.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/TextExport.h"
#include "views/reports/ReportTableModel.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/MetricCard.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/StatusLine.h"
#include "views/shared/Typography.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

constexpr int kindPickerWidth = 300;
constexpr int leastTableHeight = 340;

// The report's panel: a rounded card on the thin material.
class ReportPanel : public QFrame {
protected:
    // The panel draws only the shared panel background; its children paint themselves.
    void paintEvent(QPaintEvent*) override { paintPanelBackground(this); }
};

// Lays the widgets side by side in the order given, with no margins.
QWidget* row(std::initializer_list<QWidget*> widgets, int spacing) {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    return holder;
}

} // namespace

// The model starts from the current calendar and the environment's clock; the date fields take
// their first days from it.
ReportsView::ReportsView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_context(environment.modelContext), m_desktop(environment.desktop),
      m_model(Calendar::current(), environment.clock) {
    QVBoxLayout* page = scrollingPageLayout(this);
    page->addWidget(new PageHeader(
        tr("Reports"),
        tr("Sales, profit, inventory, customer, and workflow reporting with CSV and printable exports."),
        makeHeaderButtons()));
    page->addWidget(makeControls());
    // The cards layout starts empty; showCards fills it on every redraw.
    m_cards = new QHBoxLayout;
    m_cards->setSpacing(12);
    page->addLayout(m_cards);
    page->addWidget(makeReportPanel(), 1);
    m_status = new StatusLine;
    page->addWidget(m_status);

    // Any change to orders, line items, reservations, customers, products, materials or settings
    // refetches and redraws.
    ScreenRefresh::watch<CustomerOrder, OrderLineItem, InventoryReservation, Customer, Product,
                         InventoryMaterial, BusinessSettings>(this, m_context, [this] {
        reloadRecords();
        showReport();
    });
    // Runs after the controls and panel are built, since showReport writes to the badge, cards,
    // title, summary and table.
    reloadRecords();
    showReport();
}

QWidget* ReportsView::makeHeaderButtons() {
    auto* exportButton = new QPushButton(Symbols::icon(QStringLiteral("tablecells")), tr("Export CSV"));
    exportButton->setToolTip(tr("Save this report as a CSV file."));
    connect(exportButton, &QPushButton::clicked, this, &ReportsView::exportCSV);
    auto* printButton = new QPushButton(Symbols::icon(QStringLiteral("printer")), tr("Print View"));
    printButton->setToolTip(tr("Print this report as text."));
    connect(printButton, &QPushButton::clicked, this, &ReportsView::printReport);
    return row({exportButton, printButton}, 8);
}

QWidget* ReportsView::makeControls() {
    m_kind = new QComboBox;
    m_kind->setObjectName(QStringLiteral("reportPicker"));
    m_kind->setAccessibleName(tr("Report"));
    // Items follow allCases order, which the index lookup in the handler below relies on.
    for (ReportKind kind : allCases<ReportKind>()) {
        m_kind->addItem(rawValue(kind));
    }
    // The starting report is set before the signal is connected, so the handler does not run for
    // it.
    m_kind->setCurrentText(rawValue(m_model.selectedReport()));
    m_kind->setMaximumWidth(kindPickerWidth);
    m_kind->setMinimumContentsLength(12);
    m_kind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_kind->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Maps the combo index back to a kind by position in allCases.
        m_model.setSelectedReport(allCases<ReportKind>().at(std::size_t(index)));
        showReport();
    });

    m_from = new DateField(m_model.startDay());
    m_from->setObjectName(QStringLiteral("fromDate"));
    m_from->setAccessibleName(tr("From"));
    // Connected after the field is given the model's day, so the model is not written back with
    // its own value.
    connect(m_from, &QDateEdit::dateChanged, this, [this](QDate day) {
        m_model.setStartDay(day);
        showReport();
    });
    m_to = new DateField(m_model.endDay());
    m_to->setObjectName(QStringLiteral("toDate"));
    m_to->setAccessibleName(tr("To"));
    connect(m_to, &QDateEdit::dateChanged, this, [this](QDate day) {
        m_model.setEndDay(day);
        showReport();
    });

    m_badge = new StatusBadge(QString(), namedColor(NamedColor::blue));

    auto* controls = new QWidget;
    auto* layout = new QHBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Every label but the first gets 12 pixels before it; the buddy lets the label's mnemonic move
    // focus to its control.
    auto addTitled = [&](const QString& title, QWidget* control, int stretch) {
        QLabel* label = plainLabel(title, TextStyle::body);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        label->setBuddy(control);
        if (layout->count() > 0) {
            layout->addSpacing(12);
        }
        layout->addWidget(label);
        layout->addWidget(control, stretch);
    };
    // Only the report picker stretches; the date fields keep their own widths.
    addTitled(tr("Report"), m_kind, 1);
    addTitled(tr("From"), m_from, 0);
    addTitled(tr("To"), m_to, 0);
    layout->addStretch(0);
    layout->addWidget(m_badge, 0, Qt::AlignVCenter);
    return controls;
}

QWidget* ReportsView::makeReportPanel() {
    // A bold copy of the title2 font, set on the label after plainLabel styles it.
    QFont titleFont = textStyleFont(TextStyle::title2);
    titleFont.setBold(true);
    m_title = plainLabel(QString(), TextStyle::title2);
    m_title->setObjectName(QStringLiteral("reportTitle"));
    m_title->setFont(titleFont);
    m_title->setWordWrap(true);
    m_summary = plainLabel(QString(), TextStyle::body);
    m_summary->setObjectName(QStringLiteral("reportSummary"));
    m_summary->setWordWrap(true);
    applySecondaryStyle(m_summary);

    m_empty = new EmptyStateView(tr("No rows for this report"),
                                 tr("Adjust the date range, add orders, or add inventory records."),
                                 QStringLiteral("chart.pie"));

    m_rows = new ReportTableModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("reportTable"));
    m_table->setModel(m_rows);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->verticalHeader()->hide();
    // Each row is one line of the table's font plus 12 pixels.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 12);
    QHeaderView* columns = m_table->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    // The detail column takes the spare width; label and value start at 220 and 130 and can be
    // dragged.
    columns->setSectionResizeMode(ReportTableModel::detail, QHeaderView::Stretch);
    columns->resizeSection(ReportTableModel::label, 220);
    columns->resizeSection(ReportTableModel::value, 130);
    m_table->setMinimumHeight(leastTableHeight);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* panel = new ReportPanel;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(4);
    heading->addWidget(m_title);
    heading->addWidget(m_summary);
    column->addLayout(heading);
    // Both the empty state and the table sit in the column; showReport makes only one of them
    // visible.
    column->addWidget(m_empty, 1);
    column->addWidget(m_table, 1);
    return panel;
}

void ReportsView::reloadRecords() {
    const std::vector<BusinessSettings*> settings = m_context.fetch<BusinessSettings>();
    // Orders come in order-date order, materials by name, and settings as the first record or null
    // when none exist.
    m_model.setRecords(
        m_context.fetch<CustomerOrder>(
            [](const CustomerOrder* a, const CustomerOrder* b) { return a->orderDate < b->orderDate; }),
        m_context.fetch<InventoryMaterial>(
            [](const InventoryMaterial* a, const InventoryMaterial* b) { return a->name < b->name; }),
        settings.empty() ? nullptr : settings.front());
}

void ReportsView::showReport() {
    const BusinessReport& report = m_model.report();
    // The badge is blue when the report has rows and in the secondary text colour otherwise.
    m_badge->setBadge(m_model.rowBadgeText(),
                      m_model.hasRows() ? namedColor(NamedColor::blue) : secondaryTextColor());
    showCards();
    m_title->setText(report.title);
    m_summary->setText(report.summary);
    // setRows takes its vector by value, so the model gets its own copy of the report's rows.
    m_rows->setRows(report.rows);
    m_empty->setVisible(report.rows.empty());
    m_table->setVisible(!report.rows.empty());
}

void ReportsView::showCards() {
    // takeAt returns null once the layout is empty, so every old card and its layout item are
    // deleted before new ones are added.
    while (QLayoutItem* item = m_cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    struct Card {
        const char* title;
        const char* symbol;
        NamedColor tint;
    };
    // The titles, symbols and tints must stay in the order of cardValues, which returns four
    // values for these four cards.
    static constexpr Card cards[] = {
        {"Orders in Range", "tray.full", NamedColor::blue},
        {"Revenue in Range", "dollarsign.circle", NamedColor::green},
        {"Profit in Range", "chart.line.uptrend.xyaxis", NamedColor::indigo},
        {"Low Stock", "exclamationmark.triangle", NamedColor::orange},
    };
    const std::array<QString, 4> values = m_model.cardValues();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Each card gets stretch 1, so the four share the row's width equally.
        m_cards->addWidget(new MetricCard(tr(cards[i].title), values[i], QString::fromUtf8(cards[i].symbol),
                                          namedColor(cards[i].tint)),
                           1);
    }
}

void ReportsView::exportCSV() {
    const PlainTextExportDocument document{m_model.exportedReport().csv()};
    const ExportResult result =
        exportTextDocument(this, m_desktop.saveDialog, document, TextContentType::commaSeparatedValues,
                           m_model.csvFileName(), tr("Export CSV"));
    // The status line changes only when exportStatusMessage gives a message for the result.
    if (const std::optional<QString> message = exportStatusMessage(result)) {
        m_status->showMessage(*message);
    }
}

void ReportsView::printReport() {
    const BusinessReport report = m_model.exportedReport();
    // The report is printed as plain text under its title, and the model's printed message is
    // shown once printText returns.
    m_desktop.printer.printText(this, report.printableText(), report.title);
    m_status->showMessage(m_model.printedMessage());
}

} // namespace tallowmere
