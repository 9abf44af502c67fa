#include "services/PricingCalculator.h"

#include <gtest/gtest.h>

#include <array>

namespace tallowmere {
// Shows the amounts when a comparison fails.
void PrintTo(const PricingResult& r, std::ostream* os) {
    for (const Decimal& amount :
         {r.directCost, r.laborCost, r.costBeforeOverhead, r.totalCost, r.breakEvenPrice,
          r.suggestedWholesalePrice, r.suggestedRetailPrice, r.netSalePrice, r.salesTax, r.customerTotal,
          r.grossProfit, r.grossMarginPercentage, r.netAfterFees})
        *os << amount.toString().toStdString() << " ";
    *os << (r.isBelowTargetMargin ? "below" : "meets");
}
} // namespace tallowmere

using namespace tallowmere;

namespace {

Decimal d(const char* text) {
    auto value = Decimal::fromString(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

// The worked example: a personalised item with every cost, fee and tax filled in.
PricingInput sampleInput() {
    return PricingInput{
        .blankProductCost = d("4.50"),
        .materialCost = d("2.00"),
        .materialWastePercentage = 10,
        .designTimeMinutes = 15,
        .productionTimeMinutes = 30,
        .laborHourlyRate = 25,
        .packagingCost = d("0.75"),
        .shippingCost = 0,
        .marketplaceFeePercentage = d("6.5"),
        .paymentProcessingFeePercentage = 3,
        .overheadPercentage = 10,
        .discount = 0,
        .salesTaxPercentage = d("8.25"),
        .desiredGrossProfitMarginPercentage = 60,
    };
}

PricingInput withMargin(PricingInput input, const char* margin) {
    input.desiredGrossProfitMarginPercentage = d(margin);
    return input;
}

PricingInput withSale(PricingInput input, const char* enteredPrice, const char* discount) {
    input.enteredRetailPrice = d(enteredPrice);
    input.discount = d(discount);
    return input;
}

// The thirteen amounts in result order, then the flag.
PricingResult result(const std::array<const char*, 13>& a, bool isBelowTargetMargin) {
    return PricingResult{d(a[0]), d(a[1]), d(a[2]), d(a[3]),  d(a[4]),  d(a[5]),  d(a[6]),
                         d(a[7]), d(a[8]), d(a[9]), d(a[10]), d(a[11]), d(a[12]), isBelowTargetMargin};
}

TEST(PricingCalculatorTest, WorkedExamplesComeOutToTheCent) {
    struct PricingCase {
        const char* name;
        PricingInput input;
        PricingResult expected;
    };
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
    for (const PricingCase& c : cases)
        EXPECT_EQ(PricingCalculator::calculate(c.input), c.expected) << c.name;
}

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
