/*
 * Exercises the save, remove and adjust actions behind the customer, product and inventory editors
 * against a temporary store. Each save either returns a refusal text and leaves the store
 * untouched, or returns the created or updated record. Creation stamps the clock's time, and later
 * saves leave that stamp alone. The adjustment test runs its cases in sequence on one material, so
 * each expected quantity builds on the cases before it.
 */
#include "services/CustomerActions.h"
#include "services/InventoryActions.h"
#include "services/ProductActions.h"

#include "viewmodels/orders/OrdersTestSupport.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace orders_testing;

const QDateTime now = utc("2026-03-05T09:00:00.000Z");

// store is declared before context so that it exists when the reference is bound; swapping the two
// members would bind to a store not yet constructed.
struct RecordEditorActionsTest : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
};

TEST_F(RecordEditorActionsTest, ACustomerNeedsANameAndIsCreatedNow) {
    CustomerForm form;
    // Empty and whitespace-only names are both refused, so the name is judged after trimming.
    for (const char* blank : {"", "  \t"}) {
        form.name = QString::fromUtf8(blank);
        EXPECT_EQ(CustomerActions::save(context, nullptr, form, fixedClock(now)).refusal,
                  QStringLiteral("Enter a customer name before saving."));
    }
    EXPECT_EQ(context.count<Customer>(), 0u);

    form.name = QStringLiteral("  Ann Lee ");
    form.email = QStringLiteral(" ann@example.com ");
    form.customerType = CustomerType::realtor;
    Customer* ann = CustomerActions::save(context, nullptr, form, fixedClock(now)).record;
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->name, QStringLiteral("Ann Lee"));
    // Only the name is trimmed; the email keeps its spaces.
    EXPECT_EQ(ann->email, QStringLiteral(" ann@example.com "));
    EXPECT_EQ(ann->customerType(), CustomerType::realtor);
    EXPECT_EQ(ann->dateCreated, now);

    form.name = QStringLiteral("Ann Park");
    // Saving onto an existing record edits it in place: the clock has moved a day, but the
    // creation time stays.
    EXPECT_EQ(CustomerActions::save(context, ann, form, fixedClock(now.addDays(1))).record, ann);
    EXPECT_EQ(ann->name, QStringLiteral("Ann Park"));
    EXPECT_EQ(ann->dateCreated, now);
    EXPECT_EQ(context.count<Customer>(), 1u);

    CustomerOrder* order = addOrder(context, QStringLiteral("FHW-1"), ann);
    // Removing a customer leaves the order in place with its customer cleared.
    CustomerActions::remove(context, *ann);
    EXPECT_EQ(context.count<Customer>(), 0u);
    EXPECT_EQ(order->customer, nullptr);
}

TEST_F(RecordEditorActionsTest, AProductNeedsANameAndIsCreatedNowWithoutAPhoto) {
    ProductForm form;
    form.name = QStringLiteral(" ");
    EXPECT_EQ(ProductActions::save(context, nullptr, form, fixedClock(now)).refusal,
              QStringLiteral("Enter a product name before saving."));
    EXPECT_EQ(context.count<Product>(), 0u);

    form.name = QStringLiteral(" Mug ");
    form.category = QStringLiteral("Garden Stakes");
    form.suggestedRetailPrice = dec("24.50");
    form.currentQuantity = 3;
    form.isActive = false;
    Product* mug = ProductActions::save(context, nullptr, form, fixedClock(now)).record;
    ASSERT_NE(mug, nullptr);
    EXPECT_EQ(mug->name, QStringLiteral("Mug"));
    EXPECT_EQ(mug->categoryRawValue, QStringLiteral("Garden Stakes"));
    EXPECT_EQ(mug->suggestedRetailPrice, dec("24.50"));
    EXPECT_EQ(mug->currentQuantity, 3);
    EXPECT_FALSE(mug->isActive);
    EXPECT_FALSE(mug->productPhotoBookmark);
    EXPECT_EQ(mug->dateCreated, now);

    // A photo set outside the form must survive an edit, since the form carries no photo of its
    // own.
    context.modify(mug, [](Product& p) { p.productPhotoBookmark = QByteArray("photo"); });
    form.name = QStringLiteral("Travel Mug");
    EXPECT_EQ(ProductActions::save(context, mug, form, fixedClock(now.addDays(1))).record, mug);
    EXPECT_EQ(mug->name, QStringLiteral("Travel Mug"));
    EXPECT_EQ(mug->productPhotoBookmark, QByteArray("photo"));
    EXPECT_EQ(mug->dateCreated, now);

    ProductActions::remove(context, *mug);
    EXPECT_EQ(context.count<Product>(), 0u);
}

