/*
 * Tests the reports screen model with a fixed clock and the shop calendar. It starts on monthly
 * sales over the month up to now. It reports over the start and end dates in ascending order,
 * while the pickers keep what was typed. It derives card values, row counts, the print message and
 * a CSV file name from the selected report kind.
 */
#include "viewmodels/reports/ReportsScreenModel.h"

#include "services/reports/ReportsTestShop.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace reports_testing;

// The fixed clock's moment, so default dates and titles stay the same between runs.
const QDateTime createdAt = at("2026-03-31 15:45");

// A fresh model per test keeps the tests independent of each other.
ReportsScreenModel screenModel() {
    return ReportsScreenModel(shopCalendar(), fixedClock(createdAt));
}

TEST(ReportsScreenModelTest, StartsOnMonthlySalesOverTheMonthUpToNow) {
    const ReportsScreenModel model = screenModel();
    EXPECT_EQ(model.selectedReport(), ReportKind::monthlySales);
    EXPECT_EQ(model.endDate(), createdAt);
    EXPECT_EQ(model.startDate(), at("2026-02-28 15:45")) << "31 March less a month is the last of February";
    EXPECT_EQ(model.report().title, QStringLiteral("Monthly Sales Feb 28, 2026 - Mar 31, 2026"));
    EXPECT_EQ(model.csvFileName(), QStringLiteral("Monthly-Sales-report.csv"));
}

TEST(ReportsScreenModelTest, WithoutRecordsTheCardsReadZeroAndOnlyOneRowKindsHaveRows) {
    ReportsScreenModel model = screenModel();
    // With no records, the cards read zero, and most report kinds have no rows.
    EXPECT_EQ(model.cardValues(), (std::array<QString, 4>{"0", "$0.00", "$0.00", "0"}));
    EXPECT_EQ(model.rowBadgeText(), QStringLiteral("0 rows"));
    EXPECT_FALSE(model.hasRows());
    model.setSelectedReport(ReportKind::grossMargin);
    // Gross margin still has its single row without records.
    EXPECT_EQ(model.rowBadgeText(), QStringLiteral("1 rows"));
    EXPECT_TRUE(model.hasRows());
}

// Orders A and B fall inside the range and C falls one minute after its end. Both A and B have an
// unknown customer type, so they share one row of 20 + 30 = 50. Their profits give 5 − 2.5 = 2.50.
TEST(ReportsScreenModelTest, AStartAfterTheEndIsTheSwappedRangeWhileThePickersKeepTheirDates) {
    Shop shop;
    shop.order({.number = "A", .orderDate = "2026-03-10 12:00", .total = "20", .profit = "5"});
    shop.order({.number = "B",
                .orderDate = "2026-03-20 12:00",
                .status = "Cancelled",
                .total = "30",
                .profit = "-2.5"});
    shop.order({.number = "C", .orderDate = "2026-03-31 15:46", .total = "1000"});
    ReportsScreenModel model = screenModel();
    model.setRecords(shop.orders, shop.inventory, nullptr);
    model.setSelectedReport(ReportKind::salesByCustomerType);
    // The start is set after the end; the report uses the two swapped into ascending order.
    model.setStartDate(createdAt);
    model.setEndDate(at("2026-03-10 12:00"));

    EXPECT_EQ(model.startDate(), createdAt);
    EXPECT_EQ(model.endDate(), at("2026-03-10 12:00"));
    EXPECT_EQ(model.normalizedStartDate(), at("2026-03-10 12:00"));
    EXPECT_EQ(model.normalizedEndDate(), createdAt);
    EXPECT_EQ(model.report().title, QStringLiteral("Sales by Customer Type Mar 10, 2026 - Mar 31, 2026"));
    EXPECT_EQ(model.report().rows, (std::vector<BusinessReportRow>{{"Unknown", "$50.00", "2 orders"}}));
    EXPECT_EQ(model.cardValues()[0], QStringLiteral("2")) << "order C is a minute after the range";
    EXPECT_EQ(model.cardValues()[1], QStringLiteral("$50.00")) << "the cancelled order counts";
    EXPECT_EQ(model.cardValues()[2], QStringLiteral("$2.50"));
    EXPECT_EQ(model.rowBadgeText(), QStringLiteral("1 rows"));
    EXPECT_EQ(model.printedMessage(),
              QStringLiteral("Print dialog opened for Sales by Customer Type Mar 10, 2026 - Mar 31, 2026."));
}

// A picked day replaces only the date and keeps the 15:45 time of the clock.
TEST(ReportsScreenModelTest, PickingADayKeepsTheTimeOfDay) {
    ReportsScreenModel model = screenModel();
    model.setEndDay(QDate(2026, 4, 2));
    model.setStartDay(QDate(2026, 1, 15));
    EXPECT_EQ(model.endDate(), at("2026-04-02 15:45"));
    EXPECT_EQ(model.startDate(), at("2026-01-15 15:45"));
    EXPECT_EQ(model.startDay(), QDate(2026, 1, 15));
}

// A material counts as low when on hand less reserved is at or below its reorder point. 7 − 2 = 5
// counts, 7 − 1 = 6 does not, and 1 − 3 = −2 counts, giving 2 whatever the date range.
TEST(ReportsScreenModelTest, LowStockCountsEveryMaterialWhateverTheRange) {
    Shop shop;
    shop.material({.name = "At reorder point", .onHand = "7", .reserved = "2", .reorderPoint = "5"});
    shop.material({.name = "Above", .onHand = "7", .reserved = "1", .reorderPoint = "5"});
    shop.material({.name = "Overreserved", .onHand = "1", .reserved = "3", .reorderPoint = "0"});
    ReportsScreenModel model = screenModel();
    model.setRecords(shop.orders, shop.inventory, nullptr);
    EXPECT_EQ(model.figures().lowStockMaterials, 2);
    model.setStartDate(at("2020-01-01 00:00"));
    model.setEndDate(at("2020-01-02 00:00"));
    EXPECT_EQ(model.figures().lowStockMaterials, 2);
    EXPECT_EQ(model.figures().ordersInRange, 0);
}

TEST(ReportsScreenModelTest, ProposesTheKindsTitleAsASafeFileName) {
    ReportsScreenModel model = screenModel();
    for (const auto& [kind, name] :
         {std::pair{ReportKind::lowStockInventory, "Low-Stock-Inventory-report.csv"},
          std::pair{ReportKind::salesByCustomerType, "Sales-by-Customer-Type-report.csv"},
          std::pair{ReportKind::turnaroundTime, "Order-Turnaround-Time-report.csv"}}) {
        model.setSelectedReport(kind);
        EXPECT_EQ(model.csvFileName(), QString::fromUtf8(name));
    }
    // Slashes, colons and spaces each become a hyphen.
    EXPECT_EQ(safeFilename(QStringLiteral("a/b:c d")), QStringLiteral("a-b-c-d"));
}

} // namespace
} // namespace tallowmere
