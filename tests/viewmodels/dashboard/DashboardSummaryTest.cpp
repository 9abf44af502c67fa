/*
 * Checks DashboardSummary's sales windows, scalar figures, monthly series, rankings, low-stock
 * list, health score and goal plan against small shops built in memory. A Shop owns every record
 * in deques, so the raw pointers it hands out stay valid. It builds each summary from its order
 * list, its material list, optional settings, a Calendar fixing the zone and first weekday, and a
 * fixed clock at now. Each case builds its own Shop and summary, so cases share no orders.
 */
#include "viewmodels/dashboard/DashboardSummary.h"

#include "models/BusinessSettings.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <deque>
#include <optional>
#include <string>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

// Comparing text also checks the scale a figure carries, such as the two places of "10.00".
std::string text(const Decimal& value) {
    return value.toString().toStdString();
}

// The shop's zone is an hour ahead of UTC, so a day or month starts an hour before UTC's does.
const QTimeZone shopZone = QTimeZone(3600);

QDateTime at(int month, int day, int hour = 12, int minute = 0, int second = 0, int ms = 0) {
    // Every moment is in 2026 in the shop's zone unless a test builds one in UTC.
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second, ms), shopZone);
}

// Wednesday, 11 March 2026, mid-morning.
const QDateTime now = at(3, 11, 10, 30);

Calendar sundayFirst() {
    return Calendar(shopZone, Qt::Sunday);
}
Calendar mondayFirst() {
    return Calendar(shopZone, Qt::Monday);
}

struct OrderFields {
    // The defaults give a new, unpaid order placed at noon today, with nothing owed or earned.
    QDateTime orderDate = at(3, 11);
    const char* total = "0";
    const char* status = "New";
    const char* payment = "Unpaid";
    const char* profit = "0";
    const char* deposit = "0";
    std::optional<QDateTime> dueDate = std::nullopt; // far in the future unless given
};

struct LineFields {
    const char* name;
    qint64 quantity;
    const char* price;
    const char* cost = "0";
    // A line without a product is counted under Custom Products in the category test.
    Product* product = nullptr;
};

// Owns the records a summary reads.
class Shop {
public:
    CustomerOrder* order(const OrderFields& fields, std::initializer_list<LineFields> lines = {}) {
        // emplace_back on a deque keeps earlier orders and lines in place, so the pointers in
        // lineItems and in the order list stay valid.
        CustomerOrder& order = m_orders.emplace_back();
        order.orderDate = fields.orderDate;
        // The default due date, 31 December, lies outside today, this week and this month.
        order.dueDate = fields.dueDate.value_or(at(12, 31));
        order.statusRawValue = QString::fromUtf8(fields.status);
        order.paymentStatusRawValue = QString::fromUtf8(fields.payment);
        order.totalSale = dec(fields.total);
        order.expectedGrossProfit = dec(fields.profit);
        order.depositAmount = dec(fields.deposit);
        for (const LineFields& line : lines) {
            OrderLineItem& item = m_lines.emplace_back();
            item.productNameSnapshot = QString::fromUtf8(line.name);
            item.quantity = line.quantity;
            item.unitRetailPrice = dec(line.price);
            item.unitCost = dec(line.cost);
            item.product = line.product;
            order.lineItems.push_back(&item);
        }
        m_orderList.push_back(&order);
        return &order;
    }

    Product* product(const char* category) {
        Product& product = m_products.emplace_back();
        product.categoryRawValue = QString::fromUtf8(category);
        return &product;
    }

    InventoryMaterial* material(const char* name, const char* onHand, const char* reserved,
                                const char* reorderPoint) {
        InventoryMaterial& material = m_materials.emplace_back();
        material.name = QString::fromUtf8(name);
        material.quantityOnHand = dec(onHand);
        material.quantityReserved = dec(reserved);
        material.reorderPoint = dec(reorderPoint);
        m_materialList.push_back(&material);
        return &material;
    }

    BusinessSettings* settings(const char* revenueGoal, const char* profitGoal, const char* margin = "50") {
        // emplace replaces any settings set before, so a shop has at most one.
        m_settings.emplace();
        m_settings->monthlyRevenueGoal = dec(revenueGoal);
        m_settings->monthlyProfitGoal = dec(profitGoal);
        m_settings->defaultProfitMarginPercentage = dec(margin);
        return &*m_settings;
    }

