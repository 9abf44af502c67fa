/*
 * Checks BusinessGrowthPlannerService::plan against hand-worked figures. Every case starts from
 * one base input and applies a small change, then compares each plan field. Decimal fields are
 * compared as text after running the expected strings through dec, and integer counts are compared
 * directly. Further tests cover the action-plan wording, clamping of huge goals to the int64
 * limit, and that equal inputs give equal plans.
 */
#include "services/BusinessGrowthPlannerService.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

// Turning both sides into std::string lets EXPECT_EQ compare them and print them readably, and
// both sides go through the same Decimal formatting.
std::string text(const Decimal& value) {
    return value.toString().toStdString();
}

// Expected last action line when the required production hours fit within capacity, meaning the
// capacity gap is zero.
const QString capacityFits = QStringLiteral("Current production capacity can support the target.");

// The launch center's starting figures; each case changes what it is about.
BusinessGrowthInput launchCenterInput() {
    // Fields not set here keep their defaults, such as conversion rate, gross margin and current
    // sales, and several cases depend on those defaults.
    BusinessGrowthInput input;
    input.monthlyRevenueGoal = 10000;
    input.monthlyProfitGoal = 5000;
    input.availableWorkdays = 22;
    input.averageOrderValue = 85;
    return input;
}

// One row per scenario. String fields are parsed with dec and compared as text, and the two int64
// fields are compared as-is.
struct PlanCase {
    const char* name;
    // Mutates a fresh copy of the base input. An empty lambda leaves the base unchanged.
    std::function<void(BusinessGrowthInput&)> change;
    const char* revenueGap;
    std::int64_t monthlyOrders;
    const char* weekly;
    const char* daily;
    std::int64_t leads;
    const char* hours;
    const char* capacityGap;
    const char* profitPerOrder;
    const char* profitGap;
};

TEST(BusinessGrowthPlannerServiceTest, WorkedExamples) {
    // The base row matches this arithmetic: 10000/85 = 117.6 rounds up to 118 orders, 118/22 =
    // 5.36 gives 5.4 a day, leads 472 = 118 × 4, hours 147.5 = 118 × 1.25, and 5000/118 = 42.37. A
    // gap of 67.5 hours implies 80 hours of capacity, which the "hours exactly available" row hits
    // with 64 orders. Zero or negative inputs clamp: order value to 1, conversion to 1 % (118 ×
    // 100 = 11800 leads), and daily orders to 0 when there are no workdays.
    const PlanCase cases[] = {
        {"launch center start", [](BusinessGrowthInput&) {}, "10000", 118, "27.2", "5.4", 472, "147.5",
         "67.5", "42.37", "0"},
        {"goal reached", [](BusinessGrowthInput& i) { i.currentMonthlySales = 12000; }, "0", 0, "0", "0", 0,
         "0", "0", "0", "0"},
        {"order value 0 counts as 1", [](BusinessGrowthInput& i) { i.averageOrderValue = 0; }, "10000", 10000,
         "2301.5", "454.5", 40000, "12500", "12420", "0.5", "0"},
        {"negative order value counts as 1", [](BusinessGrowthInput& i) { i.averageOrderValue = -40; },
         "10000", 10000, "2301.5", "454.5", 40000, "12500", "12420", "0.5", "0"},
        {"conversion 0 counts as 1 %", [](BusinessGrowthInput& i) { i.currentConversionRatePercentage = 0; },
         "10000", 118, "27.2", "5.4", 11800, "147.5", "67.5", "42.37", "0"},
        {"negative conversion counts as 1 %",
         [](BusinessGrowthInput& i) { i.currentConversionRatePercentage = -5; }, "10000", 118, "27.2", "5.4",
         11800, "147.5", "67.5", "42.37", "0"},
        {"no workdays", [](BusinessGrowthInput& i) { i.availableWorkdays = 0; }, "10000", 118, "27.2", "0",
         472, "147.5", "67.5", "42.37", "0"},
        {"negative workdays", [](BusinessGrowthInput& i) { i.availableWorkdays = -3; }, "10000", 118, "27.2",
         "0", 472, "147.5", "67.5", "42.37", "0"},
        {"one order over four workdays",
         [](BusinessGrowthInput& i) {
             i.monthlyRevenueGoal = 50;
             i.availableWorkdays = 4;
         },
         "50", 1, "0.2", "0.3", 4, "1.3", "0", "5000", "4970"},
        {"bankers revenue gap", [](BusinessGrowthInput& i) { i.monthlyRevenueGoal = dec("100.125"); },
         "100.12", 2, "0.5", "0.1", 8, "2.5", "0", "2500", "4939.92"},
        {"hours exactly available", [](BusinessGrowthInput& i) { i.monthlyRevenueGoal = 5440; }, "5440", 64,
         "14.7", "2.9", 256, "80", "0", "78.12", "1736"},
        {"profit gap at 30 % margin", [](BusinessGrowthInput& i) { i.averageGrossMarginPercentage = 30; },
         "10000", 118, "27.2", "5.4", 472, "147.5", "67.5", "42.37", "2000.00"},
        {"no profit goal", [](BusinessGrowthInput& i) { i.monthlyProfitGoal = 0; }, "10000", 118, "27.2",
         "5.4", 472, "147.5", "67.5", "0", "0"},
        {"negative profit goal", [](BusinessGrowthInput& i) { i.monthlyProfitGoal = -100; }, "10000", 118,
         "27.2", "5.4", 472, "147.5", "67.5", "0", "0"},
        {"dashboard with settings",
         [](BusinessGrowthInput& i) {
             i.monthlyRevenueGoal = 12000;
             i.monthlyProfitGoal = 6000;
             i.averageOrderValue = 150;
             i.currentMonthlySales = 2000;
         },
         "10000", 67, "15.4", "3", 268, "83.8", "3.8", "89.55", "0"},
    };
    // SCOPED_TRACE tags any failure with the case name. Rebuilding the input each pass keeps one
    // case's change from leaking into the next.
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        BusinessGrowthInput input = launchCenterInput();
        c.change(input);
        const BusinessGrowthPlan plan = BusinessGrowthPlannerService::plan(input);
        EXPECT_EQ(text(plan.revenueGap), text(dec(c.revenueGap)));
        EXPECT_EQ(plan.requiredMonthlyOrders, c.monthlyOrders);
        EXPECT_EQ(text(plan.requiredWeeklyOrders), text(dec(c.weekly)));
        EXPECT_EQ(text(plan.requiredDailyOrders), text(dec(c.daily)));
        EXPECT_EQ(plan.requiredLeads, c.leads);
        EXPECT_EQ(text(plan.requiredProductionHours), text(dec(c.hours)));
        EXPECT_EQ(text(plan.capacityGapHours), text(dec(c.capacityGap)));
        EXPECT_EQ(text(plan.requiredGrossProfitPerOrder), text(dec(c.profitPerOrder)));
        EXPECT_EQ(text(plan.profitGap), text(dec(c.profitGap)));
    }
}

