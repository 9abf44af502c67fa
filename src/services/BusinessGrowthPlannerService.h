#pragma once

#include "core/Decimal.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace tallowmere {

// One month's goals, capacity and current figures.
struct BusinessGrowthInput {
    Decimal monthlyRevenueGoal = 10000;
    Decimal monthlyProfitGoal = 5000;
    std::int64_t availableWorkdays = 22;
    Decimal availableProductionHours = 80;
    Decimal averageOrderValue = 85;
    Decimal averageGrossMarginPercentage = 60; // 60 means 60 %
    Decimal currentMonthlySales = 0;
    std::int64_t currentLeadCount = 0; // carried along; the planner does not read it
    Decimal currentConversionRatePercentage = 25;
};

// The targets that close the gap between the goals and the current figures.
struct BusinessGrowthPlan {
    Decimal revenueGap;
    Decimal profitGap;
    std::int64_t requiredMonthlyOrders = 0;
    Decimal requiredWeeklyOrders;
    Decimal requiredDailyOrders;
    std::int64_t requiredLeads = 0;
    Decimal requiredProductionHours;
    Decimal capacityGapHours;
    Decimal requiredGrossProfitPerOrder;
    QStringList actionPlan;

    friend bool operator==(const BusinessGrowthPlan&, const BusinessGrowthPlan&) = default;
};

struct BusinessGrowthPlannerService {
    // Pure; never fails. Order and lead counts beyond the int64 range are clamped to its maximum.
    static BusinessGrowthPlan plan(const BusinessGrowthInput& input);
};

} // namespace tallowmere
