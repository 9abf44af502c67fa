/*
 * Tests for the derived figures on Customer, Product, InventoryMaterial, CustomerOrder and
 * OrderLineItem, for how stored choice text falls back when it matches no case, and for the
 * defaults of a new BusinessSettings record. Each case builds plain in-memory records and compares
 * exact decimals. Nothing is stored.
 */
#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

QDateTime utc(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// Builds an order from raw status and payment text, a decimal total and a UTC order date, which
// defaults to the first of March.
CustomerOrder order(const char* status, const char* payment, const char* total,
                    const char* date = "2025-03-01T00:00:00Z") {
    CustomerOrder o;
    o.statusRawValue = QString::fromLatin1(status);
    o.paymentStatusRawValue = QString::fromLatin1(payment);
    o.totalSale = dec(total);
    o.orderDate = utc(date);
    return o;
}

// Lifetime purchases sum only orders that read as Completed and are not refunded. The completed
// count includes refunded orders: two completed orders, one refunded at 80.00, give a count of 2
// and a sum of 20.50.
TEST(CustomerRecord, LifetimeFigures) {
    struct Case {
        const char* name;
        std::vector<CustomerOrder> orders;
        const char* lifetime;
        qint64 completed;
    };
    const std::vector<Case> cases = {
        {"no orders", {}, "0", 0},
        {"refunded completed order counts but is not summed",
         {order("Completed", "Refunded", "80.00"), order("Completed", "Paid", "20.50")},
         "20.50",
         2},
        {"lower-case status reads as New",
         {order("completed", "Paid", "10"), order("Finished", "Paid", "5")},
         "0",
         0},
        {"unknown payment reads as Unpaid", {order("Completed", "refunded", "12.25")}, "12.25", 1},
    };
    for (const Case& c : cases) {
        // Orders are copied into a local vector that is not resized afterwards, so the pointers
        // pushed into the customer stay valid.
        std::vector<CustomerOrder> orders = c.orders;
        Customer customer;
        for (CustomerOrder& o : orders) {
            customer.orders.push_back(&o);
        }
        EXPECT_EQ(customer.totalLifetimePurchases(), dec(c.lifetime)) << c.name;
        EXPECT_EQ(customer.completedOrderCount(), c.completed) << c.name;
    }
}

// The latest date is chosen whatever each order's status, and whatever its position in the list.
TEST(CustomerRecord, MostRecentOrderDateCountsEveryStatus) {
    Customer customer;
    EXPECT_FALSE(customer.mostRecentOrderDate().has_value());
    CustomerOrder march1 = order("Completed", "Paid", "1", "2025-03-01T00:00:00Z");
    CustomerOrder march5 = order("Cancelled", "Unpaid", "1", "2025-03-05T00:00:00Z");
    customer.orders = {&march5, &march1};
    EXPECT_EQ(customer.mostRecentOrderDate(), utc("2025-03-05T00:00:00Z"));
}

// Each unknown text reads as that type's fallback while the raw text stays as stored. The
// fallbacks are: other, noPreference, customProducts, each, other, newOrder, unpaid, pickup and
// notStarted. Setters write the canonical text.
TEST(StoredChoices, UnknownTextReadsAsTheFallbackAndStaysStored) {
    Customer customer;
    customer.customerTypeRawValue = QStringLiteral("Teacher");
    EXPECT_EQ(customer.customerType(), CustomerType::other);
    EXPECT_EQ(customer.customerTypeRawValue, QStringLiteral("Teacher"));
    EXPECT_EQ(customer.preferredContactMethod(), PreferredContactMethod::noPreference);

    Product product;
    product.categoryRawValue = QStringLiteral("mugs");
    EXPECT_EQ(product.category(), ProductCategory::customProducts);
    product.setCategory(ProductCategory::mugs);
    EXPECT_EQ(product.categoryRawValue, QStringLiteral("Mugs"));

    InventoryMaterial material;
    material.unitOfMeasureRawValue = QStringLiteral("Meter");
    material.categoryRawValue = QStringLiteral("Vinyl");
    EXPECT_EQ(material.unitOfMeasure(), UnitOfMeasure::each);
    EXPECT_EQ(material.category(), InventoryCategory::other);

    CustomerOrder o;
    o.statusRawValue = QStringLiteral("Ready for pickup");
    EXPECT_EQ(o.status(), OrderStatus::newOrder);
    o.statusRawValue = QStringLiteral("Ready for Pickup");
    EXPECT_EQ(o.status(), OrderStatus::readyForPickup);
    EXPECT_EQ(o.paymentStatus(), PaymentStatus::unpaid);
    o.fulfillmentMethodRawValue = QStringLiteral("Shipping");
    EXPECT_EQ(o.fulfillmentMethod(), FulfillmentMethod::shipping);
    // Lower-case "shipping" does not match, so it reads as the pickup fallback.
    o.fulfillmentMethodRawValue = QStringLiteral("shipping");
    EXPECT_EQ(o.fulfillmentMethod(), FulfillmentMethod::pickup);
    EXPECT_EQ(o.proofApprovalStatus(), ProofApprovalStatus::notStarted);
    o.setStatus(OrderStatus::awaitingCustomerApproval);
    EXPECT_EQ(o.statusRawValue, QStringLiteral("Awaiting Customer Approval"));
}

// Thirteen statuses, from newOrder first to onHold last.
TEST(StoredChoices, ProductionBoardHasEveryStatusButCancelled) {
    const auto& statuses = productionBoardStatuses();
    ASSERT_EQ(statuses.size(), 13u);
    EXPECT_EQ(statuses.front(), OrderStatus::newOrder);
    EXPECT_EQ(statuses.back(), OrderStatus::onHold);
}

// Reorder is needed when quantity is at or below the reorder point, including a negative quantity
// against a point of 0.
TEST(ProductRecord, NeedsReorderAtOrBelowTheReorderPoint) {
    const struct {
        qint64 quantity, reorderPoint;
        bool expected;
    } cases[] = {{5, 5, true}, {6, 5, false}, {0, 0, true}, {-1, 0, true}};
    for (const auto& c : cases) {
        Product product;
        product.currentQuantity = c.quantity;
        product.reorderPoint = c.reorderPoint;
        EXPECT_EQ(product.needsReorder(), c.expected) << c.quantity << " / " << c.reorderPoint;
    }
}

// Available is onHand minus reserved and may go negative (3 - 5 = -2). Value is onHand times unit
// cost (2.5 × 3.20 = 8), not available times cost. Low stock means available is at or below the
// reorder point: 6 ≤ 6 is low, while 6 against 5.99 is not.
TEST(InventoryMaterialRecord, AvailableValueAndLowStock) {
    const struct {
        const char *onHand, *reserved, *reorderPoint, *unitCost, *available, *value;
        bool low;
    } cases[] = {
        {"10", "4", "6", "0", "6", "0", true},        {"10", "4", "5.99", "0", "6", "0", false},
        {"2.5", "0", "0", "3.20", "2.5", "8", false}, {"3", "5", "0", "1", "-2", "3", true},
        {"0", "0", "0", "1", "0", "0", true},
    };
    for (const auto& c : cases) {
        InventoryMaterial material;
        material.quantityOnHand = dec(c.onHand);
        material.quantityReserved = dec(c.reserved);
        material.reorderPoint = dec(c.reorderPoint);
        material.averageUnitCost = dec(c.unitCost);
        EXPECT_EQ(material.quantityAvailable(), dec(c.available)) << c.onHand << " " << c.reserved;
        EXPECT_EQ(material.inventoryValue(), dec(c.value)) << c.onHand << " " << c.unitCost;
        EXPECT_EQ(material.isLowStock(), c.low) << c.onHand << " " << c.reserved << " " << c.reorderPoint;
    }
}

// The balance is total minus deposit, clamped at 0: 120 with a deposit of 150 gives 0. A "Paid"
// status does not clear it, so 80 paid with no deposit still shows 80.
TEST(OrderRecord, RemainingBalanceNeverBelowZero) {
    const struct {
        const char *total, *deposit, *balance, *payment;
    } cases[] = {{"120.00", "50", "70.00", "Unpaid"},
                 {"120.00", "150", "0", "Unpaid"},
                 {"120.00", "120", "0", "Unpaid"},
                 {"80", "0", "80", "Paid"}};
    for (const auto& c : cases) {
        CustomerOrder o;
        o.totalSale = dec(c.total);
        o.depositAmount = dec(c.deposit);
        o.paymentStatusRawValue = QString::fromLatin1(c.payment);
        EXPECT_EQ(o.remainingBalance(), dec(c.balance)) << c.total << " - " << c.deposit;
    }
}

// The summary joins the non-empty names with ", ", keeping duplicates and whitespace-only names.
// With no non-empty names it gives "No products".
TEST(OrderRecord, ProductSummaryAndLineFigures) {
    const struct {
        std::vector<const char*> names;
        const char* summary;
    } cases[] = {{{"Mug", "", "Sign"}, "Mug, Sign"},
                 {{}, "No products"},
                 {{""}, "No products"},
                 {{"Mug", "Mug"}, "Mug, Mug"},
                 {{" ", "Mug"}, " , Mug"}};
    for (const auto& c : cases) {
        // Lines are sized up front, so their addresses stay stable while being pushed into the
        // order.
        std::vector<OrderLineItem> lines(c.names.size());
        CustomerOrder o;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i].productNameSnapshot = QString::fromUtf8(c.names[i]);
            o.lineItems.push_back(&lines[i]);
        }
        EXPECT_EQ(o.productSummary(), QString::fromUtf8(c.summary));
    }
    // lineTotal is quantity × unitRetailPrice (3 × 12.50 = 37.50). lineCost is quantity × unitCost
    // (3 × 4.10 = 12.30).
    OrderLineItem line;
    line.quantity = 3;
    line.unitRetailPrice = dec("12.50");
    line.unitCost = dec("4.10");
    EXPECT_EQ(line.lineTotal(), dec("37.50"));
    EXPECT_EQ(line.lineCost(), dec("12.30"));
    line.quantity = 0;
    EXPECT_EQ(line.lineTotal(), dec("0"));
}