TEST(BusinessGrowthPlannerServiceTest, ActionPlanNamesTheOrderValueAndTheCapacityGap) {
    // The order-value line shows 85 with two decimals, and the capacity line repeats the 67.5-hour
    // gap from the base row.
    const BusinessGrowthPlan plan = BusinessGrowthPlannerService::plan(launchCenterInput());
    const QStringList expected = {
        QStringLiteral("Focus on products that sell near $85.00 or higher."),
        QStringLiteral("Build bundles that raise average order value before increasing order count."),
        QStringLiteral("Use repeatable commercial-account and realtor offers to reduce design time."),
        QStringLiteral("Reduce production time or add 67.5 capacity hours this month."),
    };
    EXPECT_EQ(plan.actionPlan, expected);

    BusinessGrowthInput small = launchCenterInput();
    // An order value of 0.5 shows as $1.00, matching the clamp to 1. A goal of 20 gives 20 orders
    // × 1.25 = 25 hours, well under capacity, so the last line is capacityFits.
    small.averageOrderValue = dec("0.5");
    small.monthlyRevenueGoal = 20;
    const BusinessGrowthPlan smallPlan = BusinessGrowthPlannerService::plan(small);
    ASSERT_EQ(smallPlan.actionPlan.size(), 4);
    EXPECT_EQ(smallPlan.actionPlan[0], QStringLiteral("Focus on products that sell near $1.00 or higher."));
    EXPECT_EQ(smallPlan.actionPlan[3], capacityFits);
}

TEST(BusinessGrowthPlannerServiceTest, AbsurdGoalsClampTheCountsInsteadOfOverflowing) {
    BusinessGrowthInput input = launchCenterInput();
    // Orders of 1e30 cannot fit in int64, so monthly orders and leads must saturate at the largest
    // value. The 5000 profit goal spread over that many orders comes out as 0 per order.
    input.monthlyRevenueGoal = dec("1e30");
    input.averageOrderValue = 1;
    const BusinessGrowthPlan plan = BusinessGrowthPlannerService::plan(input);
    const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(plan.requiredMonthlyOrders, largest);
    EXPECT_EQ(plan.requiredLeads, largest);
    EXPECT_EQ(text(plan.requiredGrossProfitPerOrder), "0");
    EXPECT_EQ(plan.actionPlan.size(), 4);
}

TEST(BusinessGrowthPlannerServiceTest, EqualInputsGiveEqualPlans) {
    // Requires plan to depend only on its input and BusinessGrowthPlan to support ==.
    EXPECT_EQ(BusinessGrowthPlannerService::plan(launchCenterInput()),
              BusinessGrowthPlannerService::plan(launchCenterInput()));
}

} // namespace
