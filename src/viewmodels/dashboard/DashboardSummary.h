#pragma once

#include "core/Calendar.h"
#include "core/Decimal.h"
#include "services/BusinessGrowthPlannerService.h"
#include "services/OrderSnapshot.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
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

// The dashboard's read-only calculator. The figures are worked out from the orders and the clock
// when the first of them is read: the order figures and series in one pass over a snapshot of the
// orders, the rankings in one pass over its lines. A screen that keeps a snapshot until the orders
// change passes it in instead of the orders.
//
// A counted order is one whose payment is not Refunded (its status plays no part); an active order is
// one whose status is none of Completed, Cancelled and Shipped (its payment plays no part).
class DashboardSummary {
public:
    DashboardSummary(const std::vector<CustomerOrder*>& orders, std::vector<InventoryMaterial*> inventory,
                     const BusinessSettings* settings, Calendar calendar, Clock clock);
    DashboardSummary(std::shared_ptr<const OrderSnapshot> orders, std::vector<InventoryMaterial*> inventory,
                     const BusinessSettings* settings, Calendar calendar, Clock clock);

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
    struct MonthTotals {
        Decimal sales;
        Decimal grossProfit;
        // Gross profit as a percentage of sales, one place; 0 without positive sales.
        Decimal grossMargin() const;
    };
    // Every figure that reads the orders, from one pass.
    struct OrderFigures {
        Decimal salesToday;
        Decimal salesThisWeek;
        MonthTotals month;
        Decimal averageSum;
        std::int64_t averageCount = 0;
        Decimal outstanding;
        std::int64_t dueToday = 0;
        std::int64_t dueThisWeek = 0;
        std::int64_t awaitingApproval = 0;
        std::int64_t inProduction = 0;
        std::vector<std::int64_t> statusCounts;
        std::vector<DashboardChartValue> revenueByMonth;
        std::vector<DashboardChartValue> profitByMonth;
    };
    // Every figure that reads the order lines, from one pass.
    struct LineFigures {
        std::vector<DashboardChartValue> revenueByCategory;
        ProductProfitRankings rankings;
    };

    const OrderFigures& orderFigures() const;
    const LineFigures& lineFigures() const;
    template <class Amount>
    OrderFigures computeOrderFigures(const OrderSnapshot::Amounts<Amount>& amounts, int unitExponent) const;
    LineFigures computeLineFigures() const;
    const MonthTotals& monthTotals() const { return orderFigures().month; }
    std::int64_t lowStockCount() const;
    Decimal revenueGoal() const;
    Decimal profitGoal() const;
    BusinessGrowthInput growthInput() const;
    BusinessGrowthPlan growthPlan() const;

    std::shared_ptr<const OrderSnapshot> m_orders;
    std::vector<InventoryMaterial*> m_inventory;
    const BusinessSettings* m_settings;
    Calendar m_calendar;
    Clock m_clock;
    mutable std::optional<OrderFigures> m_orderFigures;
    mutable std::optional<LineFigures> m_lineFigures;
};

} // namespace tallowmere
