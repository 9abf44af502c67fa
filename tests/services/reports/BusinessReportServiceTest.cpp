/*
 * Checks the business report service, which builds a titled report of label, value and detail rows
 * from a date range, a list of orders, the inventory, optional settings holding a revenue goal,
 * and a shop calendar. Every kind is rendered from one fixed shop and compared with golden CSV and
 * text files. Narrower tests fix the range ends to the millisecond, reversed ranges, an empty
 * shop, one-place percentage rounding, the first weekday of a week, days read on the wall clock,
 * and turnaround across a daylight-saving change. The shop helpers build orders and materials from
 * text, so each test states only the fields it needs.
 */
#include "services/reports/BusinessReportService.h"

#include "GoldenFiles.h"
#include "services/reports/ReportsTestShop.h"
#include "viewmodels/reports/ReportsScreenModel.h"

#include <gtest/gtest.h>

namespace tallowmere {

// Lets GoogleTest print a report kind parameter by its display text instead of its raw bytes.
void PrintTo(ReportKind kind, std::ostream* out) {
    *out << rawValue(kind).toStdString();
}

namespace {

using namespace reports_testing;
using testing::expectGolden;
using testing::goldenFamily;

// Eight orders in range, one a second either side of it, and four materials: enough to show every
// fallback label, the text order of date labels and the New Year week.
class ReportShop : public Shop {
public:
    // FHW-010 sits one second before the range and FHW-009 one second after it, while FHW-001 and
    // FHW-008 fall exactly on its two ends. FHW-003 has no customer, an unknown status and lines
    // with empty or blank names. FHW-005 reserves a nameless material. FHW-002 and FHW-003 fall on
    // either side of New Year.
    ReportShop() {
        Customer* ann = customer("Ann Adams", "Wedding Client");
        Customer* bob = customer("Bob Brown", "Realtor");
        Customer* cara = customer("Cara \"CC\" Cole, Jr.", "Small Business");
        Customer* dan = customer("Dan Diaz", "Dealership");
        Customer* eve = customer("Eve Evans", "VIP");
        Product* sign = product("Welcome Sign", ProductCategory::weddingSigns);
        Product* mug = product("Mug", ProductCategory::mugs);
        Product* tumbler = product("Tumbler", ProductCategory::tumblers);
        Product* decal = product("Decal", ProductCategory::vehicleDecals);
        Product* custom = product("One-off", ProductCategory::customProducts);

        order({.number = "FHW-010", .orderDate = "2025-12-20 08:59:59", .total = "500"});
        order({.number = "FHW-001",
               .orderDate = "2025-12-20 09:00",
               .customer = ann,
               .status = "Completed",
               .payment = "Paid",
               .total = "120",
               .deposit = "120",
               .profit = "50",
               .lines = {{"Welcome Sign", 1, "120", sign}}});
        order({.number = "FHW-002",
               .orderDate = "2025-12-31 23:30",
               .customer = bob,
               .status = "Cancelled",
               .total = "45",
               .profit = "20",
               .lines = {{"Mug", 3, "15", mug}}});
        order({.number = "FHW-003",
               .orderDate = "2026-01-01 00:30",
               .status = "Lost in the mail",
               .payment = "Refunded",
               .total = "60",
               .deposit = "10",
               .profit = "25",
               .lines = {{"", 2, "10"}, {" ", 1, "40", custom}}});
        order({.number = "FHW-004",
               .orderDate = "2026-01-09 10:00",
               .dueDate = "2026-01-08 09:00",
               .customer = cara,
               .status = "In Production",
               .payment = "Deposit Paid",
               .total = "1250.50",
               .deposit = "250",
               .profit = "400.25",
               .lines = {{"Mug", 10, "12.55", mug}, {"Tumbler", 50, "22.50", tumbler}},
               .reservations = {{"Gold vinyl", "2.5", true}, {"Transfer tape", "3"}}});
        order({.number = "FHW-005",
               .orderDate = "2026-01-10 08:00",
               .dueDate = "2026-01-10 17:00",
               .customer = ann,
               .status = "Awaiting Customer Approval",
               .total = "80",
               .profit = "30",
               .lines = {{"Mug", 2, "15", mug}, {"Tote, large\nnavy", 1, "50"}},
               .reservations = {{"Gold vinyl", "1.25"}, {"", "0.5"}}});
        order({.number = "FHW-006",
               .orderDate = "2026-03-15 12:00",
               .dueDate = "2026-03-16 12:00",
               .customer = dan,
               .status = "Completed",
               .payment = "Partially Paid",
               .total = "300",
               .deposit = "100",
               .profit = "-20",
               .lines = {{"Decal", 4, "75", decal}}});
        order({.number = "FHW-007",
               .orderDate = "2026-04-02 10:00",
               .dueDate = "2026-04-09 09:00",
               .customer = eve,
               .status = "Ready for Pickup",
               .payment = "Deposit Paid",
               .total = "99.99",
               .deposit = "49.99",
               .profit = "44.44",
               .lines = {{"mug", 1, "99.99"}}});
        order({.number = "FHW-008",
               .orderDate = "2026-04-10 17:00",
               .dueDate = "2026-03-16 12:00",
               .status = "Cancelled",
               .total = "10",
               .profit = "5"});
        order({.number = "FHW-009", .orderDate = "2026-04-10 17:00:01", .total = "999"});

        material({.name = "Blank mugs",
                  .onHand = "12",
                  .cost = "6.75",
                  .reorderPoint = "5",
                  .reorderQuantity = "24"});
        material({.name = "Gold vinyl",
                  .unit = "Yard",
                  .onHand = "2.5",
                  .cost = "4",
                  .reorderPoint = "2.5",
                  .reorderQuantity = "10"});
        material({.name = "Transfer tape",
                  .unit = "Roll",
                  .onHand = "3",
                  .reserved = "5",
                  .cost = "12.999",
                  .reorderPoint = "1",
                  .reorderQuantity = "10.5"});
        // Gives only a name, unit and cost, so every quantity takes its default.
        material({.name = "Zero stock", .unit = "Sheet", .cost = "1.10"});
        // Sets a revenue goal of 1000 for the goal-progress report.
        goal = settings("1000");
    }

