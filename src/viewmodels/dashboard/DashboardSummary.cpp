/*
 * Works out the dashboard's figures from an order snapshot, the inventory, optional business
 * settings, a calendar and a clock. Reads go through orderFigures() and lineFigures(), which each
 * fill a mutable cache on first use. The order figures and monthly series come from one pass over
 * the snapshot's per-order columns, and the category and product rankings from one pass over its
 * line totals. The clock is read only when the order cache is filled, so every later read of the
 * same summary refers to the same instant. Goal progress, the health score and the growth plan are
 * derived on each call from the cached figures and the settings, with fixed goals when the
 * settings are null.
 */
#include "viewmodels/dashboard/DashboardSummary.h"

#include "core/DateText.h"
#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "core/TextCompare.h"
#include "models/BusinessSettings.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"
#include "services/InventoryService.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace tallowmere {

namespace {

// An interval as milliseconds since the epoch, so that testing many dates compares plain numbers.
class MomentRange {
public:
    // Both ends are read once; toMSecsSinceEpoch gives UTC milliseconds, so later tests compare
    // plain integers whatever the time zone of the dates.
    explicit MomentRange(const DateInterval& interval)
        : m_start(interval.start.toMSecsSinceEpoch()), m_end(interval.end.toMSecsSinceEpoch()) {}

    // Both ends inside: the week and the month series. (Both ends are always compared: a pass over
    // many orders runs faster without a branch it cannot predict.)
    bool containsClosed(std::int64_t moment) const { return (m_start <= moment) & (moment <= m_end); }
    // The end outside: "the same day" and "the same month".
    bool containsHalfOpen(std::int64_t moment) const { return (m_start <= moment) & (moment < m_end); }
    // The smallest range that holds both.
    MomentRange spanning(const MomentRange& other) const {
        // Copying *this and then overwriting both ends gives the plain hull, gap included: [10,
        // 20] spanning [30, 40] gives [10, 40].
        MomentRange both = *this;
        both.m_start = std::min(m_start, other.m_start);
        both.m_end = std::max(m_end, other.m_end);
        return both;
    }

private:
    std::int64_t m_start;
    std::int64_t m_end;
};

std::uint8_t statusCode(OrderStatus status) {
    const auto& cases = enumCases<OrderStatus>;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].value == status)
            return std::uint8_t(i);
    return 0;
}

// Completed, Cancelled and Shipped orders are not active; the payment plays no part.
struct StatusCodes {
    // Filled once, as the function-local static in computeOrderFigures, so each per-order test
    // compares small integers instead of searching the table.
    std::uint8_t completed = statusCode(OrderStatus::completed);
    std::uint8_t cancelled = statusCode(OrderStatus::cancelled);
    std::uint8_t shipped = statusCode(OrderStatus::shipped);
    std::uint8_t awaitingApproval = statusCode(OrderStatus::awaitingCustomerApproval);
    std::uint8_t readyToCut = statusCode(OrderStatus::readyToCut);
    std::uint8_t inProduction = statusCode(OrderStatus::inProduction);
    std::uint8_t qualityCheck = statusCode(OrderStatus::qualityCheck);

    // & and | on bools evaluate every comparison without short-circuit branches, as MomentRange
    // does.
    bool isActive(std::uint8_t status) const {
        return (status != completed) & (status != cancelled) & (status != shipped);
    }
    // Ready to Cut, In Production and Quality Check all count as in production.
    bool isInProduction(std::uint8_t status) const {
        return (status == inProduction) | (status == readyToCut) | (status == qualityCheck);
    }
};

// Rounds to cents, with a half going to the even neighbour: 2.345 becomes 2.34 and 2.355 becomes
// 2.36.
Decimal money(const Decimal& value) {
    return value.rounded(2, RoundingMode::bankers);
}

// value / goal as a fraction from 0 to 1; 0 when there is no positive goal.
double progress(const Decimal& value, const Decimal& goal) {
    // A zero or negative goal yields 0 instead of dividing by it.
    if (goal <= 0)
        return 0;
    // Example: 9000 of a 12000 goal gives 0.75, 15000 is clamped to 1, and a negative value to 0.
    return std::clamp((value / goal).doubleValue(), 0.0, 1.0);
}

