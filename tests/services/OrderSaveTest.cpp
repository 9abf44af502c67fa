/*
 * Tests how an order is saved from the editor's inputs and state. The save refuses without a
 * customer from the list or at least one accepted line, and then writes nothing. Otherwise it
 * trims and stores the accepted lines and rounds the calculator's amounts. New orders are numbered
 * for the clock's day, and an edited order is rewritten while keeping its number, date and
 * reservations. The fixture uses a fixed clock and a UTC calendar, so a new order is numbered for
 * 30 March 2026.
 */
#include "services/OrderActions.h"

#include "viewmodels/orders/OrdersTestSupport.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::orders_testing;

namespace {

// UTC makes the stamped day the UTC date of `now`: 20260330.
const Calendar utcCalendar(QTimeZone::utc(), Qt::Sunday);
// Passed to every save through `fixedClock`. The tests expect it as the new order's date.
const QDateTime now = utc("2026-03-30T15:45:10.250Z");

// A custom line with only a name, quantity, price and cost set. Prices and costs are decimal text,
// so the sums in the tests are exact.
OrderLineItemDraft draft(const QString& name, qint64 quantity, const char* price = "0",
                         const char* cost = "0") {
    OrderLineItemDraft line = OrderLineItemDraft::custom();
    line.productNameSnapshot = name;
    line.quantity = quantity;
    line.unitRetailPrice = dec(price);
    line.unitCost = dec(cost);
    return line;
}

// Each test gets its own store, holding one customer and one product.
struct OrderSaveFixture : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
    Customer* ann = addCustomer(context, QStringLiteral("Ann"));
    Product* mug = addProduct(context, QStringLiteral("Mug"));
    // In order: no order being edited, the customers, the products that line product ids are
    // resolved against, the orders already known (whose numbers are taken), and no settings
    // record.
    OrderEditorInputs inputs{nullptr, {ann}, {mug}, {}, nullptr};
    // The default state can be saved: the customer is picked, the due date is a week after `now`,
    // and there is one accepted line of 1 at 10.
    OrderEditorState state = [this] {
        OrderEditorState s;
        s.selectedCustomerID = ann->id;
        s.dueDate = utc("2026-04-06T15:45:10.250Z");
        s.lineItems = {draft(QStringLiteral("Mug"), 1, "10")};
        return s;
    }();

    // Every fixture save uses the same clock and calendar, so the number and date of a new order
    // can be predicted.
    SaveOutcome<CustomerOrder> save() {
        return OrderActions::save(context, inputs, state, fixedClock(now), utcCalendar);
    }
};

TEST_F(OrderSaveFixture, RefusesWithoutACustomerOrAnAcceptedLineAndWritesNothing) {
    struct Case {
        const char* name;
        bool customerSelected;
        bool customerListed;
        std::vector<OrderLineItemDraft> lines;
        QString message;
    } cases[] = {
        {"no customer and no line: the customer is checked first",
         false,
         true,
         {},
         OrderEditing::selectCustomerMessage},
        {"a selected id no customer of the list has",
         true,
         false,
         {draft("Mug", 1)},
         OrderEditing::selectCustomerMessage},
        {"no lines at all", true, true, {}, OrderEditing::addLineMessage},
        {"only blank names and zero quantities",
         true,
         true,
         {draft(" \n ", 3), draft("Sign", 0)},
         OrderEditing::addLineMessage},
    };
    // All four rows share the fixture's store. Each row must leave it empty, or the counts of the
    // next row would fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An id that the customer list lacks is refused just like no id at all.
        state.selectedCustomerID = c.customerSelected ? std::optional(ann->id) : std::nullopt;
        inputs.customers = c.customerListed ? std::vector<Customer*>{ann} : std::vector<Customer*>{};
        state.lineItems = c.lines;
        const SaveOutcome<CustomerOrder> outcome = save();
        EXPECT_FALSE(outcome.succeeded());
        EXPECT_EQ(outcome.refusal, c.message);
        EXPECT_EQ(context.count<CustomerOrder>(), 0u);
        EXPECT_EQ(context.count<OrderLineItem>(), 0u);
    }
}

