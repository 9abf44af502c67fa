/*
 * Checks PricingCalculator in three ways: hand-worked examples whose thirteen amounts must match
 * to the cent, the display texts of the pricing presets, and the input productPricingInput builds
 * from a product and an optional settings record. Expected results are built from decimal strings
 * by result(), in PricingResult field order. PrintTo lets gtest show every amount and the margin
 * flag when a comparison fails. Inputs are variations of sampleInput made with withMargin and
 * withSale, which work on copies and change only the named fields.
 */
#include "services/PricingCalculator.h"
#include "models/BusinessSettings.h"
#include "models/Product.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <array>

namespace tallowmere {
// Shows the amounts when a comparison fails.
void PrintTo(const PricingResult& r, std::ostream* os) {
    // The braced list must stay in PricingResult field order so that failure output lines up with
    // the strings given to result().
    for (const Decimal& amount :
         {r.directCost, r.laborCost, r.costBeforeOverhead, r.totalCost, r.breakEvenPrice,
          r.suggestedWholesalePrice, r.suggestedRetailPrice, r.netSalePrice, r.salesTax, r.customerTotal,
          r.grossProfit, r.grossMarginPercentage, r.netAfterFees})
        *os << amount.toString().toStdString() << " ";
    *os << (r.isBelowTargetMargin ? "below" : "meets");
}
} // namespace tallowmere

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

// The worked example: a personalised item with every cost, fee and tax filled in.
PricingInput sampleInput() {
    // Its expected figures trace as follows. Direct cost is 4.50 + 2.00 with 10% waste (2.20) +
    // 0.75 = 7.45. Labour is 45 minutes at 25 an hour = 18.75. Together that is 26.20, plus 10%
    // overhead = 28.82. Retail at a 60% margin is 28.82 / 0.40 = 72.05, with 8.25% tax of 5.94.
    return PricingInput{
        .blankProductCost = dec("4.50"),
        .materialCost = dec("2.00"),
        .materialWastePercentage = 10,
        .designTimeMinutes = 15,
        .productionTimeMinutes = 30,
        .laborHourlyRate = 25,
        .packagingCost = dec("0.75"),
        .shippingCost = 0,
        .marketplaceFeePercentage = dec("6.5"),
        .paymentProcessingFeePercentage = 3,
        .overheadPercentage = 10,
        .discount = 0,
        .salesTaxPercentage = dec("8.25"),
        .desiredGrossProfitMarginPercentage = 60,
    };
}

// Takes the input by value so the sample passed in stays unchanged.
PricingInput withMargin(PricingInput input, const char* margin) {
    input.desiredGrossProfitMarginPercentage = dec(margin);
    return input;
}

// Net sale is the entered price less the discount, for example 50 - 5 = 45.00, taxed at 8.25% to
// 3.71.
PricingInput withSale(PricingInput input, const char* enteredPrice, const char* discount) {
    input.enteredRetailPrice = dec(enteredPrice);
    input.discount = dec(discount);
    return input;
}

// The thirteen amounts in result order, then the flag.
PricingResult result(const std::array<const char*, 13>& a, bool isBelowTargetMargin) {
    // Braced initialisation fills the members in declaration order, so a[0] must be the direct
    // cost and a[12] the net after fees.
    return PricingResult{dec(a[0]),  dec(a[1]),  dec(a[2]),  dec(a[3]),          dec(a[4]),
                         dec(a[5]),  dec(a[6]),  dec(a[7]),  dec(a[8]),          dec(a[9]),
                         dec(a[10]), dec(a[11]), dec(a[12]), isBelowTargetMargin};
}

