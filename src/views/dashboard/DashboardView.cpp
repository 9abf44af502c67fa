/*
 * Builds the dashboard: a header with a New Order action, a grid of metric cards and rows of
 * titled panels with charts, status counts, low-stock materials, goal progress and product
 * profitability. All figures come from a `DashboardSummary`, which `redraw` builds from a cached
 * order snapshot, freshly fetched materials, the first business settings record, the current
 * calendar and the clock. The snapshot is updated in place from each change set where possible, or
 * dropped so the next redraw fetches every order again. Each redraw builds a new body widget and
 * replaces the old one inside the scroll area.
 */
#include "views/dashboard/DashboardView.h"

#include "core/AppLocale.h"
#include "core/MoneyText.h"
#include "models/BusinessSettings.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"
#include "services/ChangedOrders.h"
#include "viewmodels/dashboard/DashboardSummary.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/Labels.h"
#include "views/shared/MetricCard.h"
#include "views/shared/PageLayout.h"
#include "views/shared/Typography.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tallowmere {

namespace {

constexpr int chartHeight = 260;
constexpr int lowStockRowLimit = 5;

const QString pageTitle = QStringLiteral("Tallowmere");
const QString pageSubtitle =
    QStringLiteral("The complete Mac business system for turning personalized-product "
                   "ideas into profitable, production-ready orders.");

// A titled panel on the thin material: a rounded, slightly translucent card.
class Panel : public QFrame {
public:
    // The title label is always the first widget in the column, and everything added later goes
    // under it. Expanding horizontally lets panels in a row share its width.
    Panel(const QString& title, int spacing, QWidget* parent = nullptr) : QFrame(parent) {
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(16, 16, 16, 16);
        m_column->setSpacing(spacing);
        m_column->setAlignment(Qt::AlignTop);
        m_column->addWidget(plainLabel(title, TextStyle::headline, this));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    void add(QWidget* widget) { m_column->addWidget(widget); }
    void add(QLayout* layout) { m_column->addLayout(layout); }

protected:
    // The base frame is never painted; the shared panel background is drawn in its place.
    void paintEvent(QPaintEvent*) override { paintPanelBackground(this); }

private:
    QVBoxLayout* m_column;
};

// A progress fraction as whole percent, truncated: 0.999 reads 99%. The fraction is read back as the
// shortest decimal that gives it, so 0.29 reads 29% (in binary, 0.29 * 100 lies just below 29).
QString goalPercentText(double progress) {
    // A progress that does not parse as a decimal falls back to a default-constructed Decimal.
    const Decimal fraction =
        Decimal::fromString(QString::number(progress, 'g', QLocale::FloatingPointShortest))
            .value_or(Decimal());
    // Rounding down keeps a goal from reading 100% before it is reached. For example, 0.4567
    // becomes 45.67, which becomes 45%.
    return percentageText((fraction * 100).rounded(0, RoundingMode::down));
}

QWidget* chartOrEmptyState(const QString& title, const std::vector<DashboardChartValue>& values,
                           const QColor& color) {
    // `all_of` is true for an empty list, so a summary with no months or categories also gets the
    // empty state.
    const bool allZero =
        std::ranges::all_of(values, [](const DashboardChartValue& value) { return value.amount.isZero(); });
    if (allZero) {
        auto* empty = new EmptyStateView(QStringLiteral("No chart data yet"),
                                         QStringLiteral("Charts will fill in after orders are added."),
                                         QStringLiteral("chart.bar"));
        empty->setFixedHeight(chartHeight);
        return empty;
    }

    auto* bars = new QBarSet(title);
    bars->setColor(color);
    bars->setBorderColor(color);
    QStringList labels;
    // Starting both bounds at zero means an all-positive chart gets a range from 0 to its highest
    // value, and an all-negative one from its lowest value to 0.
    double lowest = 0;
    double highest = 0;
    for (const DashboardChartValue& value : values) {
        const double amount = value.amount.doubleValue();
        bars->append(amount);
        labels << value.label;
        lowest = std::min(lowest, amount);
        highest = std::max(highest, amount);
    }
    auto* series = new QBarSeries;
    series->setName(title);
    // The bar set, and the series, axes and chart after it, are handed on to their Qt Charts
    // parents, ending with the view, which takes the chart.
    series->append(bars);

    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    // The axis labels write their numbers the way the rest of the screen does.
    chart->setLocalizeNumbers(true);
    chart->setLocale(appLocale());

    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    categories->setTitleText(QStringLiteral("Month"));
    categories->setTitleVisible(false);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);

