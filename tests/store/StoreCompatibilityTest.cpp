// A store written by an earlier version of the application (tests/store/data/first-format) opens with
// all its records, values and relationships.
#include "TestData.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

QUuid id(const char* text) {
    return QUuid::fromString(QLatin1String(text));
}

class EarlierStore : public ::testing::Test {
protected:
    void SetUp() override {
        // Opening writes to the store, so a copy is opened.
        ASSERT_TRUE(QFile::copy(testDataDir() + QStringLiteral("/store/data/first-format/default.store"),
                                QDir(m_folder.path()).filePath(QStringLiteral("default.store"))));
        m_container = std::make_unique<ModelContainer>(m_folder.path(), recordTypes(TallowmereSchema()));
        context().setAutosaveEnabled(false);
    }
    ModelContext& context() { return m_container->mainContext(); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<ModelContainer> m_container;
};

TEST_F(EarlierStore, OpensWithEveryRecord) {
    EXPECT_EQ(context().count<BusinessSettings>(), 1u);
    EXPECT_EQ(context().count<Customer>(), 2u);
    EXPECT_EQ(context().count<Product>(), 2u);
    EXPECT_EQ(context().count<InventoryMaterial>(), 1u);
    EXPECT_EQ(context().count<CustomerOrder>(), 2u);
    EXPECT_EQ(context().count<OrderLineItem>(), 3u);
    EXPECT_EQ(context().count<InventoryReservation>(), 2u);
}

TEST_F(EarlierStore, OrdersKeepTheirValuesAndRelationships) {
    const CustomerOrder* order = context().find<CustomerOrder>(id("00000000-0000-4000-8000-000000000061"));
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->orderNumber, "FHW-20250203-001");
    EXPECT_EQ(order->orderDate, utc("2025-02-03T09:30:00.000Z"));
    EXPECT_EQ(order->dueDate, utc("2025-02-10T17:00:00.000Z"));
    EXPECT_EQ(order->status(), OrderStatus::awaitingCustomerApproval);
    EXPECT_EQ(order->paymentStatus(), PaymentStatus::depositPaid);
    EXPECT_EQ(order->fulfillmentMethod(), FulfillmentMethod::shipping);
    EXPECT_EQ(order->proofApprovalStatus(), ProofApprovalStatus::sentToCustomer);
    EXPECT_EQ(order->customerNotes, "Gift wrap");
    EXPECT_EQ(order->internalProductionNotes, "Use gold foil");
    EXPECT_EQ(order->shippingTrackingNumber, "1Z999");
    EXPECT_EQ(order->depositAmount, dec("20"));
    EXPECT_EQ(order->discount, dec("2"));
    EXPECT_EQ(order->salesTaxAmount, dec("7.18"));
    EXPECT_EQ(order->totalSale, dec("95.16"));
    EXPECT_EQ(order->totalCost, dec("23.70"));
    EXPECT_EQ(order->expectedGrossProfit, dec("71.46"));
    ASSERT_NE(order->customer, nullptr);
    EXPECT_EQ(order->customer->name, "Ann Adams");
    ASSERT_EQ(order->lineItems.size(), 2u);
    EXPECT_EQ(order->lineItems[0]->productNameSnapshot, "Name Mug");
    EXPECT_EQ(order->lineItems[0]->quantity, 2);
    EXPECT_EQ(order->lineItems[0]->personalization, "ANN");
    EXPECT_EQ(order->lineItems[0]->materialNotes, "Gold");
    EXPECT_EQ(order->lineItems[0]->unitRetailPrice, dec("24.99"));
    EXPECT_EQ(order->lineItems[0]->unitCost, dec("5.85"));
    ASSERT_NE(order->lineItems[0]->product, nullptr);
    EXPECT_EQ(order->lineItems[0]->product->name, "Name Mug");
    EXPECT_EQ(order->lineItems[1]->productNameSnapshot, "Custom Sign");
    EXPECT_EQ(order->lineItems[1]->product, nullptr);
    ASSERT_EQ(order->materialReservations.size(), 2u);
    EXPECT_EQ(order->materialReservations[0]->quantity, dec("1.75"));
    EXPECT_EQ(order->materialReservations[0]->createdAt, utc("2025-02-03T04:05:06.789Z"));
    EXPECT_EQ(order->materialReservations[0]->deductedAt, std::nullopt);
    EXPECT_EQ(order->materialReservations[1]->deductedAt, utc("2025-02-04T00:00:00.000Z"));
    ASSERT_NE(order->materialReservations[0]->material, nullptr);
    EXPECT_EQ(order->materialReservations[0]->material->name, "Black Vinyl");

    const Customer* ann = order->customer;
    ASSERT_EQ(ann->orders.size(), 1u);
    EXPECT_EQ(ann->orders.front(), order);
}

TEST_F(EarlierStore, TextsThatNameNoCaseAreKept) {
    const auto* completed = context().find<CustomerOrder>(id("00000000-0000-4000-8000-000000000062"));
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(completed->statusRawValue, QStringLiteral("completed"));
    EXPECT_EQ(completed->status(), OrderStatus::newOrder);
    const auto* teacher = context().find<Customer>(id("00000000-0000-4000-8000-000000000012"));
    ASSERT_NE(teacher, nullptr);
    EXPECT_EQ(teacher->customerTypeRawValue, QStringLiteral("Teacher"));
    EXPECT_EQ(teacher->customerType(), CustomerType::other);
    const auto* retired = context().find<Product>(id("00000000-0000-4000-8000-000000000022"));
    ASSERT_NE(retired, nullptr);
    EXPECT_EQ(retired->categoryRawValue, QStringLiteral("Retired Category"));
    EXPECT_FALSE(retired->isActive);
}

TEST_F(EarlierStore, OtherRecordsKeepTheirValues) {
    const auto* mug = context().find<Product>(id("00000000-0000-4000-8000-000000000021"));
    ASSERT_NE(mug, nullptr);
    EXPECT_EQ(mug->category(), ProductCategory::mugs);
    EXPECT_EQ(mug->productPhotoBookmark, QByteArray("bookmark"));
    EXPECT_EQ(mug->suggestedRetailPrice, dec("24.99"));
    EXPECT_EQ(mug->currentQuantity, 12);
    EXPECT_TRUE(mug->isActive);

    const auto* vinyl = context().find<InventoryMaterial>(id("00000000-0000-4000-8000-000000000031"));
    ASSERT_NE(vinyl, nullptr);
    EXPECT_EQ(vinyl->category(), InventoryCategory::adhesiveVinyl);
    EXPECT_EQ(vinyl->unitOfMeasure(), UnitOfMeasure::roll);
    EXPECT_EQ(vinyl->quantityOnHand, dec("12.5"));
    EXPECT_EQ(vinyl->lastPurchaseDate, utc("2024-11-12T13:14:15.016Z"));

    const auto* ann = context().find<Customer>(id("00000000-0000-4000-8000-000000000011"));
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->billingAddress, "1 Main St\nSpringfield");
    EXPECT_EQ(ann->preferredContactMethod(), PreferredContactMethod::email);
    EXPECT_EQ(ann->customerType(), CustomerType::weddingClient);
    EXPECT_EQ(ann->dateCreated, utc("2024-05-06T07:08:09.123Z"));

    const auto settings = context().fetch<BusinessSettings>();
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings.front()->monthlyRevenueGoal, dec("15000.50"));
}

} // namespace
