/*
 * Checks the two item models that list orders. For the order table it checks row and column
 * counts, a header, the status and payment colours, right-aligned money and the balance text. For
 * the production board column it checks the display roles and the drag payload. Each model is
 * wrapped in a FatalModelTester before its records are set.
 */
#include "views/orders/OrderTableModel.h"
#include "views/orders/ProductionBoardColumnModel.h"

#include "viewmodels/orders/OrdersTestSupport.h"
#include "views/FatalModelTester.h"
#include "views/shared/Typography.h"

#include <QMimeData>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace orders_testing;

// first has Ann, an awaiting-approval status, a 12.5 amount and paid payment. second gets only its
// number, so it has no customer and the default payment status.
struct OrderItemModelsTest : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
    CustomerOrder* first =
        addOrder(context, QStringLiteral("A-1"), addCustomer(context, QStringLiteral("Ann")),
                 utc("2026-03-01T12:00:00.000Z"), OrderStatus::awaitingCustomerApproval, "12.5", {},
                 PaymentStatus::paid);
    CustomerOrder* second = addOrder(context, QStringLiteral("A-2"));
};

TEST_F(OrderItemModelsTest, TheOrderTableHoldsTheRowsWithBadgeColoursAndRightAlignedMoney) {
    OrderTableModel model;
    FatalModelTester tester(&model);
    model.setOrders({first, second});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 8);
    EXPECT_EQ(model.headerData(OrderTableModel::balance, Qt::Horizontal).toString(), "Balance");
    // Awaiting approval shows orange, paid shows green, and second's default payment status shows
    // red.
    EXPECT_EQ(model.index(0, OrderTableModel::status).data(Qt::ForegroundRole).value<QColor>(),
              namedColor(NamedColor::orange));
    EXPECT_EQ(model.index(0, OrderTableModel::payment).data(Qt::ForegroundRole).value<QColor>(),
              namedColor(NamedColor::green));
    EXPECT_EQ(model.index(1, OrderTableModel::payment).data(Qt::ForegroundRole).value<QColor>(),
              namedColor(NamedColor::red));
    EXPECT_TRUE(model.index(0, OrderTableModel::total).data(Qt::TextAlignmentRole).value<int>() &
                Qt::AlignRight);
    EXPECT_EQ(model.index(0, OrderTableModel::balance).data().toString(), "$12.50");
    // An empty list clears every row.
    model.setOrders({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(OrderItemModelsTest, ABoardColumnDragsItsCardsAsIdsOnePerLine) {
    ProductionBoardColumnModel model;
    FatalModelTester tester(&model);
    model.setRecords({first, second});
    EXPECT_EQ(model.index(0).data().toString(), "A-1");
    EXPECT_EQ(model.index(0).data(ProductionBoardColumnModel::customerRole).toString(), "Ann");
    // An order without a customer reads "No customer" rather than an empty string.
    EXPECT_EQ(model.index(1).data(ProductionBoardColumnModel::customerRole).toString(), "No customer");
    EXPECT_EQ(model.index(0).data(ProductionBoardColumnModel::totalRole).toString(), "$12.50");
    EXPECT_TRUE(model.flags(model.index(0)) & Qt::ItemIsDragEnabled);
    // The indexes name row 1 twice and out of order. The text still holds each id once, in row
    // order (first, then second), without braces and one per line.
    std::unique_ptr<QMimeData> dragged(model.mimeData({model.index(1), model.index(0), model.index(1)}));
    EXPECT_EQ(dragged->text(),
              first->id.toString(QUuid::WithoutBraces) + "\n" + second->id.toString(QUuid::WithoutBraces));
}

} // namespace
} // namespace tallowmere
