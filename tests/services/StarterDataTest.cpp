/*
 * Checks StarterData::insertIfMissing and the studio tool actions that wrap it: when the settings
 * and the sample order are added, what the sample order holds, and what is reported when a save
 * fails. Every insert uses one fixed clock and a New York calendar, so the sample due date lands
 * on a known UTC instant across a clock change. The sample order is found by its order number, and
 * that number alone decides whether the example is added again.
 */
#include "services/StarterData.h"
#include "models/library/TemplateLibraryRecords.h"
#include "services/StudioToolsActions.h"
#include "store/StoreTestSupport.h"

#include <SQLiteCpp/Database.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;

const QDateTime insertTime =
    utc("2026-03-05T17:00:00.000Z"); // noon in New York, before the clocks go forward
const Calendar newYork(QTimeZone("America/New_York"), Qt::Sunday);

// Record counts per type; the defaulted equality lets one comparison cover all six.
struct Counts {
    std::size_t settings, customers, products, materials, orders, lines;
    friend bool operator==(const Counts&, const Counts&) = default;
};

Counts counts(const ModelContext& context) {
    return {context.count<BusinessSettings>(), context.count<Customer>(),
            context.count<Product>(),          context.count<InventoryMaterial>(),
            context.count<CustomerOrder>(),    context.count<OrderLineItem>()};
}

StarterData::Inserted insert(ModelContext& context) {
    return StarterData::insertIfMissing(context, fixedClock(insertTime), newYork);
}

// Returns the order whose number equals the starter sample number, or nullptr when no order has
// it.
CustomerOrder* sampleOrder(const ModelContext& context) {
    for (CustomerOrder* order : context.fetch<CustomerOrder>()) {
        if (order->orderNumber == QLatin1String(StarterData::sampleOrderNumber)) {
            return order;
        }
    }
    return nullptr;
}

// Settings are added only when none exist, and the example only when no order carries the sample
// number. Deleting the sample order lets a second example be added beside the first one's
// customer, product and material. The deleted order's line does not remain, so orders and lines
// stay at one.
TEST(StarterData, TheExampleIsAddedOnceByItsOrderNumberAndTheSettingsOnlyWhenMissing) {
    const struct {
        const char* store;
        std::function<void(ModelContext&)> before;
        bool settingsAdded, exampleAdded;
        Counts after;
    } cases[] = {
        {"empty", [](ModelContext&) {}, true, true, {1, 1, 1, 1, 1, 1}},
        {"after a first call", [](ModelContext& c) { insert(c); }, false, false, {1, 1, 1, 1, 1, 1}},
        {"with settings of its own",
         [](ModelContext& c) { c.insert(BusinessSettings::defaults(insertTime)); },
         false,
         true,
         {1, 1, 1, 1, 1, 1}},
        {"with the sample order but no settings",
         [](ModelContext& c) {
             insert(c);
             c.remove(c.fetch<BusinessSettings>().front());
         },
         true,
         false,
         {1, 1, 1, 1, 1, 1}},
        {"after the sample order was deleted",
         [](ModelContext& c) {
             insert(c);
             c.remove(sampleOrder(c));
         },
         false,
         true,
         {1, 2, 2, 2, 1, 1}},
    };
    for (const auto& c : cases) {
        TemporaryStore store;
        ModelContext& context = store.context();
        c.before(context);
        const StarterData::Inserted inserted = insert(context);
        EXPECT_EQ(inserted.settings, c.settingsAdded) << c.store;
        EXPECT_EQ(inserted.example, c.exampleAdded) << c.store;
        EXPECT_TRUE(counts(context) == c.after) << c.store;
    }
}

// storedValues snapshots every stored field, so the comparison catches any change to the owner's
// record, timestamps included.
TEST(StarterData, SettingsOfTheOwnerAreLeftAsTheyWere) {
    TemporaryStore store;
    ModelContext& context = store.context();
    BusinessSettings* own = context.insert(BusinessSettings::defaults(utc("2026-01-01T00:00:00.000Z")));
    const std::vector<StoredValue> before = storedValues(*own);
    insert(context);
    expectStoredValues(before, context.fetch<BusinessSettings>().front());
}

