/*
 * Computes the dashboard's figures from the orders and inventory materials it holds, a calendar
 * that gives day, week and month intervals, and a clock that gives the current moment. Figures are
 * recomputed from the held orders on each call and nothing is cached, so a figure built from
 * others, such as the health score or the growth plan, makes its own passes over the orders. Sales
 * and profit figures leave out refunded orders through isCounted, while due counts and balances go
 * by status through isActive. Status and payment are tested by comparing stored texts with texts
 * built once in stored().
 */
#include "viewmodels/DashboardSummary.h"

#include "core/DateText.h"
#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "core/TextCompare.h"
#include "models/BusinessSettings.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"
#include "services/InventoryService.h"

#include <QStringView>

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace tallowmere {

namespace {

// The stored texts the figures test. Comparing an order's stored text with these gives the same
// answer as reading its typed value, without parsing the text for every order and figure.
struct StoredTexts {
    QString refunded = rawValue(PaymentStatus::refunded);
    QString completed = rawValue(OrderStatus::completed);
    QString cancelled = rawValue(OrderStatus::cancelled);
    QString shipped = rawValue(OrderStatus::shipped);
    QString awaitingApproval = rawValue(OrderStatus::awaitingCustomerApproval);
    QString readyToCut = rawValue(OrderStatus::readyToCut);
    QString inProduction = rawValue(OrderStatus::inProduction);
    QString qualityCheck = rawValue(OrderStatus::qualityCheck);
    QString customProducts = rawValue(ProductCategory::customProducts);
    // Built in the order allCases gives, so a position in this list is also the position of the
    // same status in allCases; ordersByStatus relies on that.
    std::vector<QString> statuses = [] {
        std::vector<QString> texts;
        for (OrderStatus status : allCases<OrderStatus>())
            texts.push_back(rawValue(status));
        return texts;
    }();
};

// Built on first use and kept for the rest of the run; later calls return the same texts.
const StoredTexts& stored() {
    static const StoredTexts texts;
    return texts;
}

// Payment not Refunded; the status plays no part.
bool isCounted(const CustomerOrder& order) {
    // Any other payment text counts, including an empty text or one that names no payment status.
    return order.paymentStatusRawValue != stored().refunded;
}

// Status none of Completed, Cancelled and Shipped; the payment plays no part.
bool isActive(const CustomerOrder& order) {
    const QString& status = order.statusRawValue;
    return status != stored().completed && status != stored().cancelled && status != stored().shipped;
}

// An interval as milliseconds since the epoch, so that testing many dates compares plain numbers.
class MomentRange {
public:
    // Both ends are converted once here, so each containment test compares two integers instead of
    // two date-times.
    explicit MomentRange(const DateInterval& interval)
        : m_start(interval.start.toMSecsSinceEpoch()), m_end(interval.end.toMSecsSinceEpoch()) {}

    // Both ends inside: the week and the month series.
    bool containsClosed(const QDateTime& date) const {
        const qint64 moment = date.toMSecsSinceEpoch();
        return m_start <= moment && moment <= m_end;
    }
    // The end outside: "the same day" and "the same month".
    bool containsHalfOpen(const QDateTime& date) const {
        const qint64 moment = date.toMSecsSinceEpoch();
        // An order at exactly the end moment is left out here but taken by containsClosed.
        return m_start <= moment && moment < m_end;
    }

private:
    qint64 m_start;
    qint64 m_end;
};

// Plain functions so they can be passed as the OrderValue that monthlyValues reads from each
// order.
Decimal totalSaleOf(const CustomerOrder& order) {
    return order.totalSale;
}
Decimal grossProfitOf(const CustomerOrder& order) {
    return order.expectedGrossProfit;
}

// Round half to even at two places: 2.345 gives 2.34 and 2.355 gives 2.36.
Decimal money(const Decimal& value) {
    return value.rounded(2, RoundingMode::bankers);
}

// value / goal as a fraction from 0 to 1; 0 when there is no positive goal.
double progress(const Decimal& value, const Decimal& goal) {
    // A goal of zero or less would divide by zero or flip the sign, so it gives 0.
    if (goal <= 0)
        return 0;
    // Example: 9000 of a 12000 goal gives 0.75; 15000 clamps to 1.0; a negative value clamps to 0.
    return std::clamp((value / goal).doubleValue(), 0.0, 1.0);
}

// Totals per text key, kept in the order the keys first appeared, so that equal totals keep that
// order when ranked.
class KeyedTotals {
public:
    void add(const QString& key, const Decimal& amount) {
        // Looking up by view avoids building a QString key for each amount added.
        auto found = m_index.find(QStringView(key));
        if (found != m_index.end()) {
            m_entries[found->second].amount += amount;
            return;
        }
        m_entries.push_back({key, amount});
        // The view points at the label's characters, which stay put when the entries move.
        m_index.emplace(QStringView(m_entries.back().label), m_entries.size() - 1);
    }

    // The first `limit` entries, largest or smallest total first, totals rounded to cents.
    std::vector<DashboardChartValue> ranked(bool largestFirst, std::size_t limit) const {
        // Sorting a copy leaves the first-appearance order intact, so ranked can be called twice
        // on the same totals.
        std::vector<DashboardChartValue> entries = m_entries;
        std::stable_sort(entries.begin(), entries.end(),
                         [largestFirst](const DashboardChartValue& a, const DashboardChartValue& b) {
                             return largestFirst ? a.amount > b.amount : a.amount < b.amount;
                         });
        if (entries.size() > limit)
            entries.resize(limit);
        // Rounding comes after sorting and cutting, so the order follows the unrounded totals even
        // when two round to the same cents.
        for (DashboardChartValue& entry : entries)
            entry.amount = money(entry.amount);
        return entries;
    }

private:
    struct ViewHash {
        std::size_t operator()(QStringView text) const {
            // Hashes the UTF-16 code units; equal views compare by content through QStringView's
            // own comparison.
            return std::hash<std::u16string_view>()(std::u16string_view(text.utf16(), text.size()));
        }
    };
    std::unordered_map<QStringView, std::size_t, ViewHash> m_index;
    std::vector<DashboardChartValue> m_entries;
};

} // namespace

// The settings may be null; the goal and growth methods then fall back to fixed numbers.
DashboardSummary::DashboardSummary(std::vector<CustomerOrder*> orders,
                                   std::vector<InventoryMaterial*> inventory,
                                   const BusinessSettings* settings, Calendar calendar, Clock clock)
    : m_orders(std::move(orders)), m_inventory(std::move(inventory)), m_settings(settings),
      m_calendar(std::move(calendar)), m_clock(std::move(clock)) {}

Decimal DashboardSummary::salesToday() const {
    // The clock is read on each call, so the day follows the current moment.
    const MomentRange today(m_calendar.dayInterval(m_clock()));
    Decimal sum;
    for (const CustomerOrder* order : m_orders)
        if (isCounted(*order) && today.containsHalfOpen(order->orderDate))
            sum += order->totalSale;
    return sum;
}

Decimal DashboardSummary::salesThisWeek() const {
    // A closed week: an order at exactly the week's end moment still counts.
    const MomentRange week(m_calendar.weekInterval(m_clock()));
    Decimal sum;
    for (const CustomerOrder* order : m_orders)
        if (isCounted(*order) && week.containsClosed(order->orderDate))
            sum += order->totalSale;
    return sum;
}

// One pass gives both sums; salesThisMonth, grossProfitThisMonth and grossMarginThisMonth each
// call it, so each makes its own pass.
DashboardSummary::MonthTotals DashboardSummary::monthTotals() const {
    const MomentRange month(m_calendar.monthInterval(m_clock()));
    MonthTotals totals;
    for (const CustomerOrder* order : m_orders) {
        if (isCounted(*order) && month.containsHalfOpen(order->orderDate)) {
            totals.sales += order->totalSale;
            totals.grossProfit += order->expectedGrossProfit;
        }
    }
    return totals;
}

Decimal DashboardSummary::salesThisMonth() const {
    return monthTotals().sales;
}

Decimal DashboardSummary::grossProfitThisMonth() const {
    return monthTotals().grossProfit;
}

Decimal DashboardSummary::MonthTotals::grossMargin() const {
    // No sales, or negative sales, gives a margin of 0 instead of dividing.
    if (sales <= 0)
        return 0;
    // Example: profit 100 on sales 300 gives 33.333… percent, rounded to 33.3.
    return (grossProfit / sales * 100).rounded(1, RoundingMode::bankers);
}

Decimal DashboardSummary::grossMarginThisMonth() const {
    return monthTotals().grossMargin();
}

// Only the status decides whether an order counts, so refunded orders that are still active are
// included.
std::int64_t DashboardSummary::activeOrdersDueIn(const DateInterval& interval, bool endIncluded) const {
    const MomentRange range(interval);
    return std::ranges::count_if(m_orders, [&](const CustomerOrder* order) {
        return isActive(*order) &&
               (endIncluded ? range.containsClosed(order->dueDate) : range.containsHalfOpen(order->dueDate));
    });
}

std::int64_t DashboardSummary::ordersDueToday() const {
    // Today is half-open and the week is closed, matching the sales figures for the same periods.
    return activeOrdersDueIn(m_calendar.dayInterval(m_clock()), false);
}

std::int64_t DashboardSummary::ordersDueThisWeek() const {
    return activeOrdersDueIn(m_calendar.weekInterval(m_clock()), true);
}

std::int64_t DashboardSummary::ordersAwaitingApproval() const {
    return std::ranges::count_if(m_orders, [](const CustomerOrder* order) {
        // An exact text match; an order whose text names no status is not counted.
        return order->statusRawValue == stored().awaitingApproval;
    });
}

std::int64_t DashboardSummary::ordersInProduction() const {
    return std::ranges::count_if(m_orders, [](const CustomerOrder* order) {
        const QString& status = order->statusRawValue;
        // The three production stages are counted together.
        return status == stored().inProduction || status == stored().readyToCut ||
               status == stored().qualityCheck;
    });
}

Decimal DashboardSummary::averageOrderValue() const {
    Decimal sum;
    std::int64_t count = 0;
    for (const CustomerOrder* order : m_orders) {
        // Orders with a zero or negative total are left out of both the sum and the count: totals
        // 100, 50 and 0 give 150 / 2 = 75.00.
        if (isCounted(*order) && order->totalSale > 0) {
            sum += order->totalSale;
            ++count;
        }
    }
    if (count == 0)
        return 0;
    return money(sum / Decimal(count));
}

Decimal DashboardSummary::outstandingBalances() const {
    Decimal sum;
    // Active orders count whatever their payment status; the sum is rounded to cents only once at
    // the end.
    for (const CustomerOrder* order : m_orders)
        if (isActive(*order))
            sum += order->remainingBalance();
    return money(sum);
}

Decimal DashboardSummary::revenueGoal() const {
    // Without settings the revenue goal is 12000.
    return m_settings ? m_settings->monthlyRevenueGoal : Decimal(12000);
}

Decimal DashboardSummary::profitGoal() const {
    // Without settings the profit goal is 6000.
    return m_settings ? m_settings->monthlyProfitGoal : Decimal(6000);
}

double DashboardSummary::revenueGoalProgress() const {
    return progress(salesThisMonth(), revenueGoal());
}

double DashboardSummary::profitGoalProgress() const {
    return progress(grossProfitThisMonth(), profitGoal());
}

QString DashboardSummary::monthLabel(const QDateTime& date) const {
    return monthAbbreviation(m_calendar.date(date));
}

std::vector<DashboardChartValue> DashboardSummary::monthlyValues(OrderValue value) const {
    const QDateTime currentMonthStart = m_calendar.monthInterval(m_clock()).start;
    std::vector<DashboardChartValue> points;
    std::vector<MomentRange> months;
    // Offsets 5 down to 0 give the oldest of six months first and the current month last.
    for (int offset = 5; offset >= 0; --offset) {
        const QDateTime monthStart = m_calendar.addingMonths(-offset, currentMonthStart);
        // A month that could not be computed is skipped in both lists, so points and months stay
        // aligned and fewer than six points may come back.
        if (!monthStart.isValid())
            continue;
        points.push_back({monthLabel(monthStart), Decimal()});
        months.emplace_back(m_calendar.monthInterval(monthStart));
    }
    // Each month's interval includes its end, the first instant of the next month, so an order at
    // that instant adds to both months.
    for (const CustomerOrder* order : m_orders) {
        if (!isCounted(*order))
            continue;
        // There is no break after the first match, so one order can add to two neighbouring
        // months.
        for (std::size_t i = 0; i < months.size(); ++i)
            if (months[i].containsClosed(order->orderDate))
                points[i].amount += value(*order);
    }
    // Each month's sum is rounded to cents after all orders are added.
    for (DashboardChartValue& point : points)
        point.amount = money(point.amount);
    return points;
}

std::vector<DashboardChartValue> DashboardSummary::revenueByMonth() const {
    return monthlyValues(totalSaleOf);
}

std::vector<DashboardChartValue> DashboardSummary::profitByMonth() const {
    return monthlyValues(grossProfitOf);
}

std::vector<DashboardChartValue> DashboardSummary::ordersByStatus() const {
    // Counted per position in the list of all statuses; a text that names no status counts as New.
    const std::vector<QString>& texts = stored().statuses;
    std::vector<std::int64_t> counts(texts.size(), 0);
    for (const CustomerOrder* order : m_orders) {
        const auto found = std::ranges::find(texts, order->statusRawValue);
        // The unknown case maps to position 0, the first status of allCases.
        ++counts[found == texts.end() ? 0 : found - texts.begin()];
    }
    // Same order as stored().statuses, so a status's position here finds its count.
    const std::vector<OrderStatus> all = allCases<OrderStatus>();
    std::vector<DashboardChartValue> values;
    // Only production-board statuses appear, in that list's order; statuses outside it and
    // statuses with no orders are left out. The amount holds the count.
    for (OrderStatus status : productionBoardStatuses()) {
        const std::int64_t count = counts[std::ranges::find(all, status) - all.begin()];
        if (count > 0)
            values.push_back({rawValue(status), Decimal(count)});
    }
    return values;
}

std::vector<DashboardChartValue> DashboardSummary::revenueByCategory() const {
    // Line totals are gathered per product first (none for lines without one), then each product's
    // total joins its category in the order the products first appeared.
    std::vector<std::pair<const Product*, Decimal>> byProduct;
    std::unordered_map<const Product*, std::size_t> productIndex;
    for (const CustomerOrder* order : m_orders) {
        if (!isCounted(*order))
            continue;
        for (const OrderLineItem* line : order->lineItems) {
            // A null product is a key like any other, so lines without a product gather under one
            // entry.
            auto [found, inserted] = productIndex.try_emplace(line->product, byProduct.size());
            if (inserted)
                byProduct.emplace_back(line->product, Decimal());
            byProduct[found->second].second += line->lineTotal();
        }
    }
    KeyedTotals byCategory;
    for (const auto& [product, total] : byProduct) {
        // A missing product or a category text that names no category goes under the custom
        // products text.
        const bool known = product && parseRawValue<ProductCategory>(product->categoryRawValue).has_value();
        byCategory.add(known ? product->categoryRawValue : stored().customProducts, total);
    }
    // The six largest category totals, largest first.
    return byCategory.ranked(true, 6);
}

ProductProfitRankings DashboardSummary::productProfitRankings() const {
    static const QString customProduct = QStringLiteral("Custom Product");
    KeyedTotals totals;
    for (const CustomerOrder* order : m_orders) {
        if (!isCounted(*order))
            continue;
        for (const OrderLineItem* line : order->lineItems) {
            // Lines with an empty name snapshot share one entry under "Custom Product".
            const QString& name =
                line->productNameSnapshot.isEmpty() ? customProduct : line->productNameSnapshot;
            // Each line adds its profit, total less cost, so a name's entry can be negative.
            totals.add(name, line->lineTotal() - line->lineCost());
        }
    }
    // Both lists come from the same totals; with fewer than ten names, some names appear in both.
    return {totals.ranked(true, 5), totals.ranked(false, 5)};
}

std::vector<DashboardChartValue> DashboardSummary::mostProfitableProducts() const {
    return productProfitRankings().most;
}

std::vector<DashboardChartValue> DashboardSummary::leastProfitableProducts() const {
    return productProfitRankings().least;
}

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
    // The cast truncates: progress 0.75 gives 26.25, so 26 points.
    const int revenuePoints = static_cast<int>(progress(month.sales, revenueGoal()) * 35);
    const int profitPoints = static_cast<int>(progress(month.grossProfit, profitGoal()) * 30);
    const int approvalPenalty = 3 * static_cast<int>(std::min<std::int64_t>(ordersAwaitingApproval(), 5));
    const int stockPenalty = 2 * static_cast<int>(std::min<std::int64_t>(lowStockCount(), 5));
    const int balancePenalty = outstandingBalances() > 0 ? 5 : 0;
    // Example: 26 revenue points, 15 profit points, 2 orders awaiting approval (6), 7 low-stock
    // materials capped at 5 (10), and a balance owed (5) give 70 + 26 + 15 − 6 − 10 − 5 = 90; the
    // most before clamping is 135.
    const int score = 70 + revenuePoints + profitPoints - approvalPenalty - stockPenalty - balancePenalty;
    return std::clamp(score, 0, 100);
}