// The first `limit` entries, largest or smallest total first (ties keep their order), totals rounded
// to cents.
std::vector<DashboardChartValue> ranked(std::vector<DashboardChartValue> entries, bool largestFirst,
                                        std::size_t limit) {
    // The sort is stable, so ties keep their input order. Example: A 10, B 30, C 10 ranked largest
    // first with limit 2 gives B 30, A 10, and C is cut because it came after A.
    std::stable_sort(entries.begin(), entries.end(),
                     [largestFirst](const DashboardChartValue& a, const DashboardChartValue& b) {
                         return largestFirst ? a.amount > b.amount : a.amount < b.amount;
                     });
    // The sort uses unrounded amounts; only the entries kept are rounded.
    if (entries.size() > limit)
        entries.resize(limit);
    for (DashboardChartValue& entry : entries)
        entry.amount = money(entry.amount);
    return entries;
}

} // namespace

// Wraps the orders in a new snapshot and hands over to the snapshot constructor.
DashboardSummary::DashboardSummary(const std::vector<CustomerOrder*>& orders,
                                   std::vector<InventoryMaterial*> inventory,
                                   const BusinessSettings* settings, Calendar calendar, Clock clock)
    : DashboardSummary(std::make_shared<const OrderSnapshot>(orders), std::move(inventory), settings,
                       std::move(calendar), std::move(clock)) {}

// The snapshot is shared. The inventory pointers and the settings are not owned and are
// dereferenced later, so they must outlive the summary; the settings may be null.
DashboardSummary::DashboardSummary(std::shared_ptr<const OrderSnapshot> orders,
                                   std::vector<InventoryMaterial*> inventory,
                                   const BusinessSettings* settings, Calendar calendar, Clock clock)
    : m_orders(std::move(orders)), m_inventory(std::move(inventory)), m_settings(settings),
      m_calendar(std::move(calendar)), m_clock(std::move(clock)) {}

// The first call picks the amount form. When the snapshot holds integer units, the sums stay
// integers and unitExponent is passed to AmountSum::value when they are read out. Otherwise
// Decimal amounts are summed with exponent 0.
const DashboardSummary::OrderFigures& DashboardSummary::orderFigures() const {
    if (!m_orderFigures)
        m_orderFigures = m_orders->inUnits()
                             ? computeOrderFigures(m_orders->units(), m_orders->unitExponent())
                             : computeOrderFigures(m_orders->decimals(), 0);
    return *m_orderFigures;
}

// Computed on first read and cached for the life of the summary.
const DashboardSummary::LineFigures& DashboardSummary::lineFigures() const {
    if (!m_lineFigures)
        m_lineFigures = computeLineFigures();
    return *m_lineFigures;
}

