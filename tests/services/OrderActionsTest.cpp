/*
 * Tests dropping orders onto a status column with OrderActions::drop(). Drop sets the status of
 * each stored order whose id is named, skips unknown ids, saves the context and returns the orders
 * it moved. The fixture's three orders are shared by every row of the case table, so each row
 * starts from the statuses the earlier rows left.
 */
#include "services/OrderActions.h"

#include "viewmodels/orders/OrdersTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace tallowmere {
namespace {

using namespace orders_testing;

// The third order starts on hold with its own date. The others use addOrder's defaults.
struct OrderActionsTest : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
    CustomerOrder* first = addOrder(context, QStringLiteral("A-1"));
    CustomerOrder* second = addOrder(context, QStringLiteral("A-2"));
    CustomerOrder* third = addOrder(context, QStringLiteral("A-3"), nullptr, utc("2026-03-10T12:00:00.000Z"),
                                    OrderStatus::onHold);
};

TEST_F(OrderActionsTest, ADropMovesTheNamedStoredOrdersAndSavesOnce) {
    struct Case {
        const char* name;
        std::vector<QUuid> dropped;
        OrderStatus status;
        std::vector<CustomerOrder*> moved;
    } cases[] = {
        {"one card", {first->id}, OrderStatus::approved, {first}},
        {"several cards", {first->id, second->id}, OrderStatus::inProduction, {first, second}},
        {"an unknown id among them", {QUuid::createUuid(), third->id}, OrderStatus::qualityCheck, {third}},
        {"only unknown ids", {QUuid::createUuid()}, OrderStatus::shipped, {}},
        {"back onto its own column", {second->id}, OrderStatus::inProduction, {second}},
        {"nothing at all", {}, OrderStatus::completed, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<CustomerOrder*, QString> before;
        for (CustomerOrder* order : {first, second, third}) {
            before[order] = order->statusRawValue;
        }
        // The returned orders follow the order of the ids given.
        EXPECT_EQ(OrderActions::drop(context, c.dropped, c.status), c.moved);

        // The context is saved even when nothing moved.
        EXPECT_FALSE(context.hasUnsavedChanges());
        for (CustomerOrder* order : {first, second, third}) {
            const bool moved = std::find(c.moved.begin(), c.moved.end(), order) != c.moved.end();
            // Orders not moved keep the status they had before this row, not the one they started
            // with.
            EXPECT_EQ(order->statusRawValue, moved ? rawValue(c.status) : before[order]);
        }
    }
}

TEST_F(OrderActionsTest, ADroppedOrderKeepsEverythingButItsStatusAndAnUnknownStatusBecomesValid) {
    context.modify(first, [](CustomerOrder& o) {
        // A status the enum doesn't know, which the drop must replace with a valid one.
        o.statusRawValue = QStringLiteral("Misplaced");
        o.paymentStatusRawValue = QStringLiteral("Paid");
        o.proofApprovalStatusRawValue = QStringLiteral("Approved");
    });
    const QDateTime due = first->dueDate;
    const QUuid id = first->id;

    OrderActions::drop(context, {id}, OrderStatus::readyToShip);

    EXPECT_EQ(first->statusRawValue, "Ready to Ship");
    EXPECT_EQ(first->paymentStatusRawValue, "Paid");
    EXPECT_EQ(first->proofApprovalStatusRawValue, "Approved");
    EXPECT_EQ(first->dueDate, due);
    // Reopening the store shows that the new status was saved, not just set in memory.
    store.reopen();
    EXPECT_EQ(store.context().find<CustomerOrder>(id)->statusRawValue, "Ready to Ship");
}

} // namespace
} // namespace tallowmere
