/*
 * Tests the order editor model: how a new or stored order becomes editable state, how live totals
 * are worked out, and how a line draft reacts to picking a product. Each test builds a small shop
 * in a temporary store through the fixture, opens an editor on it and reads model.state(), often
 * changing that state in place. Saving goes through OrderActions::save with the same inputs and
 * state, so a test can compare what the editor shows with what gets stored. A fixed clock and a
 * UTC calendar keep every date exact.
 */
#include "viewmodels/orders/OrderEditorModel.h"

#include "services/OrderActions.h"
#include "viewmodels/orders/OrdersTestSupport.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::orders_testing;

namespace {

// UTC with a Sunday week start, plus the fixed now, make the default due date exact: now plus
// seven days, 2026-01-28 09:15 to 2026-02-04 09:15, as checked below.
const Calendar utcCalendar(QTimeZone::utc(), Qt::Sunday);
const QDateTime now = utc("2026-01-28T09:15:00.000Z");

// Mug is inactive with retail 15 and four costs of 1, so its unit cost is 4. Sign is active with
// retail 30 and unit cost 4.10 + 1.25 + 0.50 + 0.15 = 6.00.
struct OrderEditorFixture : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
    Customer* ann = addCustomer(context, QStringLiteral("Ann"));
    Customer* bob = addCustomer(context, QStringLiteral("Bob"));
    Product* mug = addProduct(context, QStringLiteral("Mug"), false, {"15", "1", "1", "1", "1"});
    Product* sign = addProduct(context, QStringLiteral("Sign"), true, {"30", "4.10", "1.25", "0.50", "0.15"});

    // Uses the same fixed clock and calendar that save() uses, so the editor and the saved order
    // agree on dates. A null order means a new order.
    OrderEditorModel editor(CustomerOrder* order, std::vector<Customer*> customers,
                            std::vector<Product*> products, const BusinessSettings* settings = nullptr) {
        return OrderEditorModel({order, std::move(customers), std::move(products), {}, settings},
                                fixedClock(now), utcCalendar);
    }
    // Saves from the model's current inputs and state, so edits made through state() after
    // construction are what gets stored.
    SaveOutcome<CustomerOrder> save(const OrderEditorModel& model) {
        return OrderActions::save(context, model.inputs(), model.state(), fixedClock(now), utcCalendar);
    }
};

