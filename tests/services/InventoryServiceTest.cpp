/*
 * Tests the inventory rules that change a material's on-hand and reserved quantities, the purchase
 * details set when restocking, the low-stock list and how errors compare. Each rule either changes
 * the quantities or throws an InventoryServiceError and leaves them as they were. A table of cases
 * drives one material at a time through restock, reserve, deduct and release.
 */
#include "services/InventoryService.h"
#include "models/InventoryMaterial.h"

#include "DecimalText.h"

#include <QStringList>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

// The order of these values must match the labels in names, which are indexed by int(rule).
enum class Rule { restock, reserve, deduct, release };

// Quantities are given as decimal text and parsed with dec().
struct Case {
    Rule rule;
    const char *onHand, *reserved, *quantity;
    const char *onHandAfter, *reservedAfter; // unchanged when the rule throws
    const char* message;                     // empty when the rule succeeds
};

TEST(InventoryService, RestockReserveDeductAndRelease) {
    const Case cases[] = {
        {Rule::restock, "10", "4", "2.5", "12.5", "4", ""},
        {Rule::restock, "10", "4", "0", "10", "4", "Enter a quantity greater than zero."},
        {Rule::reserve, "10", "4", "6", "10", "10", ""},
        {Rule::reserve, "10", "10", "0.01", "10", "10", "Only 0 is available, but 0.01 is needed."},
        {Rule::reserve, "10", "4", "6.5", "10", "4", "Only 6 is available, but 6.5 is needed."},
        {Rule::reserve, "3", "5", "1", "3", "5", "Only -2 is available, but 1 is needed."},
        {Rule::reserve, "10", "4", "0", "10", "4", "Enter a quantity greater than zero."},
        {Rule::reserve, "0", "0", "-1", "0", "0", "Enter a quantity greater than zero."},
        {Rule::deduct, "10", "4", "3", "7", "1", ""},
        {Rule::deduct, "10", "4", "5", "5", "0", ""},
        {Rule::deduct, "10", "4", "10", "0", "0", ""},
        {Rule::deduct, "10", "10", "10", "0", "0", ""},
        {Rule::deduct, "10", "0", "12", "10", "0", "Only 10 is on hand, but 12 is needed."},
        {Rule::deduct, "6.50", "0", "7", "6.50", "0", "Only 6.5 is on hand, but 7 is needed."},
        {Rule::deduct, "1", "0", "0", "1", "0", "Enter a quantity greater than zero."},
        {Rule::release, "10", "4", "3", "10", "1", ""},
        {Rule::release, "10", "4", "9", "10", "0", ""},
        {Rule::release, "10", "4", "-1", "10", "4", "Enter a quantity greater than zero."},
    };
    const char* const names[] = {"restock ", "reserve ", "deduct ", "release "};
    for (const Case& c : cases) {
        InventoryMaterial material;
        material.quantityOnHand = dec(c.onHand);
        material.quantityReserved = dec(c.reserved);
        const auto apply = [&] {
            switch (c.rule) {
            case Rule::restock:
                InventoryService::restock(dec(c.quantity), dec("1"), QDateTime::currentDateTimeUtc(),
                                          material);
                break;
            case Rule::reserve:
                InventoryService::reserve(dec(c.quantity), material);
                break;
            case Rule::deduct:
                InventoryService::deduct(dec(c.quantity), material);
                break;
            case Rule::release:
                InventoryService::releaseReservation(dec(c.quantity), material);
                break;
            }
        };
        const std::string label =
            std::string(names[int(c.rule)]) + c.quantity + " from " + c.onHand + "/" + c.reserved;
        // A non-empty message means the rule is expected to throw that message.
        if (*c.message) {
            try {
                apply();
                // Only reached when apply() returned without throwing.
                ADD_FAILURE() << label << " did not throw";
            } catch (const InventoryServiceError& error) {
                EXPECT_EQ(error.message(), QString::fromUtf8(c.message)) << label;
            }
        } else {
            EXPECT_NO_THROW(apply()) << label;
        }
        // Checked after both branches, so a rule that throws must leave both quantities as they
        // were.
        EXPECT_EQ(material.quantityOnHand, dec(c.onHandAfter)) << label;
        EXPECT_EQ(material.quantityReserved, dec(c.reservedAfter)) << label;
    }
}

TEST(InventoryService, RestockNotesThePurchaseAndTakesACostThatIsNotNegative) {
    const QDateTime now = QDateTime::fromString(QStringLiteral("2025-03-05T14:00:00Z"), Qt::ISODate);
    const struct {
        const char* cost;
        const char* averageAfter;
    } cases[] = {{"2.75", "2.75"}, {"0", "0"}, {"-0.01", "1.50"}};
    for (const auto& c : cases) {
        InventoryMaterial material;
        material.averageUnitCost = dec("1.50");
        InventoryService::restock(dec("1"), dec(c.cost), now, material);
        EXPECT_EQ(material.averageUnitCost, dec(c.averageAfter)) << c.cost;
        EXPECT_EQ(material.lastPurchaseDate, now) << c.cost;
    }
}

// Vinyl has 9 on hand but only 9 − 5 = 4 available, which is at its reorder point of 4. So the
// test is on available stock, using "at or below".
TEST(InventoryService, LowStockMaterialsAreThoseAtOrBelowTheirReorderPointByName) {
    const struct {
        const char* name;
        const char* onHand;
        const char* reserved;
        const char* reorderPoint;
    } rows[] = {
        {"tape", "5", "0", "5"}, {"Vinyl", "9", "5", "4"}, {"Ink", "6", "0", "5"}, {"Apron", "0", "0", "0"}};
    // The service takes raw pointers, so the materials are owned here for the length of the test.
    std::vector<std::unique_ptr<InventoryMaterial>> owned;
    std::vector<InventoryMaterial*> materials;
    for (const auto& row : rows) {
        auto material = std::make_unique<InventoryMaterial>();
        material->name = QString::fromUtf8(row.name);
        material->quantityOnHand = dec(row.onHand);
        material->quantityReserved = dec(row.reserved);
        material->reorderPoint = dec(row.reorderPoint);
        materials.push_back(material.get());
        owned.push_back(std::move(material));
    }
    QStringList low;
    for (const InventoryMaterial* material : InventoryService::lowStockMaterials(materials)) {
        low << material->name;
    }
    // "tape" comes between "Apron" and "Vinyl", so names are sorted ignoring case.
    EXPECT_EQ(low, QStringList({"Apron", "tape", "Vinyl"}));
}

TEST(InventoryService, ErrorsCompareByCaseAndQuantities) {
    // Quantities compare by decimal value, so 2 and 2.0 count as equal.
    EXPECT_EQ(InventoryServiceError::insufficientAvailable(dec("2"), dec("1")),
              InventoryServiceError::insufficientAvailable(dec("2.0"), dec("1")));
    EXPECT_FALSE(InventoryServiceError::insufficientAvailable(dec("2"), dec("1")) ==
                 InventoryServiceError::insufficientOnHand(dec("2"), dec("1")));
    EXPECT_EQ(InventoryServiceError::quantityMustBePositive().kind(),
              InventoryServiceError::Kind::quantityMustBePositive);
}

} // namespace
