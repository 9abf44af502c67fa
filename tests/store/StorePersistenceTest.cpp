/*
 * Checks that records saved through a ModelContext come back the same after
 * TemporaryStore::reopen() loads the file again. The tests cover every declared value of the shop
 * fixture records and a design template, fetch order with and without a sort, and when a modify
 * marks the context as changed. They also check ids that were rewritten in other spellings
 * directly in the SQLite file. Values and ids are captured before saving, and after reopening they
 * are looked up again only by id.
 */
#include "store/StoreTestSupport.h"

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

TEST(StorePersistence, EveryDeclaredFieldOfEveryRecordSurvivesReopening) {
    TemporaryStore store;
    ShopFixture shop(store.context());
    // The raw status "completed" must come back as written, while the typed status() read reports
    // newOrder.
    store.context().modify(shop.order,
                           [](CustomerOrder& order) { order.statusRawValue = QStringLiteral("completed"); });
    // The 12 milliseconds are checked after reopening.
    store.context().modify(shop.reservation,
                           [](InventoryReservation& r) { r.deductedAt = utc("2025-03-07T09:10:11.012Z"); });
    const auto customer = storedValues(*shop.customer);
    const auto product = storedValues(*shop.product);
    const auto material = storedValues(*shop.material);
    const auto order = storedValues(*shop.order);
    const auto firstLine = storedValues(*shop.firstLine);
    const auto secondLine = storedValues(*shop.secondLine);
    const auto reservation = storedValues(*shop.reservation);
    const auto settings = storedValues(*shop.settings);
    // The values here are hard to store: quotes in the name, spaces around a tag, a negative
    // decimal, an empty string, and a nested element list.
    const DesignTemplate* design = store.context().insert(DesignTemplate(
        QUuid::createUuid(), QStringLiteral("Rose \"Sign\""), TemplateCategory::qrCodeCounterSigns,
        {QStringLiteral(" a "), QStringLiteral("b")}, true, false, dec("12.50"), dec("304.8"),
        MeasurementUnit::millimeters,
        {DesignElementDTO{QUuid::createUuid(), DesignElementKind::ellipse, QStringLiteral("Oval"),
                          dec("1.25"), dec("-3"), dec("100"), dec("50"), dec("0"), false, true, QString(),
                          QStringLiteral("Helvetica Neue"), QStringLiteral("#EEF4F2")}},
        utc("2025-03-05T14:03:07.123Z"), utc("2025-03-06T14:03:07.456Z")));
    const auto designValues = storedValues(*design);
    const QUuid designId = design->id;
    // Ids are copied because after reopening the fixture's pointers belong to the old context.
    const QUuid customerId = shop.customer->id, productId = shop.product->id, materialId = shop.material->id,
                orderId = shop.order->id, firstLineId = shop.firstLine->id,
                secondLineId = shop.secondLine->id, reservationId = shop.reservation->id,
                settingsId = shop.settings->id;
    ASSERT_TRUE(store.context().save());

    store.reopen();
    ModelContext& context = store.context();
    expectStoredValues(customer, context.find<Customer>(customerId));
    expectStoredValues(product, context.find<Product>(productId));
    expectStoredValues(material, context.find<InventoryMaterial>(materialId));
    expectStoredValues(order, context.find<CustomerOrder>(orderId));
    expectStoredValues(firstLine, context.find<OrderLineItem>(firstLineId));
    expectStoredValues(secondLine, context.find<OrderLineItem>(secondLineId));
    expectStoredValues(reservation, context.find<InventoryReservation>(reservationId));
    expectStoredValues(settings, context.find<BusinessSettings>(settingsId));
    expectStoredValues(designValues, context.find<DesignTemplate>(designId));

    // The typed reads of what came back, including the ones that only the declaration walk compares.
    const CustomerOrder* reopened = context.find<CustomerOrder>(orderId);
    EXPECT_EQ(reopened->statusRawValue, QStringLiteral("completed"));
    // status() reports newOrder here even though the raw value reads "completed".
    EXPECT_EQ(reopened->status(), OrderStatus::newOrder);
    EXPECT_EQ(reopened->customer, context.find<Customer>(customerId));
    // Expected order is second line, then first.
    EXPECT_EQ(reopened->lineItems, (std::vector<OrderLineItem*>{context.find<OrderLineItem>(secondLineId),
                                                                context.find<OrderLineItem>(firstLineId)}));
    // The const_cast lets the const pointer compare against a vector of non-const pointers.
    EXPECT_EQ(context.find<Customer>(customerId)->orders,
              std::vector<CustomerOrder*>{const_cast<CustomerOrder*>(reopened)});
    const Product* product2 = context.find<Product>(productId);
    // All 38 digits of the decimal survive.
    EXPECT_EQ(product2->blankProductCost.toString(),
              QStringLiteral("12345678901234567890.123456789012345678"));
    // The length is given explicitly because the literal contains a zero byte, where a plain char*
    // constructor would stop. The 0xff byte must survive as well.
    EXPECT_EQ(product2->productPhotoBookmark, QByteArray("\x00\x01\xff\x7f", 4));
    EXPECT_EQ(context.find<Customer>(customerId)->notes.size(), 10000);
    EXPECT_EQ(context.find<Customer>(customerId)->name, QStringLiteral("Ann \"Annie\" O'Neil 🎉"));
    EXPECT_EQ(context.find<InventoryReservation>(reservationId)->deductedAt->toMSecsSinceEpoch() % 1000, 12);
    // An absent bookmark stays absent; it does not come back as an empty value.
    EXPECT_FALSE(context.find<BusinessSettings>(settingsId)->businessLogoBookmark.has_value());
}