    // The value axis always holds zero, so negative bars hang below it.
    auto* amounts = new QValueAxis;
    amounts->setRange(lowest, highest);
    // Nice numbers may widen the range past the data so the ticks fall on round values.
    amounts->applyNiceNumbers();
    chart->addAxis(amounts, Qt::AlignLeft);
    series->attachAxis(amounts);

    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFixedHeight(chartHeight);
    view->setAccessibleName(title);
    return view;
}

Panel* chartPanel(const QString& title, const std::vector<DashboardChartValue>& values, NamedColor color) {
    auto* panel = new Panel(title, 12);
    panel->add(chartOrEmptyState(title, values, namedColor(color)));
    return panel;
}

Panel* statusPanel(const DashboardSummary& summary) {
    auto* panel = new Panel(QStringLiteral("Orders by Status"), 12);
    const std::vector<DashboardChartValue> statuses = summary.ordersByStatus();
    // With no statuses the loop below adds nothing, so the empty state is the only content.
    if (statuses.empty())
        panel->add(new EmptyStateView(QStringLiteral("No active orders"),
                                      QStringLiteral("Order counts will appear here after orders are added."),
                                      QStringLiteral("tray")));
    for (const DashboardChartValue& status : statuses)
        panel->add(new InfoRow(status.label, numberText(status.amount)));
    return panel;
}

Panel* lowStockPanel(const DashboardSummary& summary) {
    auto* panel = new Panel(QStringLiteral("Low-Stock Materials"), 12);
    const std::vector<InventoryMaterial*> materials = summary.lowStockMaterials();
    if (materials.empty())
        panel->add(new EmptyStateView(
            QStringLiteral("Stock looks clear"),
            QStringLiteral("Low-stock warnings will appear when inventory is below its reorder point."),
            QStringLiteral("checkmark.circle")));
    // Only the first five materials in the summary's order are listed. For example, eight low
    // materials show five rows and no note of the other three.
    const std::size_t shown = std::min<std::size_t>(materials.size(), lowStockRowLimit);
    for (std::size_t i = 0; i < shown; ++i)
        panel->add(new InfoRow(materials[i]->name, numberText(materials[i]->quantityAvailable())));
    return panel;
}

QLayout* goalBlock(const QString& label, double progress) {
    auto* block = new QVBoxLayout;
    block->setSpacing(8);
    block->addWidget(new InfoRow(label, goalPercentText(progress)));
    auto* bar = new QProgressBar;
    // Tenths of a percent give the bar finer steps than whole percents. A progress of 0.4567 sets
    // 457 of 1000.
    bar->setRange(0, 1000);
    bar->setValue(static_cast<int>(std::lround(progress * 1000)));
    bar->setTextVisible(false);
    bar->setAccessibleName(label);
    block->addWidget(bar);
    return block;
}

QWidget* planLine(const QString& text) {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto* symbol = new QLabel;
    // The target symbol is sized to the callout font's line height, so it matches the text beside
    // it.
    const int size = QFontMetrics(textStyleFont(TextStyle::callout)).height();
    symbol->setPixmap(Symbols::icon(QStringLiteral("target")).pixmap(size, size));
    row->addWidget(symbol);
    row->addWidget(plainLabel(text, TextStyle::callout), 1);
    return line;
}

Panel* goalPanel(const DashboardSummary& summary) {
    auto* panel = new Panel(QStringLiteral("Monthly Goal Plan"), 16);
    panel->add(goalBlock(QStringLiteral("Revenue Goal"), summary.revenueGoalProgress()));
    panel->add(goalBlock(QStringLiteral("Profit Goal"), summary.profitGoalProgress()));
    for (const QString& line : summary.goalActivitySummary())
        panel->add(planLine(line));
    return panel;
}

QLabel* rankingHeading(const QString& text) {
    QLabel* heading = plainLabel(text, TextStyle::callout);
    QFont font = heading->font();
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    return heading;
}

Panel* productProfitPanel(const DashboardSummary& summary) {
    auto* panel = new Panel(QStringLiteral("Product Profitability"), 12);
    const ProductProfitRankings rankings = summary.productProfitRankings();
    // Only the most-profitable list is checked. When it is empty, neither list nor the divider is
    // shown.
    if (rankings.most.empty()) {
        panel->add(new EmptyStateView(
            QStringLiteral("No product profit yet"),
            QStringLiteral("Profitability appears after orders with line-item costs are added."),
            QStringLiteral("chart.line.uptrend.xyaxis")));
        return panel;
    }
    panel->add(rankingHeading(QStringLiteral("Most Profitable")));
    for (const DashboardChartValue& product : rankings.most)
        panel->add(new InfoRow(product.label, currencyString(product.amount)));
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    panel->add(divider);
    panel->add(rankingHeading(QStringLiteral("Least Profitable")));
    for (const DashboardChartValue& product : rankings.least)
        panel->add(new InfoRow(product.label, currencyString(product.amount)));
    return panel;
}

QGridLayout* metricGrid(const DashboardSummary& summary) {
    struct Card {
        const char* title;
        QString value;
        const char* symbol;
        NamedColor tint;
    };
    // The cards appear in reading order. Their titles and symbol names are UTF-8 literals turned
    // into QString when each card is made.
    const Card cards[] = {
        {"Sales Today", currencyString(summary.salesToday()), "dollarsign.circle", NamedColor::teal},
        {"Sales This Week", currencyString(summary.salesThisWeek()), "calendar.badge.clock",
         NamedColor::cyan},
        {"Sales This Month", currencyString(summary.salesThisMonth()), "calendar", NamedColor::blue},
        {"Gross Profit This Month", currencyString(summary.grossProfitThisMonth()),
         "chart.line.uptrend.xyaxis", NamedColor::green},
        {"Gross Margin", percentageText(summary.grossMarginThisMonth()), "percent", NamedColor::mint},
        {"Average Order Value", currencyString(summary.averageOrderValue()), "equal.circle",
         NamedColor::purple},
        {"Outstanding Balances", currencyString(summary.outstandingBalances()), "creditcard",
         NamedColor::pink},
        {"Business Health", plainNumberText(summary.businessHealthScore()),
         "gauge.with.dots.needle.bottom.50percent", NamedColor::orange},
        {"Due Today", plainNumberText(summary.ordersDueToday()), "clock", NamedColor::orange},
        {"Due This Week", plainNumberText(summary.ordersDueThisWeek()), "calendar.badge.clock",
         NamedColor::orange},
        {"Awaiting Approval", plainNumberText(summary.ordersAwaitingApproval()),
         "person.crop.circle.badge.questionmark", NamedColor::pink},
        {"In Production", plainNumberText(summary.ordersInProduction()), "hammer", NamedColor::indigo},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    for (int i = 0; i < int(std::size(cards)); ++i) {
        const Card& card = cards[i];
        // Cards fill four columns per row. Index 5 lands in row 1, column 1, and the twelve cards
        // make three full rows.
        grid->addWidget(new MetricCard(QString::fromUtf8(card.title), card.value,
                                       QString::fromUtf8(card.symbol), namedColor(card.tint)),
                        i / 4, i % 4);
    }
    // Equal stretch gives each column the same share of the width whatever the card contents.
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 1);
    return grid;
}

QHBoxLayout* panelRow(std::initializer_list<Panel*> panels) {
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    for (Panel* panel : panels)
        row->addWidget(panel, 1, Qt::AlignTop);
    return row;
}

} // namespace

