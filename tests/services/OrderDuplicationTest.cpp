/*
 * Tests OrderActions::duplicate(), which copies a stored order as a new order dated by the given
 * clock and numbered by the given calendar. The fixture builds a completed, shipped, paid source
 * order with two lines, one of them tied to a product, and one material reservation. Each test
 * duplicates it at a fixed instant and checks what is copied, what starts over and how order
 * numbers are formed.
 */
#include "services/OrderActions.h"

#include "models/Product.h"
#include "views/CustomersTestSupport.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::customers_testing;

namespace {

// The calendar fixes the day in UTC, so the date in the order number is the UTC date of now.
const Calendar utcCalendar(QTimeZone::utc(), Qt::Sunday);
const QDateTime now = utc("2026-03-30T15:45:10.250Z");

struct DuplicationFixture : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
    Customer* customer = addCustomer(context, QStringLiteral("Ann"));
    Product* product = context.insert(Product{});
    OrderLineItem* mugLine = context.insert(
        OrderLineItem(QUuid::createUuid(), product, QStringLiteral("Mug"), 3, QStringLiteral("For Mom"),
                      QStringLiteral("white"), money("12.50"), money("4.10")));
    OrderLineItem* signLine = context.insert(OrderLineItem(
        QUuid::createUuid(), nullptr, QStringLiteral("Sign"), 1, {}, {}, money("20"), money("6")));
    // The source differs from the copy's starting values in every workflow field: status, payment,
    // fulfillment, proof, deposit and tracking.
    CustomerOrder* source = context.insert(CustomerOrder(
        QUuid::createUuid(), QStringLiteral("FHW-20250305-001"), customer, utc("2025-03-05T15:00:00.000Z"),
        utc("2025-03-12T15:00:00.000Z"), FulfillmentMethod::shipping, OrderStatus::completed,
        PaymentStatus::paid, money("20"), QStringLiteral("Gift wrap"), QStringLiteral("Use gold"),
        ProofApprovalStatus::approved, QStringLiteral("1Z999"), money("2.5"), money("3.09"), money("58.09"),
        money("18.30"), money("37.29"), {mugLine, signLine}, {context.insert(InventoryReservation{})}));

    CustomerOrder* duplicate(DuplicatedNotes notes = DuplicatedNotes::copied) {
        // The fixed clock makes the order date and number predictable.
        return OrderActions::duplicate(context, *source, notes, fixedClock(now), utcCalendar);
    }
};

TEST_F(DuplicationFixture, CopiesLinesAndAmountsAndStartsTheWorkflowAfresh) {
    CustomerOrder* copy = duplicate();

    EXPECT_NE(copy->id, source->id);
    // The number is the prefix, the date of now as yyyyMMdd, and a three-digit count for that day.
    EXPECT_EQ(copy->orderNumber, "FHW-20260330-001");
    EXPECT_EQ(copy->customer, customer);
    EXPECT_EQ(copy->orderDate, now);
    // Due seven days after the copy's own order date, at the same time of day, not after the
    // source's dates.
    EXPECT_EQ(copy->dueDate, utc("2026-04-06T15:45:10.250Z"));
    EXPECT_EQ(copy->statusRawValue, "New");
    EXPECT_EQ(copy->paymentStatusRawValue, "Unpaid");
    EXPECT_EQ(copy->fulfillmentMethodRawValue, "Pickup");
    EXPECT_EQ(copy->proofApprovalStatusRawValue, "Not Started");
    EXPECT_EQ(copy->depositAmount, Decimal(0));
    EXPECT_EQ(copy->shippingTrackingNumber, "");
    // With the deposit at zero, the whole total is still owed.
    EXPECT_EQ(copy->remainingBalance(), source->totalSale);
    for (auto amount : {&CustomerOrder::discount, &CustomerOrder::salesTaxAmount, &CustomerOrder::totalSale,
                        &CustomerOrder::totalCost, &CustomerOrder::expectedGrossProfit}) {
        // The amounts are compared as text, so the written form must match as well as the value,
        // for example "2.5" staying "2.5".
        EXPECT_EQ((copy->*amount).toString(), (source->*amount).toString());
    }
    // Reservations aren't copied. Stock is left for the new order to reserve.
    EXPECT_TRUE(copy->materialReservations.empty());

    ASSERT_EQ(copy->lineItems.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const OrderLineItem* line = copy->lineItems[i];
        const OrderLineItem* original = source->lineItems[i];
        // Each line is a new object with a new id, but it points to the same product.
        EXPECT_NE(line, original);
        EXPECT_NE(line->id, original->id);
        EXPECT_EQ(line->product, original->product);
        EXPECT_EQ(line->productNameSnapshot, original->productNameSnapshot);
        EXPECT_EQ(line->quantity, original->quantity);
        EXPECT_EQ(line->personalization, original->personalization);
        EXPECT_EQ(line->materialNotes, original->materialNotes);
        EXPECT_EQ(line->unitRetailPrice, original->unitRetailPrice);
        EXPECT_EQ(line->unitCost, original->unitCost);
    }
    // The copy is added to the customer's orders and becomes their most recent.
    EXPECT_EQ(customer->orders.back(), copy);
    EXPECT_EQ(customer->mostRecentOrderDate(), now);
}