    // Without settings the summary gets a null pointer and uses its fallback goals, as the goal
    // tests show.
    DashboardSummary summary(Calendar calendar = sundayFirst()) const {
        return DashboardSummary(m_orderList, m_materialList, m_settings ? &*m_settings : nullptr,
                                std::move(calendar), fixedClock(now));
    }

private:
    std::deque<CustomerOrder> m_orders;
    std::deque<OrderLineItem> m_lines;
    std::deque<Product> m_products;
    std::deque<InventoryMaterial> m_materials;
    std::optional<BusinessSettings> m_settings;
    std::vector<CustomerOrder*> m_orderList;
    std::vector<InventoryMaterial*> m_materialList;
};

std::vector<std::pair<std::string, std::string>> rows(const std::vector<DashboardChartValue>& values) {
    std::vector<std::pair<std::string, std::string>> result;
    for (const DashboardChartValue& value : values)
        result.emplace_back(value.label.toStdString(), text(value.amount));
    return result;
}

// ---- Day, week and month windows -------------------------------------------------------------

struct WindowCase {
    const char* name;
    QDateTime moment;
    bool today;
    bool sundayWeek;
    bool mondayWeek;
    bool month;
};

TEST(DashboardSummaryTest, WindowsAtTheirBoundaryInstants) {
    // With now on Wednesday 11 March, the Sunday-first week starts on 8 March and the Monday-first
    // week on 9 March, which is why 8 and 15 March differ between the week columns. 23:30 UTC on
    // 11 March is 00:30 on 12 March in the shop, so it misses today but stays in the week and
    // month.
    const WindowCase cases[] = {
        {"first instant of today", at(3, 11, 0, 0), true, true, true, true},
        {"last instant of yesterday", at(3, 10, 23, 59, 59, 999), false, true, true, true},
        {"first instant of tomorrow", at(3, 12, 0, 0), false, true, true, true},
        {"previous Sunday", at(3, 8), false, true, false, true},
        {"coming Sunday", at(3, 15), false, false, true, true},
        {"first instant of the next Sunday week", at(3, 15, 0, 0), false, true, true, true},
        {"first instant of the next Monday week", at(3, 16, 0, 0), false, false, true, true},
        {"last minute of February", at(2, 28, 23, 59), false, false, false, false},
        {"later this month", at(3, 31, 23, 0), false, false, false, true},
        {"first instant of April", at(4, 1, 0, 0), false, false, false, false},
        {"today in UTC but tomorrow in the shop",
         QDateTime(QDate(2026, 3, 11), QTime(23, 30), QTimeZone::utc()), false, true, true, true},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Shop shop;
        // The due date equals the order date, so the sales and due counts are tested at the same
        // moment.
        shop.order({.orderDate = c.moment, .total = "10", .dueDate = c.moment});
        const Decimal ten = 10;
        const DashboardSummary sunday = shop.summary(sundayFirst());
        const DashboardSummary monday = shop.summary(mondayFirst());
        EXPECT_EQ(sunday.salesToday() == ten, c.today);
        EXPECT_EQ(sunday.ordersDueToday() == 1, c.today);
        EXPECT_EQ(sunday.salesThisWeek() == ten, c.sundayWeek);
        EXPECT_EQ(sunday.ordersDueThisWeek() == 1, c.sundayWeek);
        EXPECT_EQ(monday.salesThisWeek() == ten, c.mondayWeek);
        EXPECT_EQ(monday.ordersDueThisWeek() == 1, c.mondayWeek);
        EXPECT_EQ(sunday.salesThisMonth() == ten, c.month);
        // The order's profit defaults to zero, so the month's gross profit stays zero in every
        // window.
        EXPECT_EQ(sunday.grossProfitThisMonth(), Decimal(0));
    }
}

// ---- Scalar figures --------------------------------------------------------------------------

