/*
 * Checks how the model context keeps links between records consistent when records are removed or
 * relinked, and that the result survives a save and reopen. Each test builds records in a
 * TemporaryStore, either with ShopFixture or with the two insert helpers below, then acts on the
 * context and checks the in-memory links. It then saves, reopens the store and checks what was
 * read back from disk. The uniqueness test also checks that a refused insert or change leaves
 * memory as it was, and that later saves still succeed.
 */
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

// Inserts an order with fixed dates, pickup, unpaid status and fixed totals, so a test varies only
// the number, the customer and the lines; the order number is the field the uniqueness test
// collides on.
CustomerOrder* insertOrder(ModelContext& context, const QString& number, Customer* customer,
                           std::vector<OrderLineItem*> lines = {}) {
    return context.insert(CustomerOrder(QUuid(), number, customer, utc("2025-03-01T10:00:00.000Z"),
                                        utc("2025-03-08T10:00:00.000Z"), FulfillmentMethod::pickup,
                                        OrderStatus::newOrder, PaymentStatus::unpaid, dec("0"), {}, {},
                                        ProofApprovalStatus::notStarted, {}, dec("0"), dec("0"), dec("10"),
                                        dec("4"), dec("6"), std::move(lines), {}));
}

// Inserts a customer with only a name, email as the contact method and a fixed creation time; the
// other text fields stay empty.
Customer* insertCustomer(ModelContext& context, const QString& name) {
    return context.insert(Customer(QUuid(), name, {}, {}, {}, {}, {}, PreferredContactMethod::email,
                                   CustomerType::individual, {}, utc("2025-01-01T00:00:00.000Z")));
}

// Removing the order takes its two lines and its reservation with it at once, before any save, and
// drops it from the customer's order list. The product, material and customer stay, as the counts
// of 1 after reopening show.
TEST(StoreRelationships, DeletingAnOrderRemovesItsLinesAndReservationsOnDiskToo) {
    TemporaryStore store;
    ShopFixture shop(store.context());
    const QUuid orderId = shop.order->id;
    ASSERT_TRUE(store.context().save());

    store.context().remove(shop.order);
    EXPECT_TRUE(store.context().fetch<OrderLineItem>().empty());
    EXPECT_TRUE(store.context().fetch<InventoryReservation>().empty());
    EXPECT_TRUE(store.context().fetch<CustomerOrder>().empty());
    EXPECT_TRUE(shop.customer->orders.empty());
    ASSERT_TRUE(store.context().save());

    store.reopen();
    EXPECT_EQ(store.context().find<CustomerOrder>(orderId), nullptr);
    EXPECT_EQ(store.context().count<OrderLineItem>(), 0u);
    EXPECT_EQ(store.context().count<InventoryReservation>(), 0u);
    EXPECT_EQ(store.context().count<Product>(), 1u);
    EXPECT_EQ(store.context().count<InventoryMaterial>(), 1u);
    EXPECT_EQ(store.context().count<Customer>(), 1u);
}

// Removing a customer does not cascade: both orders stay, come back in insertion order, and have
// their customer link cleared to null.
TEST(StoreRelationships, DeletingACustomerKeepsItsOrdersWithoutCustomer) {
    TemporaryStore store;
    Customer* customer = insertCustomer(store.context(), QStringLiteral("Ann"));
    insertOrder(store.context(), QStringLiteral("FHW-20250301-001"), customer);
    insertOrder(store.context(), QStringLiteral("FHW-20250301-002"), customer);
    ASSERT_EQ(customer->orders.size(), 2u);

    store.context().remove(customer);
    ASSERT_TRUE(store.context().save());
    store.reopen();
    const auto orders = store.context().fetch<CustomerOrder>();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0]->orderNumber, QStringLiteral("FHW-20250301-001"));
    EXPECT_EQ(orders[1]->orderNumber, QStringLiteral("FHW-20250301-002"));
    EXPECT_EQ(orders[0]->customer, nullptr);
    EXPECT_EQ(orders[1]->customer, nullptr);
}