TEST_F(DuplicationFixture, LeavesTheSourceAsItWas) {
    duplicate();
    EXPECT_EQ(source->orderNumber, "FHW-20250305-001");
    EXPECT_EQ(source->status(), OrderStatus::completed);
    EXPECT_EQ(source->customerNotes, "Gift wrap");
    EXPECT_EQ(source->lineItems, (std::vector<OrderLineItem*>{mugLine, signLine}));
    EXPECT_EQ(source->materialReservations.size(), 1u);
}

TEST_F(DuplicationFixture, NotesAreCopiedOrClearedAsAsked) {
    const struct {
        DuplicatedNotes notes;
        const char* customerNotes;
        const char* internalNotes;
    } cases[] = {{DuplicatedNotes::copied, "Gift wrap", "Use gold"}, {DuplicatedNotes::cleared, "", ""}};
    for (const auto& c : cases) {
        const CustomerOrder* copy = duplicate(c.notes);
        EXPECT_EQ(copy->customerNotes, c.customerNotes);
        EXPECT_EQ(copy->internalProductionNotes, c.internalNotes);
    }
}

// The second copy sees the first on the same day and takes the next count.
TEST_F(DuplicationFixture, RepeatingTwiceOnOneDayGivesConsecutiveNumbers) {
    EXPECT_EQ(duplicate()->orderNumber, "FHW-20260330-001");
    EXPECT_EQ(duplicate()->orderNumber, "FHW-20260330-002");
}

TEST_F(DuplicationFixture, NumbersWithTheFirstSettingsPrefixCleaned) {
    // Only the first settings record inserted sets the prefix. Its spaces are removed and its
    // letters uppercased, so " tw shop " becomes "TWSHOP".
    BusinessSettings settings = BusinessSettings::defaults(now);
    settings.orderNumberPrefix = QStringLiteral(" tw shop ");
    context.insert(std::move(settings));
    BusinessSettings second = BusinessSettings::defaults(now);
    second.orderNumberPrefix = QStringLiteral("XYZ");
    context.insert(std::move(second));
    EXPECT_EQ(duplicate()->orderNumber, "TWSHOP-20260330-001");
}

TEST_F(DuplicationFixture, LineOfADeletedProductIsCopiedWithoutProduct) {
    // Once the product is removed, the copied line has no product but keeps the name snapshot.
    context.remove(product);
    const CustomerOrder* copy = duplicate();
    EXPECT_EQ(copy->lineItems.front()->product, nullptr);
    EXPECT_EQ(copy->lineItems.front()->productNameSnapshot, "Mug");
}

} // namespace