// The defaults get a fresh non-null id and take both timestamps from the given time. The text
// fields are empty and no folder or logo bookmarks are set.
TEST(BusinessSettingsRecord, DefaultsOfANewRecord) {
    const QDateTime now = utc("2025-03-05T12:00:00Z");
    const BusinessSettings s = BusinessSettings::defaults(now);
    EXPECT_FALSE(s.id.isNull());
    EXPECT_EQ(s.businessName, QStringLiteral("Tallowmere"));
    EXPECT_TRUE(s.ownerName.isEmpty() && s.email.isEmpty() && s.phone.isEmpty() && s.address.isEmpty() &&
                s.website.isEmpty());
    EXPECT_EQ(s.salesTaxRate, Decimal(0));
    EXPECT_EQ(s.defaultLaborRate, Decimal(25));
    EXPECT_EQ(s.defaultOverheadPercentage, Decimal(10));
    EXPECT_EQ(s.defaultProfitMarginPercentage, Decimal(60));
    EXPECT_EQ(s.defaultDepositPercentage, Decimal(50));
    EXPECT_EQ(s.monthlyRevenueGoal, Decimal(12000));
    EXPECT_EQ(s.monthlyProfitGoal, Decimal(6000));
    EXPECT_EQ(s.orderNumberPrefix, QStringLiteral("FHW"));
    EXPECT_EQ(s.measurementUnitRawValue, QStringLiteral("Inches"));
    EXPECT_FALSE(s.automaticBackupsEnabled);
    EXPECT_FALSE(s.businessLogoBookmark || s.defaultExportFolderBookmark || s.backupFolderBookmark);
    EXPECT_EQ(s.createdAt, now);
    EXPECT_EQ(s.updatedAt, now);
}

} // namespace
