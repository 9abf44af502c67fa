/*
 * Tests the orders screen model and the free sort function: sorting by each option, searching,
 * production board columns and selection. Each test stores orders through the fixture's order()
 * helper, with due dates a given number of days apart, and hands the list to the screen model in
 * due-date order. Ties in any sort must keep that due-date order. The screen model keeps one
 * sorted list and filters it by the search text, and several tests check that this always equals
 * sorting the matching orders afresh, including after orders change and are set again.
 */
#include "viewmodels/orders/OrdersScreenModel.h"

#include "core/TextCompare.h"
#include "viewmodels/orders/OrdersTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tallowmere;
using namespace tallowmere::orders_testing;

namespace {

// Order numbers in list order, so a whole ordering can be compared in one assertion.
QStringList numbers(const std::vector<CustomerOrder*>& orders) {
    QStringList list;
    for (const CustomerOrder* order : orders) {
        list.append(order->orderNumber);
    }
    return list;
}

struct OrderListFixture : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();

    // The due date is 2026-03-01 noon plus dueDay days, so dueDay sets the starting order. The
    // total is text so the same value can be stored at different scales.
    CustomerOrder* order(const char* number, Customer* customer, int dueDay, OrderStatus status,
                         const char* total = "0", std::vector<OrderLineItem*> lines = {},
                         PaymentStatus payment = PaymentStatus::unpaid) {
        return addOrder(context, QString::fromUtf8(number), customer,
                        utc("2026-03-01T12:00:00.000Z").addDays(dueDay), status, total, std::move(lines),
                        payment);
    }
};

// The customer names differ only in case, one name is empty and one order has no customer. Totals
// appear at several scales and one status text is unknown, so every sort has ties and odd values
// to place.
TEST_F(OrderListFixture, SortsStablyByEachOption) {
    Customer* anna = addCustomer(context, QStringLiteral("anna"));
    Customer* upperAnna = addCustomer(context, QStringLiteral("Anna"));
    Customer* bob = addCustomer(context, QStringLiteral("Bob"));
    Customer* unnamed = addCustomer(context, QString());
    order("A-9", bob, 1, OrderStatus::readyToCut, "45.50");
    order("a-10", upperAnna, 2, OrderStatus::cancelled, "120.00");
    order("A-10", nullptr, 3, OrderStatus::newOrder, "10.0");
    order("B-1", anna, 4, OrderStatus::completed, "10.00");
    order("B-2", unnamed, 4, OrderStatus::readyForPickup, "10");
    CustomerOrder* unknown = order("C-1", bob, 5, OrderStatus::onHold, "0");
    context.modify(unknown, [](CustomerOrder& o) { o.statusRawValue = QStringLiteral("Lost in the mail"); });
    // Every case sorts this same due-date-ordered vector, so a tie shows up as due-date order.
    const std::vector<CustomerOrder*> byDueDate = ordersByDueDate(context);

    struct Case {
        OrderSortOption option;
        QStringList expected;
    } cases[] = {
        {OrderSortOption::dueDate, {"A-9", "a-10", "A-10", "B-1", "B-2", "C-1"}},
        // Digits compare as characters; numbers differing only in letter case tie.
        {OrderSortOption::orderNumber, {"a-10", "A-10", "A-9", "B-1", "B-2", "C-1"}},
        // No customer and an empty name first; anna and Anna tie.
        {OrderSortOption::customer, {"A-10", "B-2", "a-10", "B-1", "A-9", "C-1"}},
        // Words, not workflow; an unknown status reads as New.
        {OrderSortOption::status, {"a-10", "B-1", "A-10", "C-1", "B-2", "A-9"}},
        // Largest first; 10.0, 10.00 and 10 are equal and keep due-date order.
        {OrderSortOption::total, {"a-10", "A-9", "A-10", "B-1", "B-2", "C-1"}},
    };
    // Status trace: Cancelled (a-10), Completed (B-1), New (A-10 on day 3, then the unknown C-1 on
    // day 5), Ready for Pickup (B-2), Ready to Cut (A-9).
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.option).toStdString());
        EXPECT_EQ(numbers(sortedOrders(byDueDate, c.option)), c.expected);
    }
    // An empty input gives an empty result for any option.
    EXPECT_TRUE(sortedOrders({}, OrderSortOption::customer).empty());
}

