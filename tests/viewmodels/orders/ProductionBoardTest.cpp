#include "viewmodels/orders/ProductionBoard.h"

#include "viewmodels/orders/OrdersTestSupport.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::orders_testing;

namespace {

struct ProductionBoardFixture : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
    CustomerOrder* first = addOrder(context, QStringLiteral("A-1"));
    CustomerOrder* second = addOrder(context, QStringLiteral("A-2"));
    CustomerOrder* third = addOrder(context, QStringLiteral("A-3"), nullptr, utc("2026-03-10T12:00:00.000Z"),
                                    OrderStatus::onHold);
};

TEST_F(ProductionBoardFixture, ADropMovesTheNamedStoredOrdersAndSavesOnce) {
    const QString unknownId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    struct Case {
        const char* name;
        QString dropped;
        OrderStatus status;
        std::vector<CustomerOrder*> moved;
    } cases[] = {
        {"one card", ProductionBoard::dragText(*first), OrderStatus::approved, {first}},
        {"several ids, one per line",
         ProductionBoard::dragText(*first) + "\n" + ProductionBoard::dragText(*second),
         OrderStatus::inProduction,
         {first, second}},
        {"upper case and braces, with a blank line",
         "\n{" + ProductionBoard::dragText(*third).toUpper() + "}\r\n",
         OrderStatus::qualityCheck,
         {third}},
        {"unknown ids and other text", unknownId + "\nA-1\nhello", OrderStatus::shipped, {}},
        {"back onto its own column", ProductionBoard::dragText(*second), OrderStatus::inProduction, {second}},
        {"nothing at all", QString(), OrderStatus::completed, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<CustomerOrder*, QString> before;
        for (CustomerOrder* order : {first, second, third}) {
            before[order] = order->statusRawValue;
        }
        EXPECT_EQ(ProductionBoard::drop(context, c.dropped, c.status), c.moved);

        EXPECT_FALSE(context.hasUnsavedChanges());
        for (CustomerOrder* order : {first, second, third}) {
            const bool moved = std::find(c.moved.begin(), c.moved.end(), order) != c.moved.end();
            EXPECT_EQ(order->statusRawValue, moved ? rawValue(c.status) : before[order]);
        }
    }
}

TEST_F(ProductionBoardFixture, AMovedOrderKeepsEverythingButItsStatusAndAnUnknownStatusBecomesValid) {
    context.modify(first, [](CustomerOrder& o) {
        o.statusRawValue = QStringLiteral("Misplaced");
        o.paymentStatusRawValue = QStringLiteral("Paid");
        o.proofApprovalStatusRawValue = QStringLiteral("Approved");
    });
    const QDateTime due = first->dueDate;
    const QUuid id = first->id;

    ProductionBoard::drop(context, ProductionBoard::dragText(*first), OrderStatus::readyToShip);

    EXPECT_EQ(first->statusRawValue, "Ready to Ship");
    EXPECT_EQ(first->paymentStatusRawValue, "Paid");
    EXPECT_EQ(first->proofApprovalStatusRawValue, "Approved");
    EXPECT_EQ(first->dueDate, due);
    store.reopen();
    EXPECT_EQ(store.context().find<CustomerOrder>(id)->statusRawValue, "Ready to Ship");
}

TEST(ProductionBoardText, DroppedIdsAreReadOnePerLineInOrder) {
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    EXPECT_EQ(ProductionBoard::droppedOrderIDs(a.toString(QUuid::WithoutBraces) + "\nnot an id\n" +
                                               b.toString(QUuid::WithoutBraces)),
              (std::vector<QUuid>{a, b}));
    EXPECT_TRUE(ProductionBoard::droppedOrderIDs(QStringLiteral("12345")).empty());
    EXPECT_EQ(ProductionBoard::dragText(CustomerOrder()).size(), 36);
}

} // namespace