TEST_F(RecordEditorActionsTest, AMaterialNeedsANameAndNoNegativeValueAndNeverReservesMoreThanIsOnHand) {
    InventoryMaterialForm form;
    form.name = QStringLiteral("Vinyl");
    const std::pair<const char*, Decimal InventoryMaterialForm::*> fields[] = {
        {"on hand", &InventoryMaterialForm::quantityOnHand},
        {"reserved", &InventoryMaterialForm::quantityReserved},
        {"unit cost", &InventoryMaterialForm::averageUnitCost},
        {"reorder point", &InventoryMaterialForm::reorderPoint},
        {"reorder quantity", &InventoryMaterialForm::reorderQuantity},
    };
    for (const auto& [name, field] : fields) {
        InventoryMaterialForm negative = form;
        // Each of the five numeric fields is tried alone at −0.01, and each is refused with the
        // same text.
        negative.*field = dec("-0.01");
        EXPECT_EQ(InventoryActions::save(context, nullptr, negative).refusal,
                  QStringLiteral("Quantities, costs, and reorder values cannot be negative."))
            << name;
    }
    InventoryMaterialForm blank = form;
    blank.name = QStringLiteral("   ");
    blank.quantityOnHand = dec("-1");
    // The blank name is reported even though a field is also negative, so the name is checked
    // first.
    EXPECT_EQ(InventoryActions::save(context, nullptr, blank).refusal,
              QStringLiteral("Enter a material name."));
    EXPECT_EQ(context.count<InventoryMaterial>(), 0u);

    form.name = QStringLiteral(" Gold Vinyl ");
    form.quantityOnHand = dec("4");
    // Reserving 9 with 4 on hand is not refused; the reserve is cut down to the 4 on hand.
    form.quantityReserved = dec("9");
    form.category = InventoryCategory::adhesiveVinyl;
    InventoryMaterial* vinyl = InventoryActions::save(context, nullptr, form).record;
    ASSERT_NE(vinyl, nullptr);
    EXPECT_EQ(vinyl->name, QStringLiteral("Gold Vinyl"));
    EXPECT_EQ(vinyl->category(), InventoryCategory::adhesiveVinyl);
    EXPECT_EQ(vinyl->quantityReserved, dec("4"));
    EXPECT_FALSE(vinyl->lastPurchaseDate);
    // The save commits at once, leaving no pending changes.
    EXPECT_FALSE(context.hasUnsavedChanges());

    form.quantityReserved = dec("2");
    EXPECT_EQ(InventoryActions::save(context, vinyl, form).record, vinyl);
    EXPECT_EQ(vinyl->quantityReserved, dec("2"));
    EXPECT_EQ(context.count<InventoryMaterial>(), 1u);

    EXPECT_EQ(InventoryActions::remove(context, *vinyl), QStringLiteral("Deleted Gold Vinyl."));
    EXPECT_EQ(context.count<InventoryMaterial>(), 0u);
}

TEST_F(RecordEditorActionsTest, AnAdjustmentChangesStockByTheRuleOrIsRefusedWithNothingChanged) {
    InventoryMaterialForm form;
    form.name = QStringLiteral("Vinyl");
    form.quantityOnHand = dec("10");
    form.quantityReserved = dec("4");
    form.averageUnitCost = dec("2");
    InventoryMaterial* vinyl = InventoryActions::save(context, nullptr, form).record;
    // The cases share one material and run in order: restock 5 gives 10 + 5 = 15; reserve 3 gives
    // 4 + 3 = 7; reserving 9 more would need 16 of 15 and is refused; releasing 20 floors the
    // reserve at 0 rather than refusing; deducting 6 leaves 15 − 6 = 9; zero, negative, and 10 of
    // 9 on hand are refused. A null message marks a refusal.
    struct Case {
        InventoryAdjustmentMode mode;
        const char* quantity;
        const char* onHand;
        const char* reserved;
        const char* message; // or the refusal
    } cases[] = {
        {InventoryAdjustmentMode::restock, "5", "15", "4", "Restock applied to Vinyl."},
        {InventoryAdjustmentMode::reserve, "3", "15", "7", "Reserve applied to Vinyl."},
        {InventoryAdjustmentMode::reserve, "9", "15", "7", nullptr},
        {InventoryAdjustmentMode::releaseReservation, "20", "15", "0", "Release Reserve applied to Vinyl."},
        {InventoryAdjustmentMode::deduct, "6", "9", "0", "Deduct Used applied to Vinyl."},
        {InventoryAdjustmentMode::deduct, "0", "9", "0", nullptr},
        {InventoryAdjustmentMode::deduct, "-2", "9", "0", nullptr},
        {InventoryAdjustmentMode::deduct, "10", "9", "0", nullptr},
    };
    for (const Case& c : cases) {
        // The mode's raw text plus the quantity labels each failure.
        const std::string label = rawValue(c.mode).toStdString() + " " + c.quantity;
        const AdjustmentOutcome outcome =
            InventoryActions::adjust(context, *vinyl, c.mode, dec(c.quantity), dec("3"), fixedClock(now));
        EXPECT_EQ(outcome.succeeded(), c.message != nullptr) << label;
        if (c.message) {
            EXPECT_EQ(outcome.message, QString::fromUtf8(c.message)) << label;
        } else {
            EXPECT_FALSE(outcome.refusal.isEmpty()) << label;
        }
        EXPECT_EQ(vinyl->quantityOnHand, dec(c.onHand)) << label;
        EXPECT_EQ(vinyl->quantityReserved, dec(c.reserved)) << label;
        // Refused or not, no case leaves uncommitted changes behind.
        EXPECT_FALSE(context.hasUnsavedChanges()) << label;
    }
    // After the run, the clock's time is stored, and the unit cost passed to every call, 3, has
    // replaced the starting 2.
    EXPECT_EQ(vinyl->lastPurchaseDate, now);
    EXPECT_EQ(vinyl->averageUnitCost, dec("3"));
    EXPECT_EQ(InventoryActions::adjust(context, *vinyl, InventoryAdjustmentMode::deduct, dec("0"), dec("0"),
                                       fixedClock(now))
                  .refusal,
              QStringLiteral("Enter a quantity greater than zero."));
}

} // namespace
} // namespace tallowmere