// Each status's text becomes its order number, and due dates follow allCases order. The expected
// list therefore shows the status sort uses the texts' alphabetical order, not the order in which
// the statuses are declared.
TEST_F(OrderListFixture, StatusTextsRunInTheLocalesAlphabeticalOrder) {
    int day = 0;
    for (OrderStatus status : allCases<OrderStatus>()) {
        order(rawValue(status).toUtf8().constData(), nullptr, day++, status);
    }
    EXPECT_EQ(numbers(sortedOrders(ordersByDueDate(context), OrderSortOption::status)),
              QStringList({"Approved", "Awaiting Customer Approval", "Cancelled", "Completed",
                           "Design Needed", "In Production", "New", "On Hold", "Proof Ready", "Quality Check",
                           "Ready for Pickup", "Ready to Cut", "Ready to Ship", "Shipped"}));
}

// Ann Lee is the only customer. FHW-3 has no lines, which is what the "No products" search finds.
TEST_F(OrderListFixture, SearchMatchesNumberCustomerProductsStatusAndPaymentAsTyped) {
    Customer* ann = addCustomer(context, QStringLiteral("Ann Lee"));
    order("FHW-1", ann, 1, OrderStatus::newOrder, "0", {addLine(context, QStringLiteral("Mug"))},
          PaymentStatus::paid);
    order("FHW-2", nullptr, 2, OrderStatus::onHold, "0", {addLine(context, QStringLiteral("Tote"))},
          PaymentStatus::depositPaid);
    order("FHW-3", nullptr, 3, OrderStatus::shipped, "0", {}, PaymentStatus::refunded);
    order("FHW-4", nullptr, 4, OrderStatus::completed, "0", {addLine(context, QStringLiteral("Sign"))},
          PaymentStatus::unpaid);
    OrdersScreenModel list(ordersByDueDate(context));

    struct Case {
        QString search;
        QStringList expected;
    } cases[] = {
        {"", {"FHW-1", "FHW-2", "FHW-3", "FHW-4"}},
        {"fhw-3", {"FHW-3"}},
        {"ann", {"FHW-1"}},
        {"TOTE", {"FHW-2"}},
        {"No products", {"FHW-3"}},
        {"hold", {"FHW-2"}},
        {"paid", {"FHW-1", "FHW-2", "FHW-4"}},
        // One space: in "Ann Lee", "On Hold" and "No products"; none of FHW-4's texts has one.
        {" ", {"FHW-1", "FHW-2", "FHW-3"}},
        {" mug", {}},
        {"nothing like it", {}},
    };
    // Each search replaces the previous one. "paid" matches Paid, Deposit Paid and Unpaid but not
    // Refunded, and " mug" fails because "Mug" has no leading space.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search.toStdString());
        list.setSearchText(c.search);
        EXPECT_EQ(numbers(list.filteredOrders()), c.expected);
    }
}

TEST_F(OrderListFixture, SortsTheSearchedOrdersAfreshFromDueDateOrder) {
    order("Z-1", nullptr, 1, OrderStatus::newOrder, "5");
    order("A-2", nullptr, 2, OrderStatus::newOrder, "5");
    order("M-3", nullptr, 3, OrderStatus::newOrder, "9");
    OrdersScreenModel list(ordersByDueDate(context));
    // Totals are 5, 5 and 9. After switching to total, M-3 leads and Z-1 stays before A-2 by due
    // date, not by the order-number sort set just before.
    list.setSortOption(OrderSortOption::orderNumber);
    list.setSortOption(OrderSortOption::total);
    EXPECT_EQ(numbers(list.filteredOrders()), QStringList({"M-3", "Z-1", "A-2"}));
    // Narrowing the search from "-" to "A-" leaves only A-2.
    list.setSearchText(QStringLiteral("-"));
    list.setSearchText(QStringLiteral("A-"));
    EXPECT_EQ(numbers(list.filteredOrders()), QStringList({"A-2"}));
}