// Only the lines with a non-blank name and a non-zero quantity are stored.
TEST_F(OrderSaveFixture, StoresOnlyAcceptedLinesWithTrimmedNamesAndTheirOwnTexts) {
    OrderLineItemDraft tumbler = draft(QStringLiteral("  Tumbler\n"), 2, "12.50", "4.10");
    tumbler.personalization = QStringLiteral("  For Mom  ");
    tumbler.materialNotes = QStringLiteral(" gold ");
    tumbler.productID = mug->id;
    OrderLineItemDraft gone = draft(QStringLiteral("Sign"), 1, "20", "6");
    // The id matches no listed product, so the saved line keeps its name but has no product.
    gone.productID = QUuid::createUuid(); // a product deleted while the editor was open
    // The blank-named line and the zero-quantity line are dropped, even though one has a price of
    // 99 and the other 50.
    state.lineItems = {draft(QStringLiteral("   "), 1, "99"), tumbler, draft(QStringLiteral("Cup"), 0, "50"),
                       gone};

    const SaveOutcome<CustomerOrder> outcome = save();

    ASSERT_TRUE(outcome.succeeded());
    const CustomerOrder* order = outcome.record;
    ASSERT_EQ(order->lineItems.size(), 2u);
    const OrderLineItem* first = order->lineItems[0];
    EXPECT_EQ(first->productNameSnapshot, "Tumbler");
    EXPECT_EQ(first->personalization, "  For Mom  ");
    EXPECT_EQ(first->materialNotes, " gold ");
    EXPECT_EQ(first->product, mug);
    EXPECT_EQ(first->quantity, 2);
    // Stored lines get new ids rather than taking over the draft's id.
    EXPECT_NE(first->id, tumbler.id);
    const OrderLineItem* second = order->lineItems[1];
    EXPECT_EQ(second->productNameSnapshot, "Sign");
    EXPECT_EQ(second->product, nullptr);
    EXPECT_EQ(second->unitRetailPrice, dec("20"));
    // 2 × 12.50 + 1 × 20 = 45, with no discount and no tax because there is no settings record.
    EXPECT_EQ(order->totalSale, dec("45"));
    // 2 × 4.10 + 1 × 6 = 14.20.
    EXPECT_EQ(order->totalCost, dec("14.20"));
    EXPECT_EQ(context.count<OrderLineItem>(), 2u);
}

