/*
 * Tests that feeding only the orders named in a store change notification into sorted lists and a
 * dashboard snapshot leaves them equal to what a fresh read of the store gives. The fixture adds
 * five orders that tie on several sort keys, one OrdersScreenModel per sort option with the first
 * also filtered by "mug", and one snapshot. A handler on ModelContext::changed passes the placed
 * and removed orders from changedOrders to each of these. The first test applies a run of store
 * edits and, after each one, rebuilds lists and figures from a full fetch and compares. The second
 * test expects a line-item change on its own, or 1001 change entries, to ask for a full read.
 */
#include "services/ChangedOrders.h"

#include "services/OrderActions.h"
#include "services/OrderSnapshot.h"
#include "viewmodels/dashboard/DashboardSummary.h"
#include "viewmodels/orders/OrdersScreenModel.h"
#include "viewmodels/orders/OrdersTestSupport.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <functional>
#include <memory>

using namespace tallowmere;
using namespace tallowmere::orders_testing;

namespace {

// Keeps the list's order, so comparisons check ordering as well as membership.
QStringList numbers(const std::vector<CustomerOrder*>& orders) {
    QStringList list;
    for (const CustomerOrder* order : orders) {
        list << order->orderNumber;
    }
    return list;
}

// A fixed instant serves both as the base for due dates and as the dashboard clock, so the
// "today", "this week" and "this month" figures do not depend on when the test runs.
const QDateTime now = utc("2026-03-11T10:30:00.000Z");

// Every figure a dashboard redraw shows, as text.
QStringList figures(std::shared_ptr<const OrderSnapshot> snapshot) {
    // Calendar weeks are in UTC and start on Sunday; a fresh summary is built for each call, so
    // two snapshots are compared through identical settings.
    const DashboardSummary summary(std::move(snapshot), {}, nullptr, Calendar(QTimeZone::utc(), Qt::Sunday),
                                   fixedClock(now));
    QStringList texts;
    // Every money figure is compared through its text form.
    for (const Decimal& amount : {summary.salesToday(), summary.salesThisWeek(), summary.salesThisMonth(),
                                  summary.grossProfitThisMonth(), summary.grossMarginThisMonth(),
                                  summary.averageOrderValue(), summary.outstandingBalances()}) {
        texts << amount.toString();
    }
    for (std::int64_t count : {summary.ordersDueToday(), summary.ordersDueThisWeek(),
                               summary.ordersAwaitingApproval(), summary.ordersInProduction()}) {
        texts << QString::number(count);
    }
    const ProductProfitRankings rankings = summary.productProfitRankings();
    // Each chart series is closed with "|", so a value that moves from one chart to the next still
    // makes the lists differ.
    for (const auto& values : {summary.revenueByMonth(), summary.profitByMonth(), summary.ordersByStatus(),
                               summary.revenueByCategory(), rankings.most, rankings.least}) {
        for (const DashboardChartValue& value : values) {
            texts << value.label + QLatin1Char('=') + value.amount.toString();
        }
        texts << QStringLiteral("|");
    }
    return texts;
}

// A shop whose orders tie on due date, customer name, status and total, with a screen model per sort
// option and a dashboard snapshot, each kept up to date from the store's change notification.
struct ChangedOrdersTest : ::testing::Test {
    TemporaryStore store;
    // Members initialise in declaration order, so the store exists before this reference and the
    // customers and product below use it.
    ModelContext& context = store.context();
    Customer* anna = addCustomer(context, QStringLiteral("anna"));
    Customer* bob = addCustomer(context, QStringLiteral("Bob"));
    Product* mug = addProduct(context, QStringLiteral("Mug"));
    // One model per sort option, filled in SetUp.
    std::vector<std::unique_ptr<OrdersScreenModel>> lists;
    // Built once from the first fetch and afterwards only updated from change notifications.
    std::shared_ptr<OrderSnapshot> snapshot;

    // Due dates are whole days from the fixed instant; a negative dueDay puts the order in the
    // past.
    CustomerOrder* order(const char* number, Customer* customer, int dueDay, OrderStatus status,
                         const char* total, std::vector<OrderLineItem*> lines = {}) {
        return addOrder(context, QString::fromUtf8(number), customer, now.addDays(dueDay), status, total,
                        std::move(lines));
    }

    void SetUp() override {
        // A-1 and A-2 tie on due day and total; A-1 and B-1 share a customer and status; B-2 has
        // no customer, so ordering by customer must handle a missing one.
        order("A-1", anna, 1, OrderStatus::newOrder, "10", {addLine(context, "Mug", 2, "5", mug)});
        order("A-2", bob, 1, OrderStatus::inProduction, "10", {addLine(context, "Tote", 1, "10")});
        order("B-1", anna, -2, OrderStatus::newOrder, "25.50", {addLine(context, "Mug", 1, "25.50", mug)});
        order("B-2", nullptr, 3, OrderStatus::completed, "8");
        order("C-1", bob, -20, OrderStatus::awaitingCustomerApproval, "40",
              {addLine(context, "Sign", 2, "20"), addLine(context, "mug", 1, "0")});
        // One list per sort option, so every ordering is checked after each change.
        for (OrderSortOption option : allCases<OrderSortOption>()) {
            lists.push_back(std::make_unique<OrdersScreenModel>(ordersByDueDate(context)));
            lists.back()->setSortOption(option);
        }
        // Only the first list is filtered, so its filteredOrders differs from its orders and both
        // paths get checked.
        lists.front()->setSearchText(QStringLiteral("mug"));
        snapshot = std::make_shared<OrderSnapshot>(context.fetch<CustomerOrder>());
        // Runs on each change notification; a fatal assertion inside the lambda returns from the
        // lambda only, skipping the updates, so later comparisons fail as well.
        QObject::connect(&context, &ModelContext::changed, [this](const ChangeSet& changes) {
            const ChangedOrders changed = changedOrders(changes);
            ASSERT_FALSE(changed.everything);
            for (const auto& list : lists) {
                // All lists get the same placed and removed sets and must each put the orders in
                // their own sort.
                list->replaceOrders(changed.placed, changed.removed);
            }
            snapshot->update(changed.placed, changed.removed);
        });
    }

