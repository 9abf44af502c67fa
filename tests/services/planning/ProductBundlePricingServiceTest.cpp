/*
 * Checks the bundle pricing service by giving it item rows, packaging, a discount and an hourly
 * labour rate, then comparing every field of the result as text. Each Case row is one worked
 * example traced through calculate. A second test pushes quantities and minutes to the 64-bit
 * limits and expects the minute total to saturate rather than wrap.
 */
#include "services/planning/ProductBundlePricingService.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

// Decimals are compared through their text, so "39.4" also fixes how many decimal places are kept.
std::string text(const Decimal& value) {
    return value.toString().toStdString();
}

// Every row gets the same name; only the figures vary between rows.
BundleItemDraft item(std::int64_t quantity, const char* material, std::int64_t minutes, const char* retail) {
    BundleItemDraft row;
    row.name = QStringLiteral("Item");
    row.quantity = quantity;
    row.materialCost = dec(material);
    row.laborMinutes = minutes;
    row.retailPrice = dec(retail);
    return row;
}

// The bundle builder's five sample rows.
std::vector<BundleItemDraft> sampleRows() {
    // The fourth row has quantity 10, so it adds 170 material, 490 minutes and 740 retail, for
    // totals of 223, 646 and 966.
    return {item(1, "8", 25, "32"), item(1, "11", 33, "46"), item(1, "14", 41, "60"),
            item(10, "17", 49, "74"), item(1, "20", 57, "88")};
}

// Inputs come first (rows, packaging, discount, hourly rate), then the expected result fields in
// the order the loop below checks them.
struct Case {
    const char* name;
    std::vector<BundleItemDraft> items;
    const char* packaging;
    const char* discount;
    const char* rate;
    const char* material;
    std::int64_t minutes;
    const char* labor;
    const char* retail;
    const char* applied;
    const char* price;
    const char* profit;
    const char* margin;
    std::int64_t days;
};

// Sample trace: 646 minutes at 30 an hour is 323, 966 less 35 is 931, 931 - 223 - 323 - 18 is 367,
// and 367 / 931 is 39.4%. Days are minutes over 180 rounded up, at least 1, so 646 gives 4 and 181
// gives 2. A discount above retail is held at 966 and a negative one at 0. A price of 0 gives a 0
// margin, 0.025 of labour shows as 0.02, and 49 / 400 = 12.25% shows as 12.2.
TEST(ProductBundlePricingServiceTest, WorkedExamples) {
    const Case cases[] = {
        {"sample bundle", sampleRows(), "18", "35", "30", "223", 646, "323", "966", "35", "931", "367",
         "39.4", 4},
        {"labour rate 0", sampleRows(), "18", "35", "0", "223", 646, "0", "966", "35", "931", "690", "74.1",
         4},
        {"packaging 0", sampleRows(), "0", "35", "30", "223", 646, "323", "966", "35", "931", "385", "41.4",
         4},
        {"discount above retail", sampleRows(), "18", "1000", "30", "223", 646, "323", "966", "966", "0",
         "-564", "0", 4},
        {"negative discount", sampleRows(), "18", "-5", "30", "223", 646, "323", "966", "0", "966", "402",
         "41.6", 4},
        {"no rows", {}, "18", "35", "30", "0", 0, "0", "0", "0", "0", "-18", "0", 1},
        {"180 minutes", {item(1, "0", 180, "0")}, "0", "0", "0", "0", 180, "0", "0", "0", "0", "0", "0", 1},
        {"181 minutes", {item(1, "0", 181, "0")}, "0", "0", "0", "0", 181, "0", "0", "0", "0", "0", "0", 2},
        {"half a cent of labour",
         {item(1, "0", 30, "0")},
         "0",
         "0",
         "0.05",
         "0",
         30,
         "0.02",
         "0",
         "0",
         "0",
         "-0.02",
         "0",
         1},
        {"margin tie",
         {item(1, "351", 0, "400")},
         "0",
         "0",
         "30",
         "351",
         0,
         "0",
         "400",
         "0",
         "400",
         "49",
         "12.2",
         1},
        {"packaging kept to the cent", {}, "0.125", "0", "30", "0", 0, "0", "0", "0", "0", "-0.12", "0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BundlePricingResult r =
            ProductBundlePricingService::calculate(c.items, dec(c.packaging), dec(c.discount), dec(c.rate));
        EXPECT_EQ(text(r.materialCost), c.material);
        EXPECT_EQ(r.laborMinutes, c.minutes);
        EXPECT_EQ(text(r.laborCost), c.labor);
        EXPECT_EQ(text(r.retailBeforeDiscount), c.retail);
        EXPECT_EQ(text(r.appliedDiscount), c.applied);
        EXPECT_EQ(text(r.bundleRetailPrice), c.price);
        EXPECT_EQ(text(r.grossProfit), c.profit);
        EXPECT_EQ(text(r.grossMarginPercentage), c.margin);
        EXPECT_EQ(r.productionDays, c.days);
    }
}

// The maximum quantity times 1000 minutes overflows, and the total is expected to be held at the
// int64 maximum. Times -1000 it is held at the minimum, where the days fall back to 1.
TEST(ProductBundlePricingServiceTest, AbsurdQuantitiesHoldTheMinutes) {
    const auto most = std::numeric_limits<std::int64_t>::max();
    const BundlePricingResult r = ProductBundlePricingService::calculate(
        {item(most, "1", 1000, "2"), item(2, "1", most, "2")}, 0, 0, 30);
    EXPECT_EQ(r.laborMinutes, most);
    EXPECT_EQ(r.productionDays, most / 180 + 1);
    const BundlePricingResult negative =
        ProductBundlePricingService::calculate({item(most, "1", -1000, "2")}, 0, 0, 30);
    EXPECT_EQ(negative.laborMinutes, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(negative.productionDays, 1);
}

} // namespace
