/*
 * Checks the item models behind the product list, material table, customer list and order history
 * without any view. Each test attaches a FatalModelTester before the first setRecords or
 * setMaterials, so every later reset or row change is checked. Record sets are then swapped,
 * sometimes shrinking, emptying and regrowing them. Finally the display text and the custom roles
 * are read from the model indexes.
 */
#include "models/InventoryMaterial.h"
#include "models/Product.h"
#include "views/CustomersTestSupport.h"
#include "views/FatalModelTester.h"
#include "views/customers/CustomerListModel.h"
#include "views/customers/OrderHistoryListModel.h"
#include "views/inventory/InventoryTableModel.h"
#include "views/products/ProductListModel.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace tallowmere::customers_testing;
using tallowmere::testing::dec;

// This is the alignment the number cells and their headers must report. Every other column must
// report something else or nothing.
const int rightAligned = int(Qt::AlignRight | Qt::AlignVCenter);

TEST(ItemModels, ProductRowsGiveTheirTextsAndBadges) {
    Product mug;
    mug.id = QUuid::createUuid();
    mug.name = QStringLiteral("Mug");
    mug.categoryRawValue = QStringLiteral("Mugs");
    mug.suggestedRetailPrice = dec("18");
    mug.currentQuantity = 6;
    mug.reorderPoint = 5;
    mug.isActive = true;
    // The copy keeps the category, price and reorder point, and gets its own id so rowOf can tell
    // the two products apart.
    Product tote = mug;
    tote.id = QUuid::createUuid();
    tote.name = QStringLiteral("Tote");
    tote.currentQuantity = 5;
    tote.isActive = false;

    ProductListModel model;
    FatalModelTester tester(&model);
    // The set goes from two records to one and back to two, so the tester sees rows removed and
    // re-added.
    model.setRecords({&mug, &tote});
    model.setRecords({&tote});
    model.setRecords({&mug, &tote});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rowOf(tote.id), 1);
    const QModelIndex first = model.index(0);
    EXPECT_EQ(first.data().toString(), "Mug");
    EXPECT_EQ(first.data(ProductListModel::categoryRole).toString(), "Mugs");
    EXPECT_EQ(first.data(ProductListModel::retailPriceRole).toString(), "Retail $18.00");
    EXPECT_EQ(first.data(ProductListModel::activityBadgeRole).toString(), "Active");
    EXPECT_EQ(first.data(ProductListModel::stockBadgeRole).toString(), "6 on hand");
    EXPECT_EQ(model.index(1).data(ProductListModel::activityBadgeRole).toString(), "Inactive");
    // The tote's 5 on hand equals its reorder point of 5, which already reads as Low Stock. The
    // mug's 6 shows its count.
    EXPECT_EQ(model.index(1).data(ProductListModel::stockBadgeRole).toString(), "Low Stock");
}

TEST(ItemModels, MaterialTableRightAlignsItsNumbers) {
    InventoryMaterial vinyl;
    vinyl.id = QUuid::createUuid();
    vinyl.name = QStringLiteral("Vinyl");
    vinyl.quantityOnHand = dec("12.5");
    vinyl.averageUnitCost = dec("2");
    InventoryTableModel model;
    FatalModelTester tester(&model);
    model.setMaterials({&vinyl});
    for (int column = 0; column < InventoryTableModel::columns; ++column) {
        // Columns from onHand through value are the numeric ones and must be right-aligned in both
        // the cells and the header.
        const bool number = column >= InventoryTableModel::onHand && column <= InventoryTableModel::value;
        const QVariant alignment = model.index(0, column).data(Qt::TextAlignmentRole);
        EXPECT_EQ(alignment.isValid() && alignment.toInt() == rightAligned, number) << column;
        const QVariant header = model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
        EXPECT_EQ(header.isValid() && header.toInt() == rightAligned, number) << column;
    }
    // The value is on hand times unit cost: 12.5 × 2 = $25.00.
    EXPECT_EQ(model.index(0, InventoryTableModel::value).data().toString(), "$25.00");
}

TEST(ItemModels, CustomerRowsPassTheModelTester) {
    TemporaryStore store;
    Customer* ann = addCustomer(store.context(), "Ann");
    Customer* bob = addCustomer(store.context(), "Bob");
    CustomerListModel model;
    FatalModelTester tester(&model);
    model.setRecords({ann, bob});
    model.setRecords({});
    model.setRecords({bob});
    EXPECT_EQ(model.index(0).data().toString(), "Bob");
    // Ann is no longer in the record set, so rowOf gives −1.
    EXPECT_EQ(model.rowOf(ann->id), -1);
}

TEST(ItemModels, OrderHistoryRowsGiveTheirTexts) {
    TemporaryStore store;
    Customer* ann = addCustomer(store.context(), "Ann");
    OrderLineItem* line = store.context().insert(
        OrderLineItem(QUuid::createUuid(), nullptr, "Sign", 1, {}, {}, money("12.5"), money("4")));
    CustomerOrder* sign = addOrder(store.context(), ann, "O-1", utc("2025-01-01T00:00:00.000Z"),
                                   OrderStatus::inProduction, money("12.5"), {line});
    CustomerOrder* mug = addOrder(store.context(), ann, "O-2", utc("2025-02-01T00:00:00.000Z"));
    OrderHistoryListModel model;
    FatalModelTester tester(&model);
    // Rows keep the order given, so index 1 is O-1 even though it was added first.
    model.setRecords({mug, sign});
    model.setRecords({});
    model.setRecords({mug, sign});
    const QModelIndex second = model.index(1);
    EXPECT_EQ(second.data().toString(), "O-1");
    EXPECT_EQ(second.data(OrderHistoryListModel::productsRole).toString(), "Sign");
    EXPECT_EQ(second.data(OrderHistoryListModel::statusRole).toString(), "In Production");
    EXPECT_EQ(second.data(OrderHistoryListModel::totalRole).toString(), "$12.50");
    // O-2 was created without line items, so its products role reads "No products".
    EXPECT_EQ(model.index(0).data(OrderHistoryListModel::productsRole).toString(), "No products");
}

} // namespace
} // namespace tallowmere