// The list is sorted once and a keystroke picks from it; that must list what sorting the matching
// orders would, ties included, for every sort and search.
TEST_F(OrderListFixture, ASearchListsWhatSortingTheMatchingOrdersWould) {
    Customer* anna = addCustomer(context, QStringLiteral("anna"));
    Customer* upperAnna = addCustomer(context, QStringLiteral("Anna"));
    Customer* bob = addCustomer(context, QStringLiteral("Bob"));
    order("A-9", bob, 1, OrderStatus::readyToCut, "10", {addLine(context, QStringLiteral("Mug"))});
    order("a-10", upperAnna, 2, OrderStatus::newOrder, "10.00", {}, PaymentStatus::paid);
    order("A-10", nullptr, 2, OrderStatus::newOrder, "45.50", {addLine(context, QStringLiteral("Tote"))});
    order("B-1", anna, 3, OrderStatus::readyToCut, "10.0");
    order("B-2", anna, 3, OrderStatus::onHold, "45.5", {addLine(context, QStringLiteral("mug"))},
          PaymentStatus::depositPaid);
    order("C-\u00e9", bob, 4, OrderStatus::newOrder, "0");
    // Z-sorting this list is the reference result; the screen model gets the same list.
    const std::vector<CustomerOrder*> byDueDate = ordersByDueDate(context);
    OrdersScreenModel list(byDueDate);

    for (OrderSortOption option : allCases<OrderSortOption>()) {
        list.setSortOption(option);
        for (const char* search : {"", "a", "ANNA", "mug", "-1", "paid", "new", "\u00c9", "none of these"}) {
            const QString text = QString::fromUtf8(search);
            SCOPED_TRACE(rawValue(option).toStdString() + " / " + search);
            list.setSearchText(text);
            std::vector<CustomerOrder*> matching;
            // Builds the expected matches independently from the same five texts the search reads:
            // number, customer name, product summary, status and payment status.
            for (CustomerOrder* candidate : byDueDate) {
                const QStringList texts = {candidate->orderNumber,
                                           candidate->customer ? candidate->customer->name : QString(),
                                           candidate->productSummary(), rawValue(candidate->status()),
                                           rawValue(candidate->paymentStatus())};
                if (std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
                        return localizedCaseInsensitiveContains(t, text);
                    })) {
                    matching.push_back(candidate);
                }
            }
            // Ties in the filtered list must fall out exactly as in a fresh sort of only the
            // matches.
            EXPECT_EQ(numbers(list.filteredOrders()), numbers(sortedOrders(matching, option)));
        }
    }
}

// Orders that changed after the sort are set again, and the list then sorts and searches them as
// they are now.
TEST_F(OrderListFixture, OrdersSetAgainAfterAChangeAreSortedAndSearchedAsTheyAreNow) {
    Customer* ann = addCustomer(context, QStringLiteral("Ann"));
    CustomerOrder* cheap = order("S-1", ann, 1, OrderStatus::newOrder, "5");
    order("M-2", nullptr, 2, OrderStatus::newOrder, "50");
    order("L-3", nullptr, 3, OrderStatus::newOrder, "500");
    OrdersScreenModel list(ordersByDueDate(context));
    list.setSortOption(OrderSortOption::total);
    list.setSearchText(QStringLiteral("-"));
    EXPECT_EQ(numbers(list.filteredOrders()), QStringList({"L-3", "M-2", "S-1"}));

    // A changed total and a changed customer name only count once the orders are set again with
    // setOrders.
    context.modify(cheap, [](CustomerOrder& o) { o.totalSale = dec("5000"); });
    context.modify(ann, [](Customer& c) { c.name = QStringLiteral("Zoe"); });
    list.setOrders(ordersByDueDate(context));
    // S-1 now totals 5000 and leads. The search "-" set earlier still applies after setOrders.
    EXPECT_EQ(numbers(list.filteredOrders()), QStringList({"S-1", "L-3", "M-2"}));
    list.setSearchText(QStringLiteral("zoe"));
    EXPECT_EQ(numbers(list.filteredOrders()), QStringList({"S-1"}));
    list.setSearchText(QStringLiteral("ann"));
    // Search reads the current name, so the old name no longer matches.
    EXPECT_TRUE(list.filteredOrders().empty());
}