BusinessGrowthInput DashboardSummary::growthInput() const {
    BusinessGrowthInput input;
    // Without settings these goals are 10000 and 5000, not the fallbacks revenueGoal and
    // profitGoal use.
    input.monthlyRevenueGoal = m_settings ? m_settings->monthlyRevenueGoal : Decimal(10000);
    input.monthlyProfitGoal = m_settings ? m_settings->monthlyProfitGoal : Decimal(5000);
    input.availableWorkdays = 22;
    input.availableProductionHours = 80;
    const Decimal average = averageOrderValue();
    // 85 stands in when no counted order has a positive total.
    input.averageOrderValue = average > 0 ? average : Decimal(85);
    const MonthTotals month = monthTotals();
    const Decimal margin = month.grossMargin();
    // With no positive margin this month, the settings' default margin is used, or 60 without
    // settings.
    input.averageGrossMarginPercentage =
        margin > 0 ? margin : (m_settings ? m_settings->defaultProfitMarginPercentage : Decimal(60));
    input.currentMonthlySales = month.sales;
    // The lead count and conversion rate are fixed here; no stored data feeds them.
    input.currentLeadCount = 0;
    input.currentConversionRatePercentage = 25;
    return input;
}

BusinessGrowthPlan DashboardSummary::growthPlan() const {
    // Each call rebuilds the input and the plan, so each target getter below makes its own passes
    // over the orders.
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
    // One plan serves all four target lines; the average order value is computed separately for
    // the last line.
    const BusinessGrowthPlan plan = growthPlan();
    return {
        QStringLiteral("Monthly order target: ") + QString::number(plan.requiredMonthlyOrders),
        QStringLiteral("Weekly order target: ") + svgNumber(plan.requiredWeeklyOrders),
        QStringLiteral("Business-day target: ") + svgNumber(plan.requiredDailyOrders),
        QStringLiteral("Required gross profit per order: ") +
            currencyString(plan.requiredGrossProfitPerOrder),
        QStringLiteral("Current average order value: ") + currencyString(averageOrderValue()),
    };
}

} // namespace tallowmere