// Row one traced: the subtotal is 2 × 10 + 5 = 25, minus the discount of 3 gives 22. Tax at 8% is
// 1.76, so the total is 23.76. Profit is 22 − 7 of cost = 15, leaving no room for tax. The balance
// is 23.76 − 10 = 13.76.
TEST_F(OrderSaveFixture, StoresTheCalculatorsRoundedAmountsAndTheDepositAsEntered) {
    struct Case {
        const char* name;
        std::vector<OrderLineItemDraft> lines;
        const char* discount;
        const char* deposit;
        const char* taxRate; // nullptr: no settings record
        const char* storedDiscount;
        const char* tax;
        const char* total;
        const char* cost;
        const char* profit;
        const char* balance;
    } cases[] = {
        {"discount, tax and deposit",
         {draft("Mug", 2, "10", "3"), draft("Sign", 1, "5", "1")},
         "3",
         "10",
         "8",
         "3",
         "1.76",
         "23.76",
         "7",
         "15",
         "13.76"},
        {"a discount above the subtotal is held to it",
         {draft("Mug", 1, "10", "4")},
         "25",
         "0",
         "8",
         "10",
         "0",
         "0",
         "4",
         "-4",
         "0"},
        {"a negative discount counts as none",
         {draft("Mug", 1, "10", "4")},
         "-5",
         "0",
         "0",
         "0",
         "0",
         "10",
         "4",
         "6",
         "10"},
        {"no settings record charges no tax",
         {draft("Mug", 1, "10")},
         "0",
         "0",
         nullptr,
         "0",
         "0",
         "10",
         "0",
         "10",
         "10"},
        {"half a cent of tax rounds to even, down",
         {draft("Mug", 1, "1.25")},
         "0",
         "0",
         "10",
         "0",
         "0.12",
         "1.38",
         "0",
         "1.25",
         "1.38"},
        {"half a cent of tax rounds to even, up",
         {draft("Mug", 1, "1.35")},
         "0",
         "0",
         "10",
         "0",
         "0.14",
         "1.48",
         "0",
         "1.35",
         "1.48"},
        {"a deposit above the total is kept",
         {draft("Mug", 1, "10")},
         "0",
         "50",
         "0",
         "0",
         "0",
         "10",
         "0",
         "10",
         "0"},
        {"a blank line's price is not stored",
         {draft("Mug", 1, "10"), draft("", 2, "7")},
         "0",
         "0",
         "0",
         "0",
         "0",
         "10",
         "0",
         "10",
         "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh store, so a settings record from one row cannot reach the next.
        TemporaryStore caseStore;
        ModelContext& caseContext = caseStore.context();
        Customer* customer = addCustomer(caseContext, QStringLiteral("Ann"));
        const BusinessSettings* settings = c.taxRate ? addSettings(caseContext, c.taxRate) : nullptr;
        // The fixture state is copied so its due date and other defaults come along. Only the
        // customer, lines and money fields are replaced.
        OrderEditorState caseState = state;
        caseState.selectedCustomerID = customer->id;
        caseState.lineItems = c.lines;
        caseState.discount = dec(c.discount);
        caseState.depositAmount = dec(c.deposit);
        const SaveOutcome<CustomerOrder> outcome = OrderActions::save(
            caseContext, {nullptr, {customer}, {}, {}, settings}, caseState, fixedClock(now), utcCalendar);
        ASSERT_TRUE(outcome.succeeded());
        const CustomerOrder* order = outcome.record;
        // The printed forms are compared, not the values alone.
        EXPECT_EQ(order->discount.toString(), dec(c.storedDiscount).toString());
        EXPECT_EQ(order->salesTaxAmount.toString(), dec(c.tax).toString());
        EXPECT_EQ(order->totalSale.toString(), dec(c.total).toString());
        EXPECT_EQ(order->totalCost.toString(), dec(c.cost).toString());
        EXPECT_EQ(order->expectedGrossProfit.toString(), dec(c.profit).toString());
        EXPECT_EQ(order->depositAmount.toString(), dec(c.deposit).toString());
        // The deposit of 50 is stored as entered, yet the balance of that row is 0.
        EXPECT_EQ(order->remainingBalance(), dec(c.balance));
    }
}

// The existing orders are stored and also passed to the save as the known orders. The prefix comes
// from the settings record.
TEST_F(OrderSaveFixture, NumbersANewOrderForTodayAfterTheHighestNumberOfTheDay) {
    struct Case {
        const char* name;
        const char* prefix; // nullptr: no settings record
        std::vector<QString> existing;
        QString number;
    } cases[] = {
        {"no settings record", nullptr, {}, "FHW-20260330-001"},
        {"the prefix is trimmed, upper-cased and cleaned", " ab-c ", {}, "ABC-20260330-001"},
        {"a prefix of punctuation only", "-!-", {}, "FHW-20260330-001"},
        {"after the day's highest, ignoring other days",
         "FHW",
         {"FHW-20260330-007", "FHW-20260329-050", "FHW-20260330-012"},
         "FHW-20260330-013"},
        {"the thousandth of a day", "FHW", {"FHW-20260330-999"}, "FHW-20260330-1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryStore caseStore;
        ModelContext& caseContext = caseStore.context();
        Customer* customer = addCustomer(caseContext, QStringLiteral("Ann"));
        const BusinessSettings* settings =
            c.prefix ? addSettings(caseContext, "0", QString::fromUtf8(c.prefix)) : nullptr;
        // The fourth row traced: of the day's numbers 007 and 012, the highest is 12. The 050 of
        // the 29th does not count, so the next is 013.
        std::vector<CustomerOrder*> existing;
        for (const QString& number : c.existing) {
            existing.push_back(addOrder(caseContext, number, customer));
        }
        OrderEditorState caseState = state;
        caseState.selectedCustomerID = customer->id;
        const SaveOutcome<CustomerOrder> outcome =
            OrderActions::save(caseContext, {nullptr, {customer}, {}, existing, settings}, caseState,
                               fixedClock(now), utcCalendar);
        ASSERT_TRUE(outcome.succeeded());
        EXPECT_EQ(outcome.record->orderNumber, c.number);
        EXPECT_EQ(outcome.record->orderDate, now);
        EXPECT_EQ(outcome.record->customer, customer);
        // A new order starts without material reservations.
        EXPECT_TRUE(outcome.record->materialReservations.empty());
    }
}

// The enums are stored as their display text. Notes are stored untrimmed.
TEST_F(OrderSaveFixture, SavesTheChosenStatusesDatesAndTextsOfANewOrder) {
    state.fulfillmentMethod = FulfillmentMethod::shipping;
    state.status = OrderStatus::proofReady;
    state.paymentStatus = PaymentStatus::depositPaid;
    state.proofApprovalStatus = ProofApprovalStatus::sentToCustomer;
    state.customerNotes = QStringLiteral(" Thanks! ");
    state.internalProductionNotes = QStringLiteral("Gold foil");
    state.shippingTrackingNumber = QStringLiteral("1Z999");

    const CustomerOrder* order = save().record;

    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->dueDate, state.dueDate);
    EXPECT_EQ(order->fulfillmentMethodRawValue, "Shipping");
    EXPECT_EQ(order->statusRawValue, "Proof Ready");
    EXPECT_EQ(order->paymentStatusRawValue, "Deposit Paid");
    EXPECT_EQ(order->proofApprovalStatusRawValue, "Sent to Customer");
    EXPECT_EQ(order->customerNotes, " Thanks! ");
    EXPECT_EQ(order->internalProductionNotes, "Gold foil");
    EXPECT_EQ(order->shippingTrackingNumber, "1Z999");
    // Saving links the order into the chosen customer's orders.
    EXPECT_EQ(ann->orders, std::vector<CustomerOrder*>{const_cast<CustomerOrder*>(order)});
}

// Editing replaces every line with a new one. The order record, its number, its date and its
// reservations stay.
TEST_F(OrderSaveFixture, RewritesAnEditedOrderWithFreshLinesAndKeepsItsNumberDateAndReservations) {
    Customer* bob = addCustomer(context, QStringLiteral("Bob"));
    OrderLineItem* oldLine = addLine(context, QStringLiteral("Mug"), 1, "10");
    CustomerOrder* order =
        addOrder(context, QStringLiteral("FHW-20250101-004"), ann, utc("2025-01-08T12:00:00.000Z"),
                 OrderStatus::inProduction, "10", {oldLine});
    // The reservation is attached by hand, to show that a save leaves it alone.
    InventoryReservation* reservation = context.insert(InventoryReservation{});
    context.modify(order, [&](CustomerOrder& o) { o.materialReservations = {reservation}; });
    const QDateTime orderDate = order->orderDate;
    const QUuid oldLineId = oldLine->id;

    inputs.order = order;
    inputs.customers = {ann, bob};
    state.selectedCustomerID = bob->id;
    state.status = OrderStatus::shipped;
    // The draft taken from the stored line carries the old id, but it is stored as a new line.
    OrderLineItemDraft kept = OrderLineItemDraft::fromLineItem(*oldLine);
    kept.quantity = 3;
    state.lineItems = {kept, draft(QStringLiteral("Sign"), 1, "5")};

    ASSERT_TRUE(save().succeeded());

    EXPECT_EQ(order->orderNumber, "FHW-20250101-004");
    EXPECT_EQ(order->orderDate, orderDate);
    EXPECT_EQ(order->materialReservations, std::vector<InventoryReservation*>{reservation});
    EXPECT_EQ(order->customer, bob);
    // Moving the order to another customer removes it from the first customer's orders.
    EXPECT_TRUE(ann->orders.empty());
    EXPECT_EQ(order->status(), OrderStatus::shipped);
    ASSERT_EQ(order->lineItems.size(), 2u);
    EXPECT_NE(order->lineItems[0]->id, oldLineId);
    EXPECT_EQ(order->lineItems[0]->quantity, 3);
    // The old line is deleted from the store, not just unlinked.
    EXPECT_EQ(context.find<OrderLineItem>(oldLineId), nullptr);
    EXPECT_EQ(context.count<OrderLineItem>(), 2u);
    // 3 × 10 + 1 × 5 = 35.
    EXPECT_EQ(order->totalSale, dec("35"));
    EXPECT_EQ(context.count<CustomerOrder>(), 1u);
}

// The fixture's list of known orders is empty, so the generator offers 001 for the day. That
// number is already in the store, so the save has to refuse.
TEST_F(OrderSaveFixture, ANumberTakenSinceTheEditorOpenedIsRefusedAndLeavesNothingBehind) {
    // The editor was opened before this order was stored, so it does not know its number.
    addOrder(context, QStringLiteral("FHW-20260330-001"), ann);

    const SaveOutcome<CustomerOrder> outcome = save();

    EXPECT_FALSE(outcome.succeeded());
    EXPECT_FALSE(outcome.refusal.isEmpty());
    // The refused save adds neither the order nor its line.
    EXPECT_EQ(context.count<CustomerOrder>(), 1u);
    EXPECT_EQ(context.count<OrderLineItem>(), 0u);
}

} // namespace