TEST_F(OrderListFixture, BoardColumnsHoldTheListedOrdersOfTheirStatus) {
    order("N-1", nullptr, 1, OrderStatus::newOrder, "5");
    CustomerOrder* unknown = order("N-2", nullptr, 2, OrderStatus::newOrder, "50");
    context.modify(unknown, [](CustomerOrder& o) { o.statusRawValue = QStringLiteral("Misplaced"); });
    order("P-1", nullptr, 3, OrderStatus::inProduction, "1");
    order("X-1", nullptr, 4, OrderStatus::cancelled, "1");
    OrdersScreenModel list(ordersByDueDate(context));
    // Sorting by total puts N-2 (50) before N-1 (5). N-2's unknown status text puts it in the New
    // column.
    list.setSortOption(OrderSortOption::total);

    // Finds a status's column by its position in productionBoardStatuses.
    auto column = [&](OrderStatus status) {
        const std::vector<OrderStatus>& statuses = productionBoardStatuses();
        const auto at = std::size_t(std::find(statuses.begin(), statuses.end(), status) - statuses.begin());
        return numbers(list.boardColumns().at(at));
    };
    ASSERT_EQ(list.boardColumns().size(), 13u);
    EXPECT_EQ(column(OrderStatus::newOrder), QStringList({"N-2", "N-1"}));
    EXPECT_EQ(column(OrderStatus::inProduction), QStringList({"P-1"}));
    EXPECT_TRUE(column(OrderStatus::onHold).isEmpty());
    int onBoard = 0;
    for (const auto& orders : list.boardColumns()) {
        onBoard += int(orders.size());
    }
    // The cancelled order sits in no column, so only three of the four orders are on the board.
    EXPECT_EQ(onBoard, 3); // the cancelled order is in no column

    list.setSearchText(QStringLiteral("N-1"));
    // Columns hold only the orders the current search lists.
    EXPECT_EQ(column(OrderStatus::newOrder), QStringList({"N-1"}));
}

TEST_F(OrderListFixture, TheFirstSelectedRowInListOrderActsAndSurvivesASearchThatHidesIt) {
    CustomerOrder* first = order("A-1", nullptr, 1, OrderStatus::newOrder, "5");
    CustomerOrder* second = order("B-2", nullptr, 2, OrderStatus::newOrder, "9");
    OrdersScreenModel list(ordersByDueDate(context));
    EXPECT_EQ(list.selectedOrder(), nullptr);

    list.setSelectedOrderIDs({first->id, second->id});
    // Both are selected. By due date, A-1 comes first in the list and is the one returned.
    EXPECT_EQ(list.selectedOrder(), first);
    list.setSortOption(OrderSortOption::total);
    // By total, B-2 (9) now lists before A-1 (5), so B-2 becomes the selected order.
    EXPECT_EQ(list.selectedOrder(), second);
    list.setSearchText(QStringLiteral("A-1"));
    EXPECT_EQ(list.selectedOrder(), first);
    list.setSearchText(QStringLiteral("nothing"));
    // With both rows hidden, the choice falls back to due-date order.
    EXPECT_EQ(list.selectedOrder(), first); // hidden, still selected; first by due date

    // An id that matches no order leaves nothing selected.
    list.setSelectedOrderIDs({QUuid::createUuid()});
    EXPECT_EQ(list.selectedOrder(), nullptr);
}

} // namespace