    // The lists and the figures as a full read of the store gives them.
    void expectAsReadAnew(const char* step) {
        // Names the step in any failure message, so a mismatch points to the edit that caused it.
        SCOPED_TRACE(step);
        for (const auto& list : lists) {
            // A fresh model with the same sort and search shows what a full read gives.
            OrdersScreenModel anew(ordersByDueDate(context));
            anew.setSortOption(list->sortOption());
            anew.setSearchText(list->searchText());
            SCOPED_TRACE(rawValue(list->sortOption()).toStdString());
            EXPECT_EQ(numbers(list->orders()), numbers(anew.orders()));
            EXPECT_EQ(numbers(list->filteredOrders()), numbers(anew.filteredOrders()));
        }
        // Compares the kept snapshot's figures with a snapshot made from a fresh fetch.
        EXPECT_EQ(figures(snapshot),
                  figures(std::make_shared<const OrderSnapshot>(context.fetch<CustomerOrder>())));
    }

    // Linear search over a fresh fetch; gives nullptr when no order has that number, and the steps
    // dereference the result, so the number must exist at that step.
    CustomerOrder* numbered(const char* number) {
        for (CustomerOrder* order : context.fetch<CustomerOrder>()) {
            if (order->orderNumber == QLatin1String(number)) {
                return order;
            }
        }
        return nullptr;
    }
};

// The steps run in order and build on one another: "an order removed" removes A-0, added by "new
// orders", and renaming Bob to "Aaron" moves his orders in the customer sort.
TEST_F(ChangedOrdersTest, EachChangePutsOnlyTheChangedOrdersWhereAFullReadWould) {
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a drop on the board",
         [&] { OrderActions::drop(context, {numbered("A-2")->id}, OrderStatus::newOrder); }},
        {"a due date onto a tie",
         [&] { context.modify(numbered("B-2"), [&](CustomerOrder& o) { o.dueDate = now.addDays(1); }); }},
        {"a total onto a tie",
         [&] { context.modify(numbered("B-1"), [](CustomerOrder& o) { o.totalSale = dec("10.00"); }); }},
        {"a customer renamed",
         [&] { context.modify(bob, [](Customer& c) { c.name = QStringLiteral("Aaron"); }); }},
        {"new orders",
         [&] {
             // The batch object lives until the lambda returns, so both orders and the new line
             // are added under it.
             auto batch = context.batch();
             order("A-0", bob, 1, OrderStatus::newOrder, "10", {addLine(context, "Mug", 1, "10", mug)});
             order("D-1", nullptr, -1, OrderStatus::shipped, "99.99");
         }},
        {"lines written anew",
         [&] {
             // The old lines are copied first because the modify below replaces the list; they are
             // removed only after the order no longer refers to them.
             CustomerOrder* edited = numbered("A-1");
             const std::vector<OrderLineItem*> old = edited->lineItems;
             auto batch = context.batch();
             OrderLineItem* fresh = addLine(context, "Tote", 3, "4", mug);
             context.modify(edited, [&](CustomerOrder& o) {
                 o.lineItems = {fresh};
                 o.totalSale = dec("12");
             });
             for (OrderLineItem* line : old) {
                 context.remove(line);
             }
         }},
        {"an amount finer than a cent",
         [&] { context.modify(numbered("C-1"), [](CustomerOrder& o) { o.totalSale = dec("40.125"); }); }},
        {"back to cents",
         [&] { context.modify(numbered("C-1"), [](CustomerOrder& o) { o.totalSale = dec("40.13"); }); }},
        {"an order removed", [&] { OrderActions::remove(context, *numbered("A-0")); }},
        {"a customer removed", [&] { context.remove(anna); }},
    };
    // Checks that the incremental state matches a full read before any change.
    expectAsReadAnew("at the start");
    for (const auto& [step, change] : steps) {
        change();
        expectAsReadAnew(step);
    }
}

// Both change sets are built by hand and never applied to the store.
TEST_F(ChangedOrdersTest, ALineChangedOnItsOwnOrManyOrdersAskForAFullRead) {
    const QString lineType = OrderLineItem::declaration().typeName();
    ChangeSet lineChanged;
    OrderLineItem* line = numbered("A-1")->lineItems.front();
    // A line-item change with no change to its order has no order to place, so a full read is
    // expected.
    lineChanged.changes().push_back({lineType, line->id, ChangeKind::updated, line});
    EXPECT_TRUE(changedOrders(lineChanged).everything);

    ChangeSet many;
    CustomerOrder* first = numbered("A-1");
    // 1001 removal entries for the same order, enough to expect a full read instead of per-order
    // updates.
    for (int i = 0; i < 1001; ++i) {
        many.changes().push_back(
            {CustomerOrder::declaration().typeName(), first->id, ChangeKind::removed, first});
    }
    EXPECT_TRUE(changedOrders(many).everything);
}

} // namespace
