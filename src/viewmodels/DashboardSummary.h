#pragma once

#include "core/Calendar.h"
#include "core/Decimal.h"
#include "services/BusinessGrowthPlannerService.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace tallowmere {

class BusinessSettings;
class CustomerOrder;
class InventoryMaterial;

// One labelled amount of a dashboard chart or ranking; identified by its label.
struct DashboardChartValue {
    QString label;
    Decimal amount;

    const QString& id() const { return label; }
    friend bool operator==(const DashboardChartValue&, const DashboardChartValue&) = default;
};

// Line profit per product name: the five largest totals first, and the five smallest first.
struct ProductProfitRankings {
    std::vector<DashboardChartValue> most;
    std::vector<DashboardChartValue> least;
};

// The dashboard's read-only calculator. Every figure is worked out afresh from the records and the
// clock each time it is read; nothing is cached.
//
// A counted order is one whose payment is not Refunded (its status plays no part); an active order is
// one whose status is none of Completed, Cancelled and Shipped (its payment plays no part).
class DashboardSummary {
public:
    DashboardSummary(std::vector<CustomerOrder*> orders, std::vector<InventoryMaterial*> inventory,
                     const BusinessSettings* settings, Calendar calendar = Calendar::current(),
                     Clock clock = systemClock());

    Decimal salesToday() const;
    Decimal salesThisWeek() const;
    Decimal salesThisMonth() const;
    Decimal grossProfitThisMonth() const;
    Decimal grossMarginThisMonth() const;
    std::int64_t ordersDueToday() const;
    std::int64_t ordersDueThisWeek() const;
    std::int64_t ordersAwaitingApproval() const;
    std::int64_t ordersInProduction() const;
    Decimal averageOrderValue() const;
    Decimal outstandingBalances() const;
    double revenueGoalProgress() const;
    double profitGoalProgress() const;

    std::vector<DashboardChartValue> revenueByMonth() const;
    std::vector<DashboardChartValue> profitByMonth() const;
    std::vector<DashboardChartValue> ordersByStatus() const;
    std::vector<DashboardChartValue> revenueByCategory() const;
    std::vector<DashboardChartValue> mostProfitableProducts() const;
    std::vector<DashboardChartValue> leastProfitableProducts() const;
    // Both rankings from one pass over the order lines, for a screen that shows both.
    ProductProfitRankings productProfitRankings() const;
    std::vector<InventoryMaterial*> lowStockMaterials() const;

    int businessHealthScore() const;
    std::int64_t monthlyOrderTarget() const;
    Decimal requiredOrdersPerWeek() const;
    Decimal requiredOrdersPerBusinessDay() const;
    Decimal requiredGrossProfitPerOrder() const;
    QStringList goalActivitySummary() const;

private:
    using OrderValue = Decimal (*)(const CustomerOrder&);
    struct MonthTotals {
        Decimal sales;
        Decimal grossProfit;
        // Gross profit as a percentage of sales, one place; 0 without positive sales.
        Decimal grossMargin() const;
    };

    // The counted orders dated this month: their sales and expected gross profit, in one pass.
    MonthTotals monthTotals() const;
    std::int64_t activeOrdersDueIn(const DateInterval& interval, bool endIncluded) const;
    std::int64_t lowStockCount() const;
    Decimal revenueGoal() const;
    Decimal profitGoal() const;
    std::vector<DashboardChartValue> monthlyValues(OrderValue value) const;
    QString monthLabel(const QDateTime& date) const;
    BusinessGrowthInput growthInput() const;
    BusinessGrowthPlan growthPlan() const;

    std::vector<CustomerOrder*> m_orders;
    std::vector<InventoryMaterial*> m_inventory;
    const BusinessSettings* m_settings;
    Calendar m_calendar;
    Clock m_clock;
};

} // namespace tallowmere