DashboardView::DashboardView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_context(environment.modelContext), m_clock(environment.clock) {
    auto* newOrder = new QPushButton(Symbols::icon(QStringLiteral("plus")), QStringLiteral("New Order"));
    newOrder->setDefault(true);
    newOrder->setToolTip(QStringLiteral("Create a new customer order."));
    ScreenNavigation& navigation = environment.navigation;
    // The button and the standard New shortcut emit the same navigation signal. The shortcut works
    // anywhere in the window, not only when the dashboard has focus.
    connect(newOrder, &QPushButton::clicked, &navigation, &ScreenNavigation::newOrderRequested);

    auto* newOrderShortcut = new QAction(this);
    newOrderShortcut->setShortcut(QKeySequence::New);
    newOrderShortcut->setShortcutContext(Qt::WindowShortcut);
    addAction(newOrderShortcut);
    connect(newOrderShortcut, &QAction::triggered, &navigation, &ScreenNavigation::newOrderRequested);

    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(24, 24, 24, 24);
    pageLayout->setSpacing(20);
    pageLayout->addWidget(new PageHeader(pageTitle, pageSubtitle, newOrder));
    // Where the cards and panels are wider than the window they scroll sideways under the header.
    m_bodyArea = sidewaysScroll(new QWidget);
    pageLayout->addWidget(m_bodyArea);
    pageLayout->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // With the vertical scroll bar always shown, the page's width does not change when content
    // grows past the window height.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(page);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // Connected first, so that the snapshot of the orders is up to date before a redraw reads it.
    connect(&m_context, &ModelContext::changed, this, [this](const ChangeSet& changes) {
        // With no snapshot there is nothing to keep current, because the next redraw fetches all
        // orders anyway.
        if (!m_orders)
            return;
        const ChangedOrders changed = changedOrders(changes);
        // Dropping the snapshot makes the next redraw fetch every order again. Otherwise only the
        // placed and removed orders are applied to it.
        if (changed.everything)
            m_orders.reset();
        else
            m_orders->update(changed.placed, changed.removed);
    });
    // Lines and products feed the rankings, so their changes count as well.
    ScreenRefresh::watch<CustomerOrder, OrderLineItem, Product, InventoryMaterial, BusinessSettings>(
        this, m_context, [this] { redraw(); });
    // The first draw happens during construction, before any change arrives.
    redraw();
}