    // The range takes in FHW-001 and FHW-008 at its two ends.
    BusinessReport report(ReportKind kind) const {
        return BusinessReportService::report(kind, at("2025-12-20 09:00"), at("2026-04-10 17:00"), orders,
                                             inventory, goal, shopCalendar());
    }

    // Set in the constructor; other tests pass nullptr to report without settings.
    const BusinessSettings* goal = nullptr;
};

class ReportGoldenTest : public ::testing::TestWithParam<ReportKind> {};

TEST_P(ReportGoldenTest, CsvAndPrintableTextMatchTheirGoldenFiles) {
    const ReportShop shop;
    const BusinessReport report = shop.report(GetParam());
    // Both golden files share one stem, built from the kind's display text.
    const QString stem = safeFilename(rawValue(GetParam()) + QStringLiteral("-report"));
    const QDir folder = goldenFamily("reports");
    expectGolden(report.csv().toUtf8(), folder.filePath(stem + QStringLiteral(".csv")));
    expectGolden(report.printableText().toUtf8(), folder.filePath(stem + QStringLiteral(".txt")));
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so any hyphens left
// by safeFilename are removed.
INSTANTIATE_TEST_SUITE_P(EveryKind, ReportGoldenTest, ::testing::ValuesIn(allCases<ReportKind>()),
                         [](const auto& info) {
                             return safeFilename(rawValue(info.param)).remove(u'-').toStdString();
                         });

// How many orders a range takes in, read from the average order value's detail.
QString ordersCounted(const Shop& shop, const QDateTime& start, const QDateTime& end) {
    // Passes no settings and relies on averageOrderValue always giving a first row, as the
    // empty-shop test expects.
    return BusinessReportService::report(ReportKind::averageOrderValue, start, end, shop.orders,
                                         shop.inventory, nullptr, shopCalendar())
        .rows.at(0)
        .detail;
}

// Both ends are inclusive: an order exactly at the start or end is counted, one a second or a
// millisecond outside is not, and a start after the end counts nothing.
TEST(BusinessReportServiceTest, RangeTakesInBothEndsToTheMillisecond) {
    Shop shop;
    shop.order({.number = "A", .orderDate = "2026-02-01 09:00"});
    struct Case {
        const char* start;
        const char* end;
        const char* counted;
    };
    for (const Case& c : {
             Case{"2026-02-01 09:00", "2026-02-01 09:00", "1 orders in range."},
             Case{"2026-01-01 00:00", "2026-02-01 09:00", "1 orders in range."},
             Case{"2026-02-01 09:00", "2026-03-01 00:00", "1 orders in range."},
             Case{"2026-02-01 09:00:01", "2026-03-01 00:00", "0 orders in range."},
             Case{"2026-01-01 00:00", "2026-02-01 08:59:59", "0 orders in range."},
             Case{"2026-03-01 00:00", "2026-01-01 00:00", "0 orders in range."},
         }) {
        EXPECT_EQ(ordersCounted(shop, at(c.start), at(c.end)), QString::fromUtf8(c.counted))
            << c.start << " to " << c.end;
    }
    const QDateTime exact = at("2026-02-01 09:00");
    EXPECT_EQ(ordersCounted(shop, exact.addMSecs(1), exact.addDays(1)), QStringLiteral("0 orders in range."));
    EXPECT_EQ(ordersCounted(shop, exact.addDays(-1), exact.addMSecs(-1)),
              QStringLiteral("0 orders in range."));
}

// Inventory reports ignore the range and list the same rows as they do for the forward range,
// while the title keeps the dates in the order given. An order-based report over the reversed
// range is empty.
TEST(BusinessReportServiceTest, ReversedRangeStillListsTheMaterialsAndTitlesAsGiven) {
    const ReportShop shop;
    for (ReportKind kind : {ReportKind::inventoryValue, ReportKind::lowStockInventory}) {
        const BusinessReport report =
            BusinessReportService::report(kind, at("2026-04-10 17:00"), at("2025-12-20 09:00"), shop.orders,
                                          shop.inventory, nullptr, shopCalendar());
        EXPECT_EQ(report.rows, shop.report(kind).rows) << rawValue(kind).toStdString();
        EXPECT_TRUE(report.title.endsWith(QStringLiteral(" Apr 10, 2026 - Dec 20, 2025")));
    }
    EXPECT_TRUE(BusinessReportService::report(ReportKind::dailySales, at("2026-04-10 17:00"),
                                              at("2025-12-20 09:00"), shop.orders, shop.inventory, nullptr,
                                              shopCalendar())
                    .rows.empty());
}

// Only cancellation rate, average order value, gross margin and revenue goal progress still give a
// row, showing zeros. Every other kind is empty without orders, yet every title and summary is
// still filled in.
TEST(BusinessReportServiceTest, WithoutOrdersOnlyTheOneRowKindsHaveRows) {
    const Shop shop;
    for (ReportKind kind : allCases<ReportKind>()) {
        const BusinessReport report =
            BusinessReportService::report(kind, at("2026-01-01 00:00"), at("2026-02-01 00:00"), shop.orders,
                                          shop.inventory, nullptr, shopCalendar());
        EXPECT_EQ(report.title, rawValue(kind) + QStringLiteral(" Jan 1, 2026 - Feb 1, 2026"));
        EXPECT_FALSE(report.summary.isEmpty());
        switch (kind) {
        case ReportKind::cancellationRate:
            EXPECT_EQ(report.rows, (std::vector<BusinessReportRow>{
                                       {"Cancellation Rate", "0%", "0 of 0 orders cancelled."}}));
            break;
        case ReportKind::averageOrderValue:
            EXPECT_EQ(report.rows, (std::vector<BusinessReportRow>{
                                       {"Average Order Value", "$0.00", "0 orders in range."}}));
            break;
        case ReportKind::grossMargin:
            EXPECT_EQ(report.rows, (std::vector<BusinessReportRow>{
                                       {"Gross Margin", "0%", "Revenue $0.00, profit $0.00."}}));
            break;
        case ReportKind::revenueGoalProgress:
            EXPECT_EQ(report.rows,
                      (std::vector<BusinessReportRow>{{"Revenue Goal", "0%", "$0.00 of $0.00."}}));
            break;
        default:
            EXPECT_TRUE(report.rows.empty()) << rawValue(kind).toStdString();
        }
    }
}

// One order is made for each pair, all on the same day; the first `cancelled` of them are
// cancelled. A null goal means no settings.
struct PercentCase {
    const char* name;
    ReportKind kind;
    std::vector<std::pair<const char*, const char*>> totalsAndProfits; // one order each
    int cancelled;
    const char* goal;
    const char* value;
};

class ReportPercentTest : public ::testing::TestWithParam<PercentCase> {};

// Expected values: 3 of 8 is exactly 37.5%, 1 of 3 is 33.3%, and a whole result such as 50% drops
// its decimal. 12.25% rounds down to 12.2 and 12.35% up to 12.4. A cancelled order still counts
// toward the margin. 1500 + 500 against a 1000 goal is 200%, and with no settings progress is 0%.
TEST_P(ReportPercentTest, RoundsToOnePlaceTiesToEven) {
    const PercentCase& c = GetParam();
    Shop shop;
    int number = 0;
    for (const auto& [total, profit] : c.totalsAndProfits) {
        // number++ counts the orders made so far, so order i is cancelled while i is below
        // c.cancelled and is New after that.
        shop.order({.number = "N",
                    .orderDate = "2026-02-01 09:00",
                    .status = number++ < c.cancelled ? "Cancelled" : "New",
                    .total = total,
                    .profit = profit});
    }
    const BusinessSettings* settings = c.goal ? shop.settings(c.goal) : nullptr;
    const BusinessReport report =
        BusinessReportService::report(c.kind, at("2026-02-01 00:00"), at("2026-02-02 00:00"), shop.orders,
                                      shop.inventory, settings, shopCalendar());
    ASSERT_EQ(report.rows.size(), 1u);
    EXPECT_EQ(report.rows[0].value, QString::fromUtf8(c.value));
}

// Every order has total 10 and profit 1, so only the cancelled count changes the rate.
const std::vector<std::pair<const char*, const char*>> eight(8, {"10", "1"});
const std::vector<std::pair<const char*, const char*>> three(3, {"10", "1"});

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportPercentTest,
    ::testing::Values(
        PercentCase{"ThreeOfEight", ReportKind::cancellationRate, eight, 3, nullptr, "37.5%"},
        PercentCase{"OneOfThree", ReportKind::cancellationRate, three, 1, nullptr, "33.3%"},
        PercentCase{"OneOfEight", ReportKind::cancellationRate, eight, 1, nullptr, "12.5%"},
        PercentCase{
            "CancelledStillCountsInTheMargin", ReportKind::grossMargin, {{"100", "50"}}, 1, nullptr, "50%"},
        PercentCase{"MarginTieDown", ReportKind::grossMargin, {{"100", "12.25"}}, 0, nullptr, "12.2%"},
        PercentCase{"MarginTieUp", ReportKind::grossMargin, {{"100", "12.35"}}, 0, nullptr, "12.4%"},
        PercentCase{"NegativeMargin", ReportKind::grossMargin, {{"80", "-20"}}, 0, nullptr, "-25%"},
        PercentCase{"TwiceTheGoal",
                    ReportKind::revenueGoalProgress,
                    {{"1500", "0"}, {"500", "0"}},
                    0,
                    "1000",
                    "200%"},
        PercentCase{"NoSettings", ReportKind::revenueGoalProgress, {{"1500", "0"}}, 0, nullptr, "0%"}),
    [](const auto& info) { return std::string(info.param.name); });

// 1 January 2026 is a Thursday, so its week starts on 28 December when Sunday comes first and on
// 29 December when Monday comes first, both in the year before.
TEST(BusinessReportServiceTest, WeeksStartOnTheCalendarsFirstWeekday) {
    Shop shop;
    shop.order({.number = "A", .orderDate = "2026-01-01 12:00", .total = "5"});
    for (const auto& [firstWeekday, label] :
         {std::pair{Qt::Sunday, "Week of Dec 28, 2025"}, std::pair{Qt::Monday, "Week of Dec 29, 2025"}}) {
        const BusinessReport report = BusinessReportService::report(
            ReportKind::weeklySales, at("2026-01-01 00:00"), at("2026-01-02 00:00"), shop.orders,
            shop.inventory, nullptr, shopCalendar(firstWeekday));
        EXPECT_EQ(report.rows, (std::vector<BusinessReportRow>{{label, "$5.00", "1 orders"}}));
    }
}

TEST(BusinessReportServiceTest, DaysAreReadOnTheShopsWallClock) {
    Shop shop;
    // 03:00 UTC on 2 March is still 1 March in the shop.
    shop.order({.number = "A", .orderDate = "2026-03-01 22:00", .total = "5"});
    const BusinessReport report =
        BusinessReportService::report(ReportKind::dailySales, at("2026-03-01 00:00"), at("2026-03-02 00:00"),
                                      shop.orders, shop.inventory, nullptr, shopCalendar());
    EXPECT_EQ(report.rows, (std::vector<BusinessReportRow>{{"Mar 1, 2026", "$5.00", "1 orders"}}));
}

// Turnaround counts whole days between the order and due dates on the zone's wall clock. Noon to
// noon across the spring-forward change is 23 hours but 1 day, a minute short of that is 0, and a
// due date before the order also shows 0.
TEST(BusinessReportServiceTest, TurnaroundCountsCalendarDaysAcrossADaylightSavingChange) {
    const QTimeZone newYork("America/New_York");
    if (!newYork.isValid())
        GTEST_SKIP() << "no time zone data";
    const Calendar calendar(newYork, Qt::Sunday);
    // The deque is sized once and never grown, so the pointers pushed into list stay valid through
    // the report call.
    std::deque<CustomerOrder> orders(3);
    // The clocks go forward on 8 March 2026: noon to noon is 23 hours and still one day.
    const QDateTime noon(QDate(2026, 3, 7), QTime(12, 0), newYork);
    const std::pair<QDateTime, QDateTime> spans[] = {
        {noon, QDateTime(QDate(2026, 3, 8), QTime(12, 0), newYork)},
        {noon, QDateTime(QDate(2026, 3, 8), QTime(11, 59), newYork)},
        {noon, QDateTime(QDate(2026, 3, 6), QTime(12, 1), newYork)},
    };
    std::vector<CustomerOrder*> list;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        orders[i].orderDate = spans[i].first;
        orders[i].dueDate = spans[i].second;
        list.push_back(&orders[i]);
    }
    // The range is the single instant noon, which every order date equals, so all three orders
    // fall inside it. The inventory is passed empty and there are no settings.
    const BusinessReport report =
        BusinessReportService::report(ReportKind::turnaroundTime, noon, noon, list, {}, nullptr, calendar);
    ASSERT_EQ(report.rows.size(), 3u);
    EXPECT_EQ(report.rows[0].value, QStringLiteral("1 days"));
    EXPECT_EQ(report.rows[1].value, QStringLiteral("0 days"));
    EXPECT_EQ(report.rows[2].value, QStringLiteral("0 days"));
}

} // namespace
} // namespace tallowmere