TEST(StorePersistence, UnsortedFetchesAndTiesKeepInsertionOrderAcrossReopening) {
    TemporaryStore store;
    // The insertion order b, a, B, A differs from every sorted order.
    const QStringList names{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("B"),
                            QStringLiteral("A")};
    for (const QString& name : names) {
        store.context().insert(Customer(QUuid(), name, {}, {}, {}, {}, {}, PreferredContactMethod::email,
                                        CustomerType::other, {}, utc("2025-01-01T00:00:00.000Z")));
    }
    const auto caseInsensitive = [](const Customer* a, const Customer* b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    };
    const auto namesOf = [](const std::vector<Customer*>& customers) {
        QStringList result;
        for (const Customer* customer : customers) {
            result << customer->name;
        }
        return result;
    };
    ASSERT_TRUE(store.context().save());
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(namesOf(store.context().fetch<Customer>()), names);
        // Under a case-insensitive comparison, a and A tie, and so do b and B. Each tie keeps
        // insertion order, which gives a, A, b, B.
        EXPECT_EQ(namesOf(store.context().fetch<Customer>(caseInsensitive)),
                  (QStringList{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"),
                               QStringLiteral("B")}));
        // Pass 0 checks the context that did the saving, and pass 1 checks the reopened one.
        store.reopen();
    }
}

TEST(StorePersistence, OnlyChangedRecordsAreMarkedForSaving) {
    TemporaryStore store;
    ShopFixture shop(store.context());
    ASSERT_TRUE(store.context().save());
    EXPECT_FALSE(store.context().hasUnsavedChanges());
    // Assigning a value equal to the current one does not count as a change.
    store.context().modify(shop.customer, [](Customer& customer) { customer.name = customer.name; });
    EXPECT_FALSE(store.context().hasUnsavedChanges());
    store.context().modify(shop.customer,
                           [](Customer& customer) { customer.email = QStringLiteral("new@x.org"); });
    EXPECT_TRUE(store.context().hasUnsavedChanges());
}

} // namespace

TEST(StorePersistence, IdsWrittenInOtherFormsAreReadAsTheSameIds) {
    TemporaryStore store;
    const ShopFixture shop(store.context());
    const QUuid customerId = shop.customer->id;
    const QUuid lineId = shop.firstLine->id;
    const QUuid orderId = shop.order->id;
    ASSERT_TRUE(store.context().save());
    // The store is closed so that the raw edits are made while no container has the file open.
    store.close();
    {
        SQLite::Database database(store.storePath().toStdString(), SQLite::OPEN_READWRITE);
        // Braced, upper-case and lower-case spellings of one id all parse as the same QUuid.
        database.exec(R"(UPDATE "Customer" SET "id" = '{' || "id" || '}')");
        database.exec(R"(UPDATE "CustomerOrder" SET "customer" = upper("customer"))");
        database.exec(R"(UPDATE "OrderLineItem" SET "id" = upper("id"))");
        // Not an id at all: the row is left out, as is the reference to it.
        database.exec(R"(UPDATE "InventoryReservation" SET "id" = 'z' || substr("id", 2))");
    }
    store.reopen();
    ModelContext& context = store.context();
    const CustomerOrder* order = context.find<CustomerOrder>(orderId);
    ASSERT_NE(order, nullptr);
    ASSERT_NE(order->customer, nullptr);
    EXPECT_EQ(order->customer->id, customerId);
    ASSERT_EQ(order->lineItems.size(), 2u);
    // The lookup uses the QUuid captured before the edit, yet it finds the row whose id was stored
    // in upper case.
    EXPECT_EQ(context.find<OrderLineItem>(lineId), order->lineItems.back());
    // The reservation row with the unreadable id is left out, and so is the order's reference to
    // it.
    EXPECT_EQ(context.count<InventoryReservation>(), 0u);
    EXPECT_TRUE(order->materialReservations.empty());
}