// Removing a product and a material clears the links that pointed at them but keeps the lines and
// reservations, which still carry the names and prices copied into them.
TEST(StoreRelationships, DeletingAProductOrMaterialLeavesLinesAndReservationsWithTheirSnapshots) {
    TemporaryStore store;
    ShopFixture shop(store.context());
    {
        // Records that still point to a record removed earlier in the same batch can be changed.
        auto batch = store.context().batch();
        store.context().remove(shop.product);
        store.context().remove(shop.material);
        store.context().modify(shop.firstLine, [](OrderLineItem& line) { line.quantity = 4; });
        store.context().modify(shop.reservation, [](InventoryReservation& r) {
            r.deductedAt = utc("2025-03-07T09:00:00.000Z");
        });
    }
    // The links already read null once the batch has ended, before the save.
    EXPECT_EQ(shop.firstLine->product, nullptr);
    EXPECT_EQ(shop.reservation->material, nullptr);
    ASSERT_TRUE(store.context().save());

    store.reopen();
    const auto lines = store.context().fetch<OrderLineItem>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->product, nullptr);
    EXPECT_EQ(lines[0]->quantity, 4);
    EXPECT_EQ(lines[0]->productNameSnapshot, QStringLiteral("Mug"));
    EXPECT_EQ(lines[0]->unitRetailPrice, dec("12.50"));
    const auto reservations = store.context().fetch<InventoryReservation>();
    ASSERT_EQ(reservations.size(), 1u);
    EXPECT_EQ(reservations[0]->material, nullptr);
    EXPECT_EQ(reservations[0]->materialNameSnapshot, QStringLiteral("Gold vinyl"));
}

// Removing a line inside a batch also takes it out of its order's lineItems, and the order's own
// change in the same batch is kept; after reopening, the order holds only the remaining line.
TEST(StoreRelationships, RemovedLineLeavesItsOrderAndTheOrderIsSavedWithoutIt) {
    TemporaryStore store;
    ShopFixture shop(store.context());
    const QUuid orderId = shop.order->id;
    {
        auto batch = store.context().batch();
        store.context().remove(shop.secondLine);
        store.context().modify(
            shop.order, [](CustomerOrder& order) { order.customerNotes = QStringLiteral("One line"); });
    }
    EXPECT_EQ(shop.order->lineItems, std::vector<OrderLineItem*>{shop.firstLine});
    ASSERT_TRUE(store.context().save());
    store.reopen();
    const CustomerOrder* order = store.context().find<CustomerOrder>(orderId);
    ASSERT_EQ(order->lineItems.size(), 1u);
    EXPECT_EQ(order->lineItems[0]->productNameSnapshot, QStringLiteral("Mug"));
    EXPECT_EQ(order->customerNotes, QStringLiteral("One line"));
}

