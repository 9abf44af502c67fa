/*
 * Assembles one business report: the orders are wrapped once with the start and end dates, the
 * report kind picks a row builder, and the title and summary come from the kind. Most kinds hand
 * their rows to ReportRowBuilders. The four single-figure metrics (cancellation rate, average
 * order value, gross margin and revenue goal) are worked out here by walking the wrapped orders
 * with forEach. The figures setting is passed down so counts and percentages come out in plain
 * digits or on-screen digits.
 */
#include "services/reports/BusinessReportService.h"

#include "core/DateText.h"
#include "core/MoneyText.h"
#include "models/BusinessSettings.h"
#include "models/Order.h"
#include "services/reports/ReportRowBuilders.h"

namespace tallowmere {

namespace {

using ReportRowBuilders::DateGrouping;

// A percentage to one place, ties to even, without trailing zeros: "12.2%", "50%".
QString percentText(const Decimal& percent, ReportFigures figures) {
    // Ties go to the even digit: 12.25 gives 12.2 and 12.35 gives 12.4.
    const Decimal rounded = percent.rounded(1, RoundingMode::bankers);
    return figures == ReportFigures::plain ? plainNumber(rounded) + u'%' : percentageText(rounded);
}

BusinessReportRow cancellationRateRow(const OrdersInRange& orders, ReportFigures figures) {
    std::int64_t count = 0;
    std::int64_t cancelled = 0;
    orders.forEach([&](const CustomerOrder& order) {
        ++count;
        cancelled += order.status() == OrderStatus::cancelled ? 1 : 0;
    });
    // Every visited order counts, cancelled or not, and the divisor is at least 1, so no orders
    // gives 0%; 1 cancelled of 8 gives 12.5%.
    const Decimal rate = Decimal(cancelled) / Decimal(std::max<std::int64_t>(count, 1)) * Decimal(100);
    return {QStringLiteral("Cancellation Rate"), percentText(rate, figures),
            QStringLiteral("%1 of %2 orders cancelled.")
                .arg(reportFigureText(cancelled, figures), reportFigureText(count, figures))};
}

BusinessReportRow averageOrderValueRow(const OrdersInRange& orders, ReportFigures figures) {
    std::int64_t count = 0;
    Decimal total;
    orders.forEach([&](const CustomerOrder& order) {
        ++count;
        total += order.totalSale;
    });
    // Cancelled orders are averaged in like the others; no orders gives 0 instead of a division by
    // zero, and the average goes to currencyString unrounded.
    const Decimal average = count == 0 ? Decimal(0) : total / Decimal(count);
    return {QStringLiteral("Average Order Value"), currencyString(average),
            QStringLiteral("%1 orders in range.").arg(reportFigureText(count, figures))};
}

BusinessReportRow grossMarginRow(const OrdersInRange& orders, ReportFigures figures) {
    Decimal revenue;
    Decimal profit;
    orders.forEach([&](const CustomerOrder& order) {
        revenue += order.totalSale;
        profit += order.expectedGrossProfit;
    });
    // Margin is summed expected profit over summed sales, not an average of per-order margins:
    // sales of 200 and 300 with profits of 50 and 100 give 30%.
    const Decimal margin = revenue.isZero() ? Decimal(0) : profit / revenue * Decimal(100);
    return {QStringLiteral("Gross Margin"), percentText(margin, figures),
            QStringLiteral("Revenue ") + currencyString(revenue) + QStringLiteral(", profit ") +
                currencyString(profit) + u'.'};
}

BusinessReportRow revenueGoalRow(const OrdersInRange& orders, const BusinessSettings* settings,
                                 ReportFigures figures) {
    Decimal sales;
    orders.forEach([&](const CustomerOrder& order) { sales += order.totalSale; });
    // The monthly goal as it is, whatever the length of the range.
    const Decimal goal = settings ? settings->monthlyRevenueGoal : Decimal(0);
    // A missing settings object or a zero goal shows 0%; sales of 1500 against a goal of 2000 show
    // 75%, and progress is not capped at 100%.
    const Decimal progress = goal.isZero() ? Decimal(0) : sales / goal * Decimal(100);
    return {QStringLiteral("Revenue Goal"), percentText(progress, figures),
            currencyString(sales) + QStringLiteral(" of ") + currencyString(goal) + u'.'};
}

std::vector<BusinessReportRow> rows(ReportKind kind, const OrdersInRange& orders,
                                    const std::vector<InventoryMaterial*>& inventory,
                                    const BusinessSettings* settings, const Calendar& calendar,
                                    ReportFigures figures) {
    using namespace ReportRowBuilders;
    switch (kind) {
    case ReportKind::dailySales:
        // Daily, weekly and monthly sales share one builder that differs only in how order dates
        // are grouped through the calendar.
        return groupedOrderRows(orders, DateGrouping::day, calendar, figures);
    case ReportKind::weeklySales:
        return groupedOrderRows(orders, DateGrouping::week, calendar, figures);
    case ReportKind::monthlySales:
        return groupedOrderRows(orders, DateGrouping::month, calendar, figures);
    case ReportKind::monthlyProfit:
        return groupedProfitRows(orders, calendar, figures);
    case ReportKind::salesByProduct:
        return productRows(orders, figures);
    case ReportKind::salesByCategory:
        // Category rows take no figures setting, and the balance rows below take the calendar but
        // no figures setting.
        return categoryRows(orders);
    case ReportKind::salesByCustomerType:
        return customerTypeRows(orders, figures);
    case ReportKind::outstandingBalances:
        return balanceRows(orders, calendar);
    case ReportKind::inventoryValue:
        // Inventory reports read the inventory list as given; the date range is not passed to
        // them.
        return inventoryValueRows(inventory, figures);
    case ReportKind::lowStockInventory:
        return lowStockRows(inventory, figures);
    case ReportKind::materialUsage:
        return materialRows(orders, figures);
    case ReportKind::turnaroundTime:
        return turnaroundRows(orders, calendar, figures);
    case ReportKind::cancellationRate:
        return {cancellationRateRow(orders, figures)};
    case ReportKind::averageOrderValue:
        return {averageOrderValueRow(orders, figures)};
    case ReportKind::grossMargin:
        return {grossMarginRow(orders, figures)};
    case ReportKind::revenueGoalProgress:
        return {revenueGoalRow(orders, settings, figures)};
    }
    // Reached only for a kind value outside the listed cases, giving a report with no rows.
    return {};
}

} // namespace

BusinessReport BusinessReportService::report(ReportKind kind, const QDateTime& startDate,
                                             const QDateTime& endDate,
                                             const std::vector<CustomerOrder*>& orders,
                                             const std::vector<InventoryMaterial*>& inventory,
                                             const BusinessSettings* settings, const Calendar& calendar,
                                             ReportFigures figures) {
    // Built once, so every row builder sees the same range object.
    const OrdersInRange inRange(orders, startDate, endDate);
    // Braced in the struct's field order: title, rows, summary.
    return {title(kind, startDate, endDate, calendar),
            rows(kind, inRange, inventory, settings, calendar, figures), summary(kind)};
}

QString BusinessReportService::title(ReportKind kind, const QDateTime& startDate, const QDateTime& endDate,
                                     const Calendar& calendar) {
    // Both dates are turned into calendar dates through the given calendar before they are
    // abbreviated, so the title follows that calendar.
    return rawValue(kind) + u' ' + abbreviatedDate(calendar.date(startDate)) + QStringLiteral(" - ") +
           abbreviatedDate(calendar.date(endDate));
}

QString BusinessReportService::summary(ReportKind kind) {
    // Summaries are fixed per kind and never mention the dates or figures.
    switch (kind) {
    case ReportKind::dailySales:
        return QStringLiteral("Sales totals by order date.");
    case ReportKind::weeklySales:
        return QStringLiteral("Sales totals by week.");
    case ReportKind::monthlySales:
        return QStringLiteral("Sales totals by month.");
    case ReportKind::monthlyProfit:
        return QStringLiteral("Expected gross profit by month.");
    case ReportKind::salesByProduct:
        return QStringLiteral("Quantity and revenue by product snapshot.");
    case ReportKind::salesByCategory:
        return QStringLiteral("Revenue grouped by product category.");
    case ReportKind::salesByCustomerType:
        return QStringLiteral("Revenue grouped by customer type.");
    case ReportKind::outstandingBalances:
        return QStringLiteral("Orders with remaining balances.");
    case ReportKind::inventoryValue:
        return QStringLiteral("Current inventory value by material.");
    case ReportKind::lowStockInventory:
        return QStringLiteral("Materials at or below reorder point.");
    case ReportKind::materialUsage:
        return QStringLiteral("Reserved and deducted material usage snapshots.");
    case ReportKind::turnaroundTime:
        return QStringLiteral("Days from order date to due date.");
    case ReportKind::cancellationRate:
        return QStringLiteral("Cancellation percentage for the selected range.");
    case ReportKind::averageOrderValue:
        return QStringLiteral("Average order value for selected range.");
    case ReportKind::grossMargin:
        return QStringLiteral("Estimated gross margin for selected range.");
    case ReportKind::revenueGoalProgress:
        return QStringLiteral("Revenue goal progress for selected range.");
    }
    return {};
}

} // namespace tallowmere