// Gross profit 44 is the line's retail price 68 less its unit cost 24. The insert time is noon in
// New York, which is 17:00 UTC. Noon seven days later falls after the clocks go forward, which
// makes it 16:00 UTC.
TEST(StarterData, TheExampleIsOneOrderAwaitingApprovalWithFixedTotalsAndNoReservedStock) {
    TemporaryStore store;
    ModelContext& context = store.context();
    insert(context);
    const BusinessSettings* settings = context.fetch<BusinessSettings>().front();
    EXPECT_EQ(settings->ownerName, QStringLiteral("Craft Owner"));
    EXPECT_EQ(settings->salesTaxRate, dec("8.25"));
    EXPECT_EQ(settings->orderNumberPrefix, QStringLiteral("FHW"));

    const CustomerOrder* order = sampleOrder(context);
    ASSERT_NE(order, nullptr);
    ASSERT_NE(order->customer, nullptr);
    EXPECT_EQ(order->customer->name, QStringLiteral("Robin Ashby"));
    EXPECT_EQ(order->customer->orders, std::vector<CustomerOrder*>{const_cast<CustomerOrder*>(order)});
    EXPECT_EQ(order->statusRawValue, QStringLiteral("Awaiting Customer Approval"));
    EXPECT_EQ(order->remainingBalance(), dec("43"));
    EXPECT_EQ(order->expectedGrossProfit, dec("44"));
    // With no reservations made, the whole on-hand quantity of the material stays available.
    EXPECT_TRUE(order->materialReservations.empty());
    // Seven days on the owner's calendar: the clocks go forward on the way, so 167 hours.
    EXPECT_EQ(order->dueDate, utc("2026-03-12T16:00:00.000Z"));

    ASSERT_EQ(order->lineItems.size(), 1u);
    const OrderLineItem* line = order->lineItems.front();
    const Product* product = context.fetch<Product>().front();
    EXPECT_EQ(line->product, product);
    EXPECT_EQ(line->productNameSnapshot, QStringLiteral("Layered Acrylic Closing Gift"));
    EXPECT_EQ(line->unitRetailPrice, dec("68"));
    EXPECT_EQ(line->unitCost, dec("24"));
    EXPECT_EQ(product->blankProductCost + product->standardMaterialCost + product->packagingCost +
                  product->overheadAllowance,
              dec("27"));
    EXPECT_EQ(product->currentQuantity, 8);

    const InventoryMaterial* material = context.fetch<InventoryMaterial>().front();
    EXPECT_EQ(material->quantityOnHand - material->quantityReserved, dec("12"));
    EXPECT_EQ(material->quantityOnHand * material->averageUnitCost, dec("81"));
}

// The store is held by another connection, so the save after each action fails.
struct LockedStoreTest : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
    // A second connection to the same file, held in an optional so it opens only in lock and stays
    // alive until the test ends.
    std::optional<SQLite::Database> other;

    // Pending changes are saved first so the test starts from a saved store. The exclusive
    // transaction on the other connection then blocks every save by the context until unlock
    // commits it.
    void lock() {
        ASSERT_TRUE(context.save());
        other.emplace(store.storePath().toStdString(), SQLite::OPEN_READWRITE);
        other->exec("BEGIN EXCLUSIVE");
    }
    void unlock() { other->exec("COMMIT"); }
};

// A failed save reports saved false, emits saveFailed once, and keeps the inserted records in the
// context. The second call adds nothing new, and its now successful save writes one of each
// record, as reopening shows.
TEST_F(LockedStoreTest, StarterDataThatCannotBeSavedSaysSoAndStaysForTheNextSave) {
    lock();
    QSignalSpy failures(&context, &ModelContext::saveFailed);
    const StudioToolsActions::Outcome outcome =
        StudioToolsActions::insertStarterData(context, fixedClock(insertTime), newYork);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.message, QStringLiteral("Starter data could not be saved."));
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(context.count<CustomerOrder>(), 1u);

    unlock();
    const StudioToolsActions::Outcome again =
        StudioToolsActions::insertStarterData(context, fixedClock(insertTime), newYork);
    EXPECT_TRUE(again.saved);
    EXPECT_EQ(again.message, QStringLiteral("Starter data is ready."));
    store.reopen();
    EXPECT_TRUE(counts(store.context()) == (Counts{1, 1, 1, 1, 1, 1}));
}

// The seed inserts its 500 master records even when the save fails. A later call after unlock
// saves them without adding a second set.
TEST_F(LockedStoreTest, ALibrarySeedThatCannotBeSavedSaysSo) {
    lock();
    const StudioToolsActions::Outcome outcome = StudioToolsActions::seedTemplateLibrary(context);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.message, QStringLiteral("The template library could not be saved."));
    EXPECT_EQ(context.count<TemplateMasterRecord>(), 500u);

    unlock();
    const StudioToolsActions::Outcome again = StudioToolsActions::seedTemplateLibrary(context);
    EXPECT_TRUE(again.saved);
    EXPECT_EQ(again.message, QStringLiteral("Template library seed is ready."));
    EXPECT_EQ(context.count<TemplateMasterRecord>(), 500u);
    EXPECT_EQ(context.count<TemplateCategoryRecord>(), 10u);
}

} // namespace
} // namespace tallowmere