// A counted order is one whose payment is not Refunded.
template <class Amount>
DashboardSummary::OrderFigures
DashboardSummary::computeOrderFigures(const OrderSnapshot::Amounts<Amount>& amounts, int unitExponent) const {
    static const StatusCodes codes;
    // The clock is read once, so today, the week, the month and the six months all refer to the
    // same instant.
    const QDateTime now = m_clock();
    const MomentRange today(m_calendar.dayInterval(now));
    const MomentRange week(m_calendar.weekInterval(now));
    const MomentRange month(m_calendar.monthInterval(now));

    OrderFigures figures;
    // The last six months. Each month's interval includes its end, the first instant of the next
    // month, so an order at that instant adds to both months.
    const QDateTime currentMonthStart = m_calendar.monthInterval(now).start;
    std::vector<MomentRange> months;
    // Offsets 5 down to 0 put the oldest month first. A month start the calendar cannot form is
    // skipped, so the series can hold fewer than six entries, while months, revenueByMonth and
    // profitByMonth keep equal length and order.
    for (int offset = 5; offset >= 0; --offset) {
        const QDateTime monthStart = m_calendar.addingMonths(-offset, currentMonthStart);
        if (!monthStart.isValid())
            continue;
        const QString label = monthAbbreviation(m_calendar.date(monthStart));
        figures.revenueByMonth.push_back({label, Decimal()});
        figures.profitByMonth.push_back({label, Decimal()});
        months.emplace_back(m_calendar.monthInterval(monthStart));
    }
    // One counter per OrderStatus case, indexed by the status code.
    figures.statusCounts.assign(std::size(enumCases<OrderStatus>), 0);

    // Most orders of a shop that has sold for years are older than the six months; they skip the
    // months one by one.
    std::optional<MomentRange> sixMonths;
    // The hull of all month ranges. It stays empty when no month was valid, and then no order
    // enters the monthly loop.
    for (const MomentRange& range : months)
        sixMonths = sixMonths ? sixMonths->spanning(range) : range;

    // Amounts gather in AmountSum<Amount> and become Decimal only after the loop.
    AmountSum<Amount> salesToday, salesThisWeek, monthSales, monthProfit, averageSum, outstanding;
    std::vector<AmountSum<Amount>> monthlyRevenue(months.size()), monthlyProfit(months.size());
    const std::vector<OrderSnapshot::Order>& orders = m_orders->orders();
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const OrderSnapshot::Order& order = orders[i];
        ++figures.statusCounts[order.status];
        // Counters add bools (0 or 1), so each order takes the same work whatever its status.
        figures.awaitingApproval += order.status == codes.awaitingApproval;
        figures.inProduction += codes.isInProduction(order.status);
        const bool active = codes.isActive(order.status);
        // The balance counts for every active order, whether or not it was refunded.
        outstanding.addIf(active, amounts.remainingBalance[i]);
        // The day is half-open, so an order due exactly at the next midnight is not due today; the
        // week test includes its end instant.
        figures.dueToday += active & today.containsHalfOpen(order.dueDate);
        figures.dueThisWeek += active & week.containsClosed(order.dueDate);

        const bool counted = !order.refunded;
        const Amount& totalSale = amounts.totalSale[i];
        // Only counted orders with a positive total enter the average, so refunded and zero-total
        // orders do not pull it down.
        const bool positive = counted & (totalSale > 0);
        averageSum.addIf(positive, totalSale);
        figures.averageCount += positive;
        salesToday.addIf(counted & today.containsHalfOpen(order.orderDate), totalSale);
        salesThisWeek.addIf(counted & week.containsClosed(order.orderDate), totalSale);
        // Month sales and profit use the half-open month, unlike the closed month series below.
        const bool thisMonth = counted & month.containsHalfOpen(order.orderDate);
        monthSales.addIf(thisMonth, totalSale);
        monthProfit.addIf(thisMonth, amounts.expectedGrossProfit[i]);
        // An order that passes is tested against every month, not only the first that matches.
        if (!counted || !sixMonths || !sixMonths->containsClosed(order.orderDate))
            continue;
        for (std::size_t m = 0; m < months.size(); ++m) {
            const bool inMonth = months[m].containsClosed(order.orderDate);
            monthlyRevenue[m].addIf(inMonth, totalSale);
            monthlyProfit[m].addIf(inMonth, amounts.expectedGrossProfit[i]);
        }
    }
    // Period totals are stored unrounded; the average and the outstanding total are rounded when
    // read, and the monthly series just below.
    figures.salesToday = salesToday.value(unitExponent);
    figures.salesThisWeek = salesThisWeek.value(unitExponent);
    figures.month = {monthSales.value(unitExponent), monthProfit.value(unitExponent)};
    figures.averageSum = averageSum.value(unitExponent);
    figures.outstanding = outstanding.value(unitExponent);
    for (std::size_t m = 0; m < months.size(); ++m) {
        figures.revenueByMonth[m].amount = money(monthlyRevenue[m].value(unitExponent));
        figures.profitByMonth[m].amount = money(monthlyProfit[m].value(unitExponent));
    }
    return figures;
}

DashboardSummary::LineFigures DashboardSummary::computeLineFigures() const {
    // Line totals of unrefunded orders, keyed by positions in the snapshot's products and names.
    const OrderSnapshot::LineTotals& totals = m_orders->unrefundedLineTotals();
    LineFigures figures;
    // Each product's total joins its category (Custom Products for lines without a product or with a
    // category that names none), in the order the products first appeared.
    static const QString customProducts = rawValue(ProductCategory::customProducts);
    std::vector<DashboardChartValue> categories;
    std::unordered_map<QString, std::size_t> categoryIndex;
    for (const auto& [index, total] : totals.totalByProduct) {
        const Product* product = m_orders->products()[index];
        const bool known = product && product->categoryRawValue.value().has_value();
        const QString& category = known ? product->categoryRawValue.text() : customProducts;
        // try_emplace stores the next position only for a new category, so categories stay in
        // first-appearance order. The stable sort in ranked keeps that order for ties.
        const auto [found, added] = categoryIndex.try_emplace(category, categories.size());
        if (added)
            categories.push_back({category, Decimal()});
        categories[found->second].amount += total;
    }
    // The six largest categories, with totals rounded to cents.
    figures.revenueByCategory = ranked(std::move(categories), true, 6);

    std::vector<DashboardChartValue> names;
    for (const auto& [index, profit] : totals.profitByName)
        names.push_back({m_orders->names()[index], profit});
    // The same entries ranked both ways. With seven names the two lists share three. With five or
    // fewer, both hold every name in opposite order, ties aside.
    figures.rankings = {ranked(names, true, 5), ranked(names, false, 5)};
    return figures;
}