// Wholesale is priced at the lower of the target margin and 45%: 28.82 / 0.55 = 52.40 at a target
// of 60, and 28.82 / 0.70 = 41.17 at 30. Retail is capped at a 95% margin, so a target of 99 gives
// 28.82 / 0.05 = 576.40. A negative target prices at cost. A discount above the price leaves every
// sale amount at zero and shows the margin as 0.
TEST(PricingCalculatorTest, WorkedExamplesComeOutToTheCent) {
    struct PricingCase {
        const char* name;
        PricingInput input;
        PricingResult expected;
    };
    // In the entered-price case, 45 less 9.5% fees is 40.725, which rounds half to even to 40.72,
    // and the margin of 16.18 / 45 = 35.96% is below 60, so the flag is set. The design-minutes
    // case shows that unset fields default to 25 an hour and zero elsewhere: 10 / 60 × 25 = 4.17.
    const PricingCase cases[] = {
        {"suggested retail as selling price", sampleInput(),
         result({"7.45", "18.75", "26.20", "28.82", "28.82", "52.40", "72.05", "72.05", "5.94", "77.99",
                 "43.23", "60.00", "65.21"},
                false)},
        {"entered price and discount (40.725 rounds to even)", withSale(sampleInput(), "50", "5"),
         result({"7.45", "18.75", "26.20", "28.82", "28.82", "52.40", "72.05", "45.00", "3.71", "48.71",
                 "16.18", "35.96", "40.72"},
                true)},
        {"ten design minutes only",
         PricingInput{.designTimeMinutes = 10, .desiredGrossProfitMarginPercentage = 0},
         result({"0", "4.17", "4.17", "4.17", "4.17", "4.17", "4.17", "4.17", "0", "4.17", "0", "0", "4.17"},
                false)},
        {"discount above the selling price", withSale(sampleInput(), "50", "80"),
         result({"7.45", "18.75", "26.20", "28.82", "28.82", "52.40", "72.05", "0", "0", "0", "-28.82", "0",
                 "0"},
                true)},
        {"margin held to 95, wholesale to 45", withMargin(sampleInput(), "99"),
         result({"7.45", "18.75", "26.20", "28.82", "28.82", "52.40", "576.40", "576.40", "47.55", "623.95",
                 "547.58", "95.00", "521.64"},
                true)},
        {"negative margin prices at cost", withMargin(sampleInput(), "-10"),
         result({"7.45", "18.75", "26.20", "28.82", "28.82", "28.82", "28.82", "28.82", "2.38", "31.20", "0",
                 "0", "26.08"},
                false)},
        {"negative margin, sale below it", withSale(withMargin(sampleInput(), "-10"), "25", "0"),
         result({"7.45", "18.75", "26.20", "28.82", "28.82", "28.82", "28.82", "25.00", "2.06", "27.06",
                 "-3.82", "-15.28", "22.62"},
                true)},
        // 28.82 ÷ 0.7 repeats; the margin computed back from it is 30.000…001, so not below 30.
        {"margin 30: wholesale equals retail", withMargin(sampleInput(), "30"),
         result({"7.45", "18.75", "26.20", "28.82", "28.82", "41.17", "41.17", "41.17", "3.40", "44.57",
                 "12.35", "30.00", "37.26"},
                false)},
    };
    // EXPECT_EQ compares all thirteen amounts and the flag, and the case name tags any failure.
    for (const PricingCase& c : cases)
        EXPECT_EQ(PricingCalculator::calculate(c.input), c.expected) << c.name;
}

// There are six presets in declaration order, and their raw values are the display texts. Parsing
// matches those texts case-sensitively and returns nullopt for anything else.
TEST(PricingCalculatorTest, PresetsHaveTheirDisplayTextsInOrder) {
    const std::vector<PricingPreset> presets = allCases<PricingPreset>();
    ASSERT_EQ(presets.size(), 6u);
    EXPECT_EQ(rawValue(presets.front()), "Direct Local Sale");
    EXPECT_EQ(rawValue(PricingPreset::marketplaceSale), "Etsy-Style Marketplace Sale");
    EXPECT_EQ(rawValue(presets.back()), "Realtor Partner Pricing");
    EXPECT_EQ(parseRawValue<PricingPreset>("Wedding Package"), PricingPreset::weddingPackage);
    EXPECT_EQ(parseRawValue<PricingPreset>("wedding package"), std::nullopt);
}

} // namespace

namespace {

// The product's own figures, at the labour rate of the settings record when there is one.
TEST(PricingCalculatorTest, ProductPricingInputTakesTheLaborRateFromTheSettings) {
    // The product's overhead allowance is folded into the blank cost (4.00 + 0.50 = 4.50), and its
    // standard labour minutes become production time.
    Product product;
    product.blankProductCost = dec("4.00");
    product.overheadAllowance = dec("0.50");
    product.standardMaterialCost = dec("1.25");
    product.standardLaborMinutes = dec("30");
    product.packagingCost = dec("0.75");
    product.defaultProfitMarginPercent = dec("60");
    BusinessSettings settings;
    settings.defaultLaborRate = dec("40");

    // At rate 40, 4.50 + 1.25 + 0.75 + 20.00 of labour = 26.50, and 26.50 / 0.40 = 66.25. Without
    // settings the rate falls back to 25, giving 19.00 / 0.40 = 47.50, so no waste or overhead
    // percentage is applied.
    const struct {
        const BusinessSettings* settings;
        const char* rate;
        const char* retail;
    } cases[] = {{&settings, "40", "66.25"}, {nullptr, "25", "47.50"}};
    for (const auto& c : cases) {
        const PricingInput input = PricingCalculator::productPricingInput(product, c.settings);
        EXPECT_EQ(input.blankProductCost, dec("4.50"));
        EXPECT_EQ(input.materialCost, dec("1.25"));
        EXPECT_EQ(input.productionTimeMinutes, dec("30"));
        EXPECT_EQ(input.packagingCost, dec("0.75"));
        EXPECT_EQ(input.desiredGrossProfitMarginPercentage, dec("60"));
        EXPECT_EQ(input.laborHourlyRate, dec(c.rate));
        EXPECT_EQ(PricingCalculator::calculate(input).suggestedRetailPrice, dec(c.retail)) << c.rate;
    }
}

} // namespace