// CustomerOrder::customer and Customer::orders are two sides of one link. Changing either side
// updates the other, and removes the order from the customer it had before.
TEST(StoreRelationships, SettingAnOrdersCustomerKeepsBothCustomersOrdersInStep) {
    TemporaryStore store;
    ModelContext& context = store.context();
    Customer* ann = insertCustomer(context, QStringLiteral("Ann"));
    Customer* bob = insertCustomer(context, QStringLiteral("Bob"));
    CustomerOrder* first = insertOrder(context, QStringLiteral("N-1"), ann);
    CustomerOrder* second = insertOrder(context, QStringLiteral("N-2"), nullptr);
    CustomerOrder* third = insertOrder(context, QStringLiteral("N-3"), ann);

    context.modify(second, [&](CustomerOrder& order) { order.customer = ann; });
    // The second order joins ann's list between first and third, not at the end.
    EXPECT_EQ(ann->orders, (std::vector<CustomerOrder*>{first, second, third}));
    context.modify(first, [&](CustomerOrder& order) { order.customer = bob; });
    EXPECT_EQ(ann->orders, (std::vector<CustomerOrder*>{second, third}));
    EXPECT_EQ(bob->orders, std::vector<CustomerOrder*>{first});
    // Changing the list side moves the order too.
    context.modify(bob, [&](Customer& customer) { customer.orders.push_back(third); });
    EXPECT_EQ(third->customer, bob);
    EXPECT_EQ(ann->orders, std::vector<CustomerOrder*>{second});
    ASSERT_TRUE(context.save());

    store.reopen();
    // Customers come back in insertion order: ann holds N-2, and bob holds N-1 and N-3 in that
    // order.
    const auto customers = store.context().fetch<Customer>();
    ASSERT_EQ(customers.size(), 2u);
    ASSERT_EQ(customers[0]->orders.size(), 1u);
    EXPECT_EQ(customers[0]->orders[0]->orderNumber, QStringLiteral("N-2"));
    ASSERT_EQ(customers[1]->orders.size(), 2u);
    EXPECT_EQ(customers[1]->orders[0]->orderNumber, QStringLiteral("N-1"));
    EXPECT_EQ(customers[1]->orders[1]->orderNumber, QStringLiteral("N-3"));
}

// Unique fields are checked both on insert and on modify. A refused call throws
// DuplicateValueError and changes nothing, so the context stays usable for later changes and
// saves.
TEST(StoreRelationships, RepeatedUniqueValuesAreRefusedAndLaterSavesStillWork) {
    TemporaryStore store;
    ModelContext& context = store.context();
    CustomerOrder* first = insertOrder(context, QStringLiteral("FHW-20250301-001"), nullptr);
    CustomerOrder* second = insertOrder(context, QStringLiteral("FHW-20250301-002"), nullptr);

    EXPECT_THROW(insertOrder(context, QStringLiteral("FHW-20250301-001"), nullptr), DuplicateValueError);
    EXPECT_EQ(context.count<CustomerOrder>(), 2u);
    try {
        // Both fields set in this change are dropped, not only the clashing number, as the checks
        // after the catch show.
        context.modify(second, [](CustomerOrder& order) {
            order.orderNumber = QStringLiteral("FHW-20250301-001");
            order.customerNotes = QStringLiteral("changed");
        });
        FAIL() << "a repeated order number was accepted";
    } catch (const DuplicateValueError& error) {
        EXPECT_EQ(error.field(), QStringLiteral("orderNumber"));
        EXPECT_TRUE(error.message().contains(QStringLiteral("FHW-20250301-001")));
    }
    EXPECT_EQ(second->orderNumber, QStringLiteral("FHW-20250301-002"));
    EXPECT_EQ(second->customerNotes, QString());
    // Copies the inserted customer, id included. Inserting the copy clashes on the id, while the
    // same name under a new id is accepted, so the name is not unique here.
    Customer copy = *insertCustomer(context, QStringLiteral("Ann"));
    EXPECT_THROW(context.insert(copy), DuplicateValueError);
    copy.id = QUuid::createUuid();
    EXPECT_EQ(context.insert(copy)->name, QStringLiteral("Ann"));

    // Numbers can be swapped through a free value, and the freed number can be used again.
    context.modify(first, [](CustomerOrder& order) { order.orderNumber = QStringLiteral("tmp"); });
    context.modify(second,
                   [](CustomerOrder& order) { order.orderNumber = QStringLiteral("FHW-20250301-001"); });
    context.modify(first,
                   [](CustomerOrder& order) { order.orderNumber = QStringLiteral("FHW-20250301-002"); });
    // Removing the order frees its number at once, so the next insert may reuse it before any
    // save.
    context.remove(first);
    insertOrder(context, QStringLiteral("FHW-20250301-002"), nullptr);
    ASSERT_TRUE(context.save());
    store.reopen();
    EXPECT_EQ(store.context().count<CustomerOrder>(), 2u);
}

} // namespace