Decimal DashboardSummary::salesToday() const {
    return orderFigures().salesToday;
}

Decimal DashboardSummary::salesThisWeek() const {
    return orderFigures().salesThisWeek;
}

Decimal DashboardSummary::salesThisMonth() const {
    return monthTotals().sales;
}

Decimal DashboardSummary::grossProfitThisMonth() const {
    return monthTotals().grossProfit;
}

// Example: sales 2000 with profit 750 give 37.5; sales 3000 with profit 1000 give 33.33… rounded
// to 33.3.
Decimal DashboardSummary::MonthTotals::grossMargin() const {
    if (sales <= 0)
        return 0;
    return (grossProfit / sales * 100).rounded(1, RoundingMode::bankers);
}

Decimal DashboardSummary::grossMarginThisMonth() const {
    return monthTotals().grossMargin();
}

std::int64_t DashboardSummary::ordersDueToday() const {
    return orderFigures().dueToday;
}

std::int64_t DashboardSummary::ordersDueThisWeek() const {
    return orderFigures().dueThisWeek;
}

std::int64_t DashboardSummary::ordersAwaitingApproval() const {
    return orderFigures().awaitingApproval;
}

std::int64_t DashboardSummary::ordersInProduction() const {
    return orderFigures().inProduction;
}

// The mean over counted orders with a positive total. With no such orders it returns 0 instead of
// dividing by zero. Example: totals 40, 60 and 100 give 66.67.
Decimal DashboardSummary::averageOrderValue() const {
    const OrderFigures& figures = orderFigures();
    if (figures.averageCount == 0)
        return 0;
    return money(figures.averageSum / Decimal(figures.averageCount));
}

// Rounded to cents on each read; the cached sum stays unrounded.
Decimal DashboardSummary::outstandingBalances() const {
    return money(orderFigures().outstanding);
}

// Without settings the goals are 12000 for revenue and 6000 for profit.
Decimal DashboardSummary::revenueGoal() const {
    return m_settings ? m_settings->monthlyRevenueGoal : Decimal(12000);
}

Decimal DashboardSummary::profitGoal() const {
    return m_settings ? m_settings->monthlyProfitGoal : Decimal(6000);
}

double DashboardSummary::revenueGoalProgress() const {
    return progress(salesThisMonth(), revenueGoal());
}

double DashboardSummary::profitGoalProgress() const {
    return progress(grossProfitThisMonth(), profitGoal());
}

std::vector<DashboardChartValue> DashboardSummary::revenueByMonth() const {
    return orderFigures().revenueByMonth;
}

std::vector<DashboardChartValue> DashboardSummary::profitByMonth() const {
    return orderFigures().profitByMonth;
}

// Lists only statuses on the production board that have at least one order, in the board's order.
// The label is the raw value and the amount is the count.
std::vector<DashboardChartValue> DashboardSummary::ordersByStatus() const {
    const std::vector<std::int64_t>& counts = orderFigures().statusCounts;
    std::vector<DashboardChartValue> values;
    for (OrderStatus status : productionBoardStatuses()) {
        const std::int64_t count = counts[statusCode(status)];
        if (count > 0)
            values.push_back({rawValue(status), Decimal(count)});
    }
    return values;
}

std::vector<DashboardChartValue> DashboardSummary::revenueByCategory() const {
    return lineFigures().revenueByCategory;
}

ProductProfitRankings DashboardSummary::productProfitRankings() const {
    return lineFigures().rankings;
}

std::vector<DashboardChartValue> DashboardSummary::mostProfitableProducts() const {
    return productProfitRankings().most;
}

