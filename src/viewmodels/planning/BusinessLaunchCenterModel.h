#pragma once

#include "core/Decimal.h"
#include "services/BusinessGrowthPlannerService.h"
#include "services/planning/CommercialVocabulary.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace tallowmere {

// One headline figure of a growth plan, as the metric grid shows it.
struct GrowthMetric {
    QString title;
    QString value;
    QString symbol;
};

// The four headline figures of a plan: revenue gap, monthly and weekly orders, required leads.
std::vector<GrowthMetric> growthMetrics(const BusinessGrowthPlan& plan);

// The launch center's figures, as typed; the plan is worked out afresh on every read.
struct BusinessLaunchCenterModel {
    CommercialBusinessCategory selectedCategory = CommercialBusinessCategory::realtorGifts;
    Decimal monthlyRevenueGoal = 10000;
    Decimal monthlyProfitGoal = 5000;
    std::int64_t availableWorkdays = 22;
    Decimal availableHours = 80;
    Decimal averageOrderValue = 85;

    BusinessGrowthPlan growthPlan() const;
    QStringList launchProducts() const { return defaultProducts(selectedCategory); }
    QStringList categoryQuestions() const { return clarifyingQuestions(selectedCategory); }
};

} // namespace tallowmere