TEST(DashboardSummaryTest, EmptyStoreGivesZeroEverywhere) {
    const DashboardSummary summary = Shop().summary();
    for (const Decimal& value : {summary.salesToday(), summary.salesThisWeek(), summary.salesThisMonth(),
                                 summary.grossProfitThisMonth(), summary.grossMarginThisMonth(),
                                 summary.averageOrderValue(), summary.outstandingBalances()})
        EXPECT_EQ(value, Decimal(0));
    EXPECT_EQ(summary.ordersDueToday() + summary.ordersDueThisWeek() + summary.ordersAwaitingApproval() +
                  summary.ordersInProduction(),
              0);
    // Progress is zero with no sales, even though the goals fall back to their defaults.
    EXPECT_EQ(summary.revenueGoalProgress(), 0.0);
    EXPECT_EQ(summary.profitGoalProgress(), 0.0);
}

TEST(DashboardSummaryTest, CountedOrdersIgnoreStatusAndActiveOrdersIgnorePayment) {
    struct Case {
        const char* name;
        OrderFields order;
        const char* salesToday;
        std::int64_t dueToday;
        const char* outstanding;
    };
    // Sales ignore status but not a refund, and the due count takes only active orders. The
    // balance is the total less the deposit, never below zero, and cancelled, completed and
    // shipped orders owe nothing. For example, 120 less a deposit of 50 leaves 70 although
    // refunded, and a paid order with no deposit still owes its 80.
    const Case cases[] = {
        {"cancelled but unpaid counts as a sale",
         {.total = "80", .status = "Cancelled", .dueDate = at(3, 11)},
         "80",
         0,
         "0"},
        {"refunded adds no sale", {.total = "80", .payment = "Refunded"}, "0", 0, "80"},
        {"refunded and active still owes and is due",
         {.total = "120",
          .status = "Design Needed",
          .payment = "Refunded",
          .deposit = "50",
          .dueDate = at(3, 11)},
         "0",
         1,
         "70"},
        {"completed owes nothing", {.total = "120", .status = "Completed"}, "120", 0, "0"},
        {"shipped owes nothing", {.total = "120", .status = "Shipped"}, "120", 0, "0"},
        {"on hold owes", {.total = "120", .status = "On Hold", .deposit = "20"}, "120", 0, "100"},
        {"paid but short still owes", {.total = "80", .payment = "Paid"}, "80", 0, "80"},
        {"deposit above the total owes nothing", {.total = "80", .deposit = "100"}, "80", 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shop shop;
        shop.order(c.order);
        const DashboardSummary summary = shop.summary();
        EXPECT_EQ(text(summary.salesToday()), text(dec(c.salesToday)));
        EXPECT_EQ(summary.ordersDueToday(), c.dueToday);
        EXPECT_EQ(text(summary.outstandingBalances()), text(dec(c.outstanding)));
    }
}

TEST(DashboardSummaryTest, OutstandingBalancesRoundToCents) {
    Shop shop;
    // Rounded alone, 10.005 would give 10.00 and the sum 20.01, so the expected 20.02 shows that
    // the balances are added before rounding.
    shop.order({.total = "10.005"});
    shop.order({.total = "10.01"});
    EXPECT_EQ(text(shop.summary().outstandingBalances()), "20.02"); // 20.015, ties to even
}

TEST(DashboardSummaryTest, GrossMarginOfTheMonth) {
    // The margin is month profit over month sales as a percentage to one place, ties to even:
    // 12.25 gives 12.2 and 12.35 gives 12.4. A profit of 1 over sales of 3 gives 33.3, and zero or
    // negative sales give 0.
    const struct {
        const char* sales;
        const char* profit;
        const char* margin;
    } cases[] = {
        {"100", "12.25", "12.2"}, {"100", "12.35", "12.4"}, {"0", "50", "0"},
        {"-10", "5", "0"},        {"3", "1", "33.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profit);
        Shop shop;
        shop.order({.total = c.sales, .profit = c.profit});
        shop.order({.orderDate = at(2, 20), .total = "500", .profit = "500"}); // last month: no part
        EXPECT_EQ(text(shop.summary().grossMarginThisMonth()), c.margin);
    }
}

TEST(DashboardSummaryTest, AverageOrderValueOfCountedPositiveSales) {
    // 30.01 over three orders is 10.0033, shown to cents as 10.00. Zero, negative and refunded
    // totals are left out of both the sum and the count, and orders of any month take part.
    const struct {
        const char* name;
        std::vector<OrderFields> orders;
        const char* average;
    } cases[] = {
        {"three orders", {{.total = "10"}, {.total = "10"}, {.total = "10.01"}}, "10.00"},
        {"zero and negative left out",
         {{.total = "10"}, {.total = "0"}, {.total = "-5"}, {.total = "20"}},
         "15"},
        {"refunded left out", {{.total = "10", .payment = "Refunded"}, {.total = "30"}}, "30"},
        {"all refunded", {{.total = "10", .payment = "Refunded"}}, "0"},
        {"older months count too", {{.orderDate = at(1, 5), .total = "40"}, {.total = "20"}}, "30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shop shop;
        for (const OrderFields& order : c.orders)
            shop.order(order);
        EXPECT_EQ(text(shop.summary().averageOrderValue()), text(dec(c.average)));
    }
}

TEST(DashboardSummaryTest, GoalProgressAgainstSettingsOrFallbackGoals) {
    // Without settings the revenue goal is 12000, as the loss row's 100 over 12000 shows. Progress
    // is held between 0 and 1, and a goal of zero or below gives 0.
    const struct {
        const char* name;
        const char* sales;
        const char* profit;
        std::optional<std::pair<const char*, const char*>> goals;
        double revenue;
        double profitProgress;
    } cases[] = {
        {"half the fallback revenue goal", "6000", "0", std::nullopt, 0.5, 0.0},
        {"beyond the fallback goal", "15000", "9000", std::nullopt, 1.0, 1.0},
        {"a loss", "100", "-200", std::nullopt, 100.0 / 12000, 0.0},
        {"goals of zero", "5000", "100", std::make_pair("0", "0"), 0.0, 0.0},
        {"negative goals", "5000", "100", std::make_pair("-1", "-1"), 0.0, 0.0},
        {"own goals", "2500", "500", std::make_pair("10000", "1000"), 0.25, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shop shop;
        shop.order({.total = c.sales, .profit = c.profit});
        if (c.goals)
            shop.settings(c.goals->first, c.goals->second);
        const DashboardSummary summary = shop.summary();
        EXPECT_DOUBLE_EQ(summary.revenueGoalProgress(), c.revenue);
        EXPECT_DOUBLE_EQ(summary.profitGoalProgress(), c.profitProgress);
    }
}

TEST(DashboardSummaryTest, ApprovalAndProductionCounts) {
    Shop shop;
    // Of these statuses, only Ready to Cut, In Production and Quality Check count as production; a
    // refund does not stop an order awaiting approval from counting.
    for (const char* status : {"Awaiting Customer Approval", "Ready to Cut", "In Production", "Quality Check",
                               "Approved", "Ready for Pickup", "Completed"})
        shop.order({.status = status});
    shop.order({.status = "Awaiting Customer Approval", .payment = "Refunded"});
    const DashboardSummary summary = shop.summary();
    EXPECT_EQ(summary.ordersAwaitingApproval(), 2);
    EXPECT_EQ(summary.ordersInProduction(), 3);
}

// ---- Series and rankings ---------------------------------------------------------------------

TEST(DashboardSummaryTest, MonthSeriesCountsTheFirstInstantOfAMonthInBothMonths) {
    Shop shop;
    shop.order({.orderDate = at(3, 1, 0, 0), .total = "100", .profit = "40"});
    shop.order({.orderDate = at(2, 14), .total = "50", .profit = "-60"});
    shop.order({.orderDate = at(3, 5), .total = "0.125", .profit = "0.135"});
    shop.order({.orderDate = at(3, 6), .total = "999", .payment = "Refunded"});
    shop.order({.orderDate = at(1, 9), .total = "7", .status = "Cancelled"});
    // 23:30 UTC on 30 September is 00:30 on 1 October in the shop, the first month of the series.
    shop.order({.orderDate = QDateTime(QDate(2025, 9, 30), QTime(23, 30), QTimeZone::utc()), .total = "1"});
    const DashboardSummary summary = shop.summary();
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // The first instant of March counts in both March and February, so February's revenue is 50
    // plus 100 and its profit 40 less 60. March rounds 100.125 to 100.12 and 40.135 to 40.14, ties
    // to even. The refunded order adds nothing, while the cancelled January one still counts.
    EXPECT_EQ(
        rows(summary.revenueByMonth()),
        (Rows{{"Oct", "1"}, {"Nov", "0"}, {"Dec", "0"}, {"Jan", "7"}, {"Feb", "150"}, {"Mar", "100.12"}}));
    EXPECT_EQ(
        rows(summary.profitByMonth()),
        (Rows{{"Oct", "0"}, {"Nov", "0"}, {"Dec", "0"}, {"Jan", "0"}, {"Feb", "-20"}, {"Mar", "40.14"}}));
}

TEST(DashboardSummaryTest, EmptyMonthSeriesStillHasSixLabelledMonths) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(rows(Shop().summary().revenueByMonth()),
              (Rows{{"Oct", "0"}, {"Nov", "0"}, {"Dec", "0"}, {"Jan", "0"}, {"Feb", "0"}, {"Mar", "0"}}));
}

TEST(DashboardSummaryTest, OrdersByStatusInBoardOrderWithoutCancelled) {
    Shop shop;
    // The lower-case "ready for pickup" is counted as New, Cancelled is left out and refunded
    // payments still count. That gives New 2, In Production 2 and On Hold 1 in board order.
    for (const char* status :
         {"In Production", "New", "Cancelled", "ready for pickup", "In Production", "On Hold"})
        shop.order({.status = status, .payment = "Refunded"});
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(rows(shop.summary().ordersByStatus()),
              (Rows{{"New", "2"}, {"In Production", "2"}, {"On Hold", "1"}}));
}

TEST(DashboardSummaryTest, RevenueByCategoryKeepsTheSixLargest) {
    Shop shop;
    Product* shirt = shop.product("T-shirts");
    Product* mug = shop.product("Mugs");
    Product* sign = shop.product("Wedding Signs");
    Product* decal = shop.product("Window Decals");
    Product* tumbler = shop.product("Tumblers");
    Product* ornament = shop.product("Ornaments");
    Product* custom = shop.product("Custom Products");
    Product* unknown = shop.product("Holograms");
    // Revenue is quantity times unit price, grouped by category, with refunded orders left out.
    // Lines with no product or an unknown category land in Custom Products: 5 plus 4 here and 6
    // from the cancelled order make 15. The decal line gives 4 × 1.255 = 5.02.
    shop.order({.total = "1"}, {{"Shirt", 2, "10", "1", shirt},
                                {"Mug", 1, "30", "1", mug},
                                {"Loose", 1, "5"},
                                {"Sign", 1, "20", "1", sign},
                                {"Decal", 4, "1.255", "0", decal},
                                {"Tumbler", 1, "2", "0", tumbler},
                                {"Odd", 1, "4", "0", unknown}});
    // Cancelled orders still count. Ornaments at -3 is the seventh and smallest category, so it is
    // dropped, and in the tie at 20 T-shirts comes first.
    shop.order({.total = "1", .status = "Cancelled"},
               {{"Boxed", 1, "6", "0", custom}, {"Star", 1, "-3", "0", ornament}});
    shop.order({.total = "1", .payment = "Refunded"}, {{"Tumbler", 100, "1", "0", tumbler}});
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(rows(shop.summary().revenueByCategory()), (Rows{{"Mugs", "30"},
                                                              {"T-shirts", "20"},
                                                              {"Wedding Signs", "20"},
                                                              {"Custom Products", "15"},
                                                              {"Window Decals", "5.02"},
                                                              {"Tumblers", "2"}}));
}

TEST(DashboardSummaryTest, ProductProfitRankings) {
    // Profit is quantity times price less cost, so 3 × (25 − 10) = 45, and the same name adds up:
    // 10 + 2 × (10 − 1) = 28. An empty name shows as Custom Product while a blank one stays, and
    // each list holds at most five, with ties in the order first seen. In the finer rows, 3 ×
    // 0.005 = 0.015 shows as 0.02, and the two Tee lines sum to 0.009999999998, shown as 0.01.
    const struct {
        const char* name;
        std::vector<LineFields> lines;
        std::vector<std::pair<std::string, std::string>> most;
        std::vector<std::pair<std::string, std::string>> least;
    } cases[] = {
        {"three products",
         {{"Mug", 1, "50"}, {"Sign", 1, "20"}, {"Decal", 1, "0", "5"}},
         {{"Mug", "50"}, {"Sign", "20"}, {"Decal", "-5"}},
         {{"Decal", "-5"}, {"Sign", "20"}, {"Mug", "50"}}},
        {"three pieces and an empty name",
         {{"Tee", 3, "25.00", "10.00"}, {"", 1, "8", "3"}, {" ", 1, "2"}},
         {{"Tee", "45"}, {"Custom Product", "5"}, {" ", "2"}},
         {{" ", "2"}, {"Custom Product", "5"}, {"Tee", "45"}}},
        {"eight products with ties in insertion order",
         {{"A", 1, "1"},
          {"B", 1, "8"},
          {"C", 1, "3"},
          {"D", 1, "3"},
          {"E", 1, "6"},
          {"F", 1, "2"},
          {"G", 1, "3"},
          {"H", 1, "9"}},
         {{"H", "9"}, {"B", "8"}, {"E", "6"}, {"C", "3"}, {"D", "3"}},
         {{"A", "1"}, {"F", "2"}, {"C", "3"}, {"D", "3"}, {"G", "3"}}},
        {"same name adds up", {{"Mug", 1, "10"}, {"Mug", 2, "10", "1"}}, {{"Mug", "28"}}, {{"Mug", "28"}}},
        // Cents first, then amounts that need finer units, then ones that fit none of them: the
        // shown figures are rounded to cents only once the lines are added up.
        {"finer than cents",
         {{"Mug", 1, "2.50"}, {"Pin", 3, "0.005"}, {"Dot", 1000000, "0.00000001"}},
         {{"Mug", "2.5"}, {"Pin", "0.02"}, {"Dot", "0.01"}},
         {{"Dot", "0.01"}, {"Pin", "0.02"}, {"Mug", "2.5"}}},
        {"finer than any unit",
         {{"Mug", 1, "2.50"}, {"Tee", 1, "0.004999999999"}, {"Tee", 1, "0.004999999999"}},
         {{"Mug", "2.5"}, {"Tee", "0.01"}},
         {{"Tee", "0.01"}, {"Mug", "2.5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shop shop;
        // One order per line, so lines of several orders are grouped as well.
        for (const LineFields& line : c.lines)
            shop.order({.total = "1", .status = "Cancelled"}, {line});
        // The refunded order's large profit must appear in neither list.
        shop.order({.total = "1", .payment = "Refunded"}, {{"Refunded", 1, "1000"}});
        const DashboardSummary summary = shop.summary();
        EXPECT_EQ(rows(summary.mostProfitableProducts()), c.most);
        EXPECT_EQ(rows(summary.leastProfitableProducts()), c.least);
    }
}

TEST(DashboardSummaryTest, LowStockMaterialsSortedByName) {
    Shop shop;
    shop.material("cherry", "1", "0", "1");
    shop.material("Vinyl", "0", "0", "0");
    shop.material("plenty", "5", "3", "1.99");
    shop.material("Banana", "5", "3", "2");
    shop.material("apple", "-1", "0", "0");
    InventoryMaterial* secondVinyl = shop.material("vinyl", "1", "2", "0");
    // A material is low when on hand less reserved is at or below its reorder point: plenty has 2
    // over 1.99 and is left out, while Banana has 2 at 2 and is kept. Names sort without regard to
    // case, and equal names keep their order, which the last check pins to the second vinyl.
    const std::vector<InventoryMaterial*> low = shop.summary().lowStockMaterials();
    QStringList names;
    for (const InventoryMaterial* material : low)
        names << material->name;
    EXPECT_EQ(names, (QStringList{"apple", "Banana", "cherry", "Vinyl", "vinyl"}));
    EXPECT_EQ(low.back(), secondVinyl);
}

// Builds count copies of one order's fields, joined with concat in the goal-plan case.
std::vector<OrderFields> repeated(int count, const OrderFields& order) {
    return std::vector<OrderFields>(count, order);
}

std::vector<OrderFields> concat(std::vector<OrderFields> a, const std::vector<OrderFields>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- Health score and goal plan --------------------------------------------------------------

TEST(DashboardSummaryTest, BusinessHealthScore) {
    // An empty shop scores 70. The capped rows show that the approval penalty stops at 15 (70 to
    // 55) and the stock penalty at 10 (70 to 60). With both capped, the owed balance takes 5 more,
    // giving 40. Reaching the goals lifts the score to 100 whatever the penalties.
    const struct {
        const char* name;
        const char* monthSales;
        const char* monthProfit;
        int awaiting;
        int lowStock;
        const char* owed;
        int score;
    } cases[] = {
        {"empty", "0", "0", 0, 0, "0", 70},
        {"half of both goals", "6000", "3000", 0, 0, "0", 100},
        {"penalties", "0", "0", 2, 3, "0.01", 53},
        {"approval penalty is capped", "0", "0", 6, 0, "0", 55},
        {"stock penalty is capped", "0", "0", 0, 7, "0", 60},
        {"all penalties at their caps", "0", "0", 9, 9, "5", 40},
        {"just short of the revenue goal", "11998.8", "0", 5, 5, "1", 74},
        {"goals reached outweigh penalties", "12000", "6000", 9, 9, "5", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shop shop;
        // Month sales come from a completed order, so they add nothing owed.
        shop.order({.total = c.monthSales, .status = "Completed", .profit = c.monthProfit});
        for (int i = 0; i < c.awaiting; ++i)
            shop.order({.orderDate = at(1, 1), .status = "Awaiting Customer Approval", .deposit = "1000"});
        for (int i = 0; i < c.lowStock; ++i)
            shop.material("Low", "0", "0", "0");
        // The owed amount is a January order's whole total, since it has no deposit and is still
        // new.
        shop.order({.orderDate = at(1, 1), .total = c.owed});
        EXPECT_EQ(shop.summary().businessHealthScore(), c.score);
    }
}

TEST(DashboardSummaryTest, GoalActivitySummaryWithAndWithoutSettings) {
    // In the second row, ten March orders of 200 make month sales of 2000, and the twenty orders
    // average 150. The 10000 left of the revenue goal then needs 66.7 orders, shown as 67, and the
    // 6000 profit goal over 67 orders gives 89.55 each. Reaching the goal zeroes every target, and
    // an absurd goal clamps the monthly count at the largest std::int64_t value.
    const struct {
        const char* name;
        std::optional<std::pair<const char*, const char*>> goals;
        std::vector<OrderFields> orders;
        QStringList lines;
    } cases[] = {
        {"empty store without settings",
         std::nullopt,
         {},
         {"Monthly order target: 118", "Weekly order target: 27.2", "Business-day target: 5.4",
          "Required gross profit per order: $42.37", "Current average order value: $0.00"}},
        {"settings, month sales of 2000 at 150 on average",
         std::make_pair("12000", "6000"),
         concat(repeated(10, {.total = "200"}), repeated(10, {.orderDate = at(1, 10), .total = "100"})),
         {"Monthly order target: 67", "Weekly order target: 15.4", "Business-day target: 3",
          "Required gross profit per order: $89.55", "Current average order value: $150.00"}},
        {"goal reached",
         std::make_pair("12000", "6000"),
         {{.total = "12000"}},
         {"Monthly order target: 0", "Weekly order target: 0", "Business-day target: 0",
          "Required gross profit per order: $0.00", "Current average order value: $12,000.00"}},
        {"absurd goal clamps the order count",
         std::make_pair("1e30", "6000"),
         {{.total = "1"}},
         {"Monthly order target: 9,223,372,036,854,775,807",
          "Weekly order target: 2,122,755,359,460,247,596.5",
          "Business-day target: 419,244,183,493,398,900.3", "Required gross profit per order: $0.00",
          "Current average order value: $1.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shop shop;
        if (c.goals)
            shop.settings(c.goals->first, c.goals->second);
        for (const OrderFields& order : c.orders)
            shop.order(order);
        const DashboardSummary summary = shop.summary();
        // The lines are joined into one string, so a failure shows them all together.
        EXPECT_EQ(summary.goalActivitySummary().join(u'\n').toStdString(), c.lines.join(u'\n').toStdString());
    }
}

} // namespace