std::vector<DashboardChartValue> DashboardSummary::leastProfitableProducts() const {
    return productProfitRankings().least;
}

// Counts the materials whose isLowStock is true; each pointer is dereferenced, so none may be
// null.
std::int64_t DashboardSummary::lowStockCount() const {
    return std::ranges::count_if(m_inventory,
                                 [](const InventoryMaterial* material) { return material->isLowStock(); });
}

std::vector<InventoryMaterial*> DashboardSummary::lowStockMaterials() const {
    return InventoryService::lowStockMaterials(m_inventory);
}

int DashboardSummary::businessHealthScore() const {
    // Progress lies in [0, 1], so the points are 0–35 and 0–30; counts are capped before multiplying.
    const MonthTotals month = monthTotals();
    const int revenuePoints = static_cast<int>(progress(month.sales, revenueGoal()) * 35);
    const int profitPoints = static_cast<int>(progress(month.grossProfit, profitGoal()) * 30);
    const int approvalPenalty = 3 * static_cast<int>(std::min<std::int64_t>(ordersAwaitingApproval(), 5));
    const int stockPenalty = 2 * static_cast<int>(std::min<std::int64_t>(lowStockCount(), 5));
    const int balancePenalty = outstandingBalances() > 0 ? 5 : 0;
    // Example: half of both goals gives 17 and 15 points (17.5 is truncated). Two orders awaiting
    // approval, seven low-stock materials (capped at five) and an open balance cost 6, 10 and 5,
    // so 70 + 17 + 15 − 6 − 10 − 5 = 81. Both goals met with no penalty gives 135, clamped to 100.
    const int score = 70 + revenuePoints + profitPoints - approvalPenalty - stockPenalty - balancePenalty;
    return std::clamp(score, 0, 100);
}

BusinessGrowthInput DashboardSummary::growthInput() const {
    BusinessGrowthInput input;
    // Without settings the planner's goals are 10000 and 5000. Workdays, production hours, leads
    // and conversion rate are fixed values.
    input.monthlyRevenueGoal = m_settings ? m_settings->monthlyRevenueGoal : Decimal(10000);
    input.monthlyProfitGoal = m_settings ? m_settings->monthlyProfitGoal : Decimal(5000);
    input.availableWorkdays = 22;
    input.availableProductionHours = 80;
    const Decimal average = averageOrderValue();
    // With no positive average order value yet, 85 per order is used.
    input.averageOrderValue = average > 0 ? average : Decimal(85);
    const MonthTotals month = monthTotals();
    const Decimal margin = month.grossMargin();
    // A zero or negative margin this month falls back to the settings' default margin, or to 60
    // without settings.
    input.averageGrossMarginPercentage =
        margin > 0 ? margin : (m_settings ? m_settings->defaultProfitMarginPercentage : Decimal(60));
    input.currentMonthlySales = month.sales;
    input.currentLeadCount = 0;
    input.currentConversionRatePercentage = 25;
    return input;
}

// Each target getter runs the planner again on fresh inputs; goalActivitySummary runs it once for
// all four targets.
BusinessGrowthPlan DashboardSummary::growthPlan() const {
    return BusinessGrowthPlannerService::plan(growthInput());
}

std::int64_t DashboardSummary::monthlyOrderTarget() const {
    return growthPlan().requiredMonthlyOrders;
}

Decimal DashboardSummary::requiredOrdersPerWeek() const {
    return growthPlan().requiredWeeklyOrders;
}

Decimal DashboardSummary::requiredOrdersPerBusinessDay() const {
    return growthPlan().requiredDailyOrders;
}

Decimal DashboardSummary::requiredGrossProfitPerOrder() const {
    return growthPlan().requiredGrossProfitPerOrder;
}

QStringList DashboardSummary::goalActivitySummary() const {
    const BusinessGrowthPlan plan = growthPlan();
    return {
        QStringLiteral("Monthly order target: ") + numberText(plan.requiredMonthlyOrders),
        QStringLiteral("Weekly order target: ") + numberText(plan.requiredWeeklyOrders),
        QStringLiteral("Business-day target: ") + numberText(plan.requiredDailyOrders),
        QStringLiteral("Required gross profit per order: ") +
            currencyString(plan.requiredGrossProfitPerOrder),
        QStringLiteral("Current average order value: ") + currencyString(averageOrderValue()),
    };
}

} // namespace tallowmere