TEST_F(OrderEditorFixture, ANewOrderStartsWithTheFirstCustomerAndTheFirstActiveProduct) {
    // First case: Mug is listed first but inactive, so Sign is picked at 30 and 6.00. Second: with
    // no active product the first product is still used (Mug, cost 4). Third: with nothing to
    // pick, the single line is a custom one at price 0 and there is no customer.
    struct Case {
        const char* name;
        std::vector<Customer*> customers;
        std::vector<Product*> products;
        std::optional<QUuid> customer;
        QString line;
        std::optional<QUuid> product;
        const char* price;
        const char* cost;
    } cases[] = {
        {"an active product after an inactive one",
         {ann, bob},
         {mug, sign},
         ann->id,
         "Sign",
         sign->id,
         "30",
         "6.00"},
        {"no product active", {bob}, {mug}, bob->id, "Mug", mug->id, "15", "4"},
        {"no products, no customers", {}, {}, std::nullopt, "Custom Product", std::nullopt, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OrderEditorModel model = editor(nullptr, c.customers, c.products);
        const OrderEditorState& state = model.state();
        EXPECT_TRUE(model.isNewOrder());
        EXPECT_EQ(state.selectedCustomerID, c.customer);
        EXPECT_EQ(state.dueDate, utc("2026-02-04T09:15:00.000Z"));
        EXPECT_EQ(state.fulfillmentMethod, FulfillmentMethod::pickup);
        EXPECT_EQ(state.status, OrderStatus::newOrder);
        EXPECT_EQ(state.paymentStatus, PaymentStatus::unpaid);
        EXPECT_EQ(state.proofApprovalStatus, ProofApprovalStatus::notStarted);
        EXPECT_EQ(state.depositAmount, Decimal(0));
        EXPECT_EQ(state.discount, Decimal(0));
        ASSERT_EQ(state.lineItems.size(), 1u);
        const OrderLineItemDraft& line = state.lineItems[0];
        EXPECT_EQ(line.productNameSnapshot, c.line);
        EXPECT_EQ(line.productID, c.product);
        EXPECT_EQ(line.quantity, 1);
        // Price is compared through toString, so its written form must match as well as its value.
        EXPECT_EQ(line.unitRetailPrice.toString(), dec(c.price).toString());
        EXPECT_EQ(line.unitCost, dec(c.cost));
    }
}

TEST_F(OrderEditorFixture, AnExistingOrderStartsFromItsStoredValuesAndLines) {
    OrderLineItem* first = addLine(context, QStringLiteral("Mug"), 2, "12", mug);
    OrderLineItem* second = addLine(context, QStringLiteral("Gone"), 1, "5", sign);
    CustomerOrder* order = addOrder(context, QStringLiteral("FHW-1"), bob, utc("2026-03-01T12:00:00.000Z"),
                                    OrderStatus::approved, "29", {first, second}, PaymentStatus::paid);
    // The unknown stored fulfillment text and the deletion of Sign after its line was made test
    // how the editor reads stale stored data.
    context.modify(order, [](CustomerOrder& o) {
        o.fulfillmentMethodRawValue = QStringLiteral("Carrier pigeon");
        o.customerNotes = QStringLiteral("Hi");
        o.depositAmount = 7;
    });
    context.remove(sign);

    const OrderEditorModel model = editor(order, {ann, bob}, {mug});
    const OrderEditorState& state = model.state();
    EXPECT_FALSE(model.isNewOrder());
    EXPECT_EQ(state.selectedCustomerID, bob->id);
    EXPECT_EQ(state.dueDate, order->dueDate);
    EXPECT_EQ(state.fulfillmentMethod, FulfillmentMethod::pickup); // an unknown stored text reads as Pickup
    EXPECT_EQ(state.status, OrderStatus::approved);
    EXPECT_EQ(state.paymentStatus, PaymentStatus::paid);
    EXPECT_EQ(state.customerNotes, "Hi");
    EXPECT_EQ(state.depositAmount, Decimal(7));
    ASSERT_EQ(state.lineItems.size(), 2u);
    EXPECT_EQ(state.lineItems[0].id, first->id);
    EXPECT_EQ(state.lineItems[0].productID, mug->id);
    EXPECT_EQ(state.lineItems[0].quantity, 2);
    EXPECT_EQ(state.lineItems[1].id, second->id);
    // The line keeps its snapshot name when its product is gone, but loses the product link.
    EXPECT_EQ(state.lineItems[1].productID, std::nullopt);
    EXPECT_EQ(state.lineItems[1].productNameSnapshot, "Gone");
}

TEST_F(OrderEditorFixture, AnOrderWhoseCustomerWasDeletedOpensWithNoCustomerAndIsNotSavedToAStranger) {
    CustomerOrder* order =
        addOrder(context, QStringLiteral("FHW-1"), bob, utc("2026-03-01T12:00:00.000Z"),
                 OrderStatus::newOrder, "0", {addLine(context, QStringLiteral("Mug"), 1, "5")});
    context.remove(bob);

    OrderEditorModel model = editor(order, {ann}, {mug});
    EXPECT_EQ(model.state().selectedCustomerID, std::nullopt);
    EXPECT_EQ(model.selectedCustomer(), nullptr);
    // With no customer the save is refused with this exact message. The next two checks show the
    // order was not given to the only other customer.
    EXPECT_EQ(save(model).refusal, "Select a customer before saving.");
    EXPECT_EQ(order->customer, nullptr);
    EXPECT_TRUE(ann->orders.empty());

    // Choosing a customer through state() is enough for the next save to link the order to that
    // customer.
    model.state().selectedCustomerID = ann->id;
    EXPECT_TRUE(save(model).succeeded());
    EXPECT_EQ(order->customer, ann);
}

TEST_F(OrderEditorFixture, LiveTotalsCountEveryDraftWithTheSettingsTaxRate) {
    BusinessSettings* settings = addSettings(context, "8");
    OrderEditorModel model = editor(nullptr, {ann}, {}, settings);
    OrderEditorState& state = model.state();
    state.lineItems[0].quantity = 2;
    state.lineItems[0].unitRetailPrice = 10;
    model.addLine();
    state.lineItems[1].productNameSnapshot.clear(); // a blank draft still counts here
    state.lineItems[1].unitRetailPrice = 5;
    state.discount = 3;
    state.depositAmount = 10;

    // Subtotal 2 × 10 + 1 × 5 = 25; less the discount of 3 gives 22; 8% tax is 1.76; total 23.76;
    // less the deposit of 10 leaves 13.76.
    const OrderTotalsResult totals = model.totals();
    EXPECT_EQ(totals.subtotal.toString(), "25");
    EXPECT_EQ(totals.taxableSubtotal.toString(), "22");
    EXPECT_EQ(totals.salesTax.toString(), "1.76");
    EXPECT_EQ(totals.customerTotal.toString(), "23.76");
    EXPECT_EQ(totals.remainingBalance.toString(), "13.76");

    // The saved total leaves out the blank draft: 20 - 3 = 17, plus 8% tax of 1.36, gives 18.36.
    ASSERT_TRUE(save(model).succeeded());
    EXPECT_EQ(context.fetch<CustomerOrder>()[0]->totalSale.toString(),
              "18.36"); // the blank draft is left out
}

TEST_F(OrderEditorFixture, AddProductLineAppendsCustomLines) {
    OrderEditorModel model = editor(nullptr, {ann}, {sign});
    model.addLine();
    model.addLine();
    ASSERT_EQ(model.state().lineItems.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) {
        const OrderLineItemDraft& line = model.state().lineItems[i];
        EXPECT_EQ(line.productNameSnapshot, "Custom Product");
        EXPECT_EQ(line.productID, std::nullopt);
        EXPECT_EQ(line.quantity, 1);
        EXPECT_EQ(line.unitRetailPrice, Decimal(0));
    }
    // Each appended custom line gets its own id.
    EXPECT_NE(model.state().lineItems[1].id, model.state().lineItems[2].id);
}

TEST_F(OrderEditorFixture, PickingAProductCopiesItsNameAndPricesAndCustomKeepsThem) {
    // Tote's unit cost is 5 + 3 + 1.5 + 0.5 = 10, so three units cost 30 and sell for 75.
    Product* tote = addProduct(context, QStringLiteral("Tote"), true, {"25", "5", "3", "1.5", "0.5"});
    OrderLineItemDraft line = OrderLineItemDraft::custom();
    line.quantity = 3;
    line.personalization = QStringLiteral("Ann");
    line.productNameSnapshot = QStringLiteral("Typed");

    line.pickProduct(tote->id, {sign, tote});
    EXPECT_EQ(line.productID, tote->id);
    EXPECT_EQ(line.productNameSnapshot, "Tote");
    EXPECT_EQ(line.unitRetailPrice, Decimal(25));
    EXPECT_EQ(line.unitCost, Decimal(10));
    EXPECT_EQ(line.quantity, 3);
    EXPECT_EQ(line.personalization, "Ann");
    EXPECT_EQ(line.totalInput().lineTotal(), Decimal(75));
    EXPECT_EQ(line.totalInput().lineCost(), Decimal(30));

    // Clearing the product drops the link but keeps the copied name and price.
    line.pickProduct(std::nullopt, {sign, tote});
    EXPECT_EQ(line.productID, std::nullopt);
    EXPECT_EQ(line.productNameSnapshot, "Tote");
    EXPECT_EQ(line.unitRetailPrice, Decimal(25));

    line.productNameSnapshot.clear();
    // An empty name is replaced with the custom placeholder; a typed name is kept.
    line.pickProduct(std::nullopt, {sign, tote});
    EXPECT_EQ(line.productNameSnapshot, "Custom Product");

    // Setting the price to 25.00 where it was 25 leaves the drafts equal, while a new id makes
    // them differ.
    OrderLineItemDraft same = line;
    same.unitRetailPrice = dec("25.00");
    EXPECT_EQ(same, line);
    same.id = QUuid::createUuid();
    EXPECT_NE(same, line);
}

} // namespace
