/*
 * Turns one month's goals and current figures into targets in a single pass. The revenue gap sets
 * the monthly order count, and that whole count then drives the weekly, daily, lead,
 * production-hour and per-order profit figures. Floors keep each divisor at one or above and each
 * gap at zero or above.
 */
#include "services/BusinessGrowthPlannerService.h"

#include "core/MoneyText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tallowmere {

namespace {

// Average weeks in a month, used to spread the monthly order count over weeks.
const Decimal weeksPerMonth = Decimal::fromString("4.345").value();
const Decimal productionHoursPerOrder = Decimal::fromString("1.25").value();

// Rounds the quotient up to a whole count; a count beyond the int64 range becomes its maximum.
std::int64_t ceilingCount(const Decimal& quotient) {
    const double up = std::ceil(quotient.doubleValue());
    // A zero or negative gap, or a NaN from the double conversion, means no orders or leads are
    // needed.
    if (std::isnan(up) || up <= 0)
        return 0;
    // 2^63 is the first double past the int64 range.
    if (up >= 9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(up);
}

Decimal atLeast(const Decimal& value, const Decimal& floor) {
    return std::max(value, floor);
}

} // namespace

BusinessGrowthPlan BusinessGrowthPlannerService::plan(const BusinessGrowthInput& input) {
    BusinessGrowthPlan plan;

    // With the defaults (goal 10000, sales 0) the gap is 10000.00; sales above the goal give 0,
    // not a negative gap.
    plan.revenueGap =
        atLeast(input.monthlyRevenueGoal - input.currentMonthlySales, 0).rounded(2, RoundingMode::bankers);

    // A floor of 1 keeps the division defined. With the default 85 the orders are ceil(10000 / 85)
    // = ceil(117.65) = 118.
    const Decimal orderValue = atLeast(input.averageOrderValue, 1);
    plan.requiredMonthlyOrders = ceilingCount(plan.revenueGap / orderValue);
    // The rounded-up whole count, not the raw quotient, feeds every later figure. 118 gives 27.2
    // weekly (118 / 4.345) and 5.4 daily over 22 workdays.
    const Decimal orders = plan.requiredMonthlyOrders;

    plan.requiredWeeklyOrders = (orders / weeksPerMonth).rounded(1, RoundingMode::plain);
    plan.requiredDailyOrders =
        input.availableWorkdays >= 1
            ? (orders / Decimal(input.availableWorkdays)).rounded(1, RoundingMode::plain)
            : Decimal();

    // 25 % becomes 0.25, so 118 orders need 118 / 0.25 = 472 leads. A rate below 1 % is taken as 1
    // %.
    const Decimal conversion = atLeast(input.currentConversionRatePercentage, 1) / 100;
    plan.requiredLeads = ceilingCount(orders / conversion);

    // 118 orders at 1.25 hours each need 147.5 hours; against 80 available, the gap is 67.5.
    plan.requiredProductionHours = (orders * productionHoursPerOrder).rounded(1, RoundingMode::plain);
    plan.capacityGapHours = atLeast(plan.requiredProductionHours - input.availableProductionHours, 0)
                                .rounded(1, RoundingMode::plain);

    // Left at the default Decimal when there is no profit goal or no order, so it never divides by
    // zero. The defaults give 5000 / 118 = 42.37.
    if (input.monthlyProfitGoal > 0 && plan.requiredMonthlyOrders >= 1)
        plan.requiredGrossProfitPerOrder =
            (input.monthlyProfitGoal / orders).rounded(2, RoundingMode::bankers);

    // The defaults give 10000 × 60 / 100 = 6000, which covers the 5000 goal, so the profit gap is
    // 0.
    const Decimal profitAtMargin = input.monthlyRevenueGoal * input.averageGrossMarginPercentage / 100;
    plan.profitGap = atLeast(input.monthlyProfitGoal - profitAtMargin, 0).rounded(2, RoundingMode::bankers);

    plan.actionPlan = {
        QStringLiteral("Focus on products that sell near %1 or higher.").arg(currencyString(orderValue)),
        QStringLiteral("Build bundles that raise average order value before increasing order count."),
        QStringLiteral("Use repeatable commercial-account and realtor offers to reduce design time."),
        plan.capacityGapHours > 0
            ? QStringLiteral("Reduce production time or add %1 capacity hours this month.")
                  .arg(plainNumberText(plan.capacityGapHours))
            : QStringLiteral("Current production capacity can support the target."),
    };
    return plan;
}

} // namespace tallowmere
