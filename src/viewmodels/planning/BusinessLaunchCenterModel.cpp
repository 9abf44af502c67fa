/*
 * Turns a growth plan into the metric grid's four tiles. It also builds the plan from the launch
 * center's typed figures through BusinessGrowthPlannerService.
 */
#include "viewmodels/planning/BusinessLaunchCenterModel.h"

#include "core/MoneyText.h"

namespace tallowmere {

std::vector<GrowthMetric> growthMetrics(const BusinessGrowthPlan& plan) {
    // Each tile is a title, a formatted value and a symbol name. The revenue gap is shown as
    // currency and the weekly orders through numberText.
    return {
        {QStringLiteral("Revenue Gap"), currencyString(plan.revenueGap), QStringLiteral("target")},
        {QStringLiteral("Monthly Orders"), plainNumberText(plan.requiredMonthlyOrders),
         QStringLiteral("tray.full")},
        {QStringLiteral("Weekly Orders"), numberText(plan.requiredWeeklyOrders), QStringLiteral("calendar")},
        {QStringLiteral("Required Leads"), plainNumberText(plan.requiredLeads), QStringLiteral("person.2")},
    };
}

BusinessGrowthPlan BusinessLaunchCenterModel::growthPlan() const {
    // selectedCategory is not passed to the planner, so changing it alters only the launch
    // products and questions.
    BusinessGrowthInput input;
    input.monthlyRevenueGoal = monthlyRevenueGoal;
    input.monthlyProfitGoal = monthlyProfitGoal;
    input.availableWorkdays = availableWorkdays;
    input.availableProductionHours = availableHours;
    input.averageOrderValue = averageOrderValue;
    return BusinessGrowthPlannerService::plan(input);
}

} // namespace tallowmere