void DashboardView::redraw() {
    // Only the first business settings record is used, and with none the summary gets null.
    const std::vector<BusinessSettings*> settings = m_context.fetch<BusinessSettings>();
    if (!m_orders)
        m_orders = std::make_shared<OrderSnapshot>(m_context.fetch<CustomerOrder>());
    // The summary gets the shared snapshot itself, so the snapshot is fetched once and then
    // updated through later change sets instead of on every redraw.
    const DashboardSummary summary(m_orders, m_context.fetch<InventoryMaterial>(),
                                   settings.empty() ? nullptr : settings.front(), Calendar::current(),
                                   m_clock);
    m_bodyArea->setWidget(makeBody(summary)); // in place of the old body, which goes
}

QWidget* DashboardView::makeBody(const DashboardSummary& summary) const {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    column->addLayout(metricGrid(summary));
    // Each row of panels shares its width equally. Two charts come first, then the category chart
    // beside the profitability lists, then status, stock and goals.
    column->addLayout(panelRow(
        {chartPanel(QStringLiteral("Revenue by Month"), summary.revenueByMonth(), NamedColor::teal),
         chartPanel(QStringLiteral("Profit by Month"), summary.profitByMonth(), NamedColor::green)}));
    column->addLayout(panelRow(
        {chartPanel(QStringLiteral("Revenue by Category"), summary.revenueByCategory(), NamedColor::indigo),
         productProfitPanel(summary)}));
    column->addLayout(panelRow({statusPanel(summary), lowStockPanel(summary), goalPanel(summary)}));
    return body;
}

} // namespace tallowmere
