/*
 * Checks TemplatePricingService::calculate against hand-worked cases, comparing every output as
 * its full decimal text so that no digit is lost or rounded. Each case also confirms that the nine
 * inputs are stored unchanged in the returned record.
 */
#include "services/library/TemplatePricingService.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <array>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

// Inputs and results are decimal texts parsed with dec, so the expected values carry no binary
// floating-point error.
struct PricingCase {
    const char* name;
    // materialCost, packagingCost, laborMinutes, hourlyLaborValue, platformFees, paymentProcessingFees,
    // shippingSupplyCost, overheadAllocation, suggestedRetailPrice
    std::array<const char*, 9> inputs;
    // totalProductionCost, estimatedGrossProfit, estimatedGrossMargin, wholesalePrice,
    // premiumPersonalizedPrice, minimumSellingPrice: exact texts, every digit kept
    std::array<const char*, 6> results;
};

// In the worked example, labour is 45/60 × 28 = 21, so cost is 20+3+21+2+1.35+2.5+4 = 53.85,
// profit is 80 − 53.85 = 26.15 and margin is 26.15/80 × 100 = 32.6875. Wholesale is 53.85 × 1.45 =
// 78.0825, premium is 80 × 1.25 = 100 and minimum is 53.85 × 1.25 = 67.3125. A zero retail price
// gives margin 0 instead of dividing, while a negative retail price is divided, giving −63.85/−10
// × 100 = 638.5.
const PricingCase pricingCases[] = {
    {"worked example",
     {"20", "3", "45", "28", "2", "1.35", "2.5", "4", "80"},
     {"53.85", "26.15", "32.6875", "78.0825", "100", "67.3125"}},
    {"retail zero has no margin",
     {"20", "3", "45", "28", "2", "1.35", "2.5", "4", "0"},
     {"53.85", "-53.85", "0", "78.0825", "0", "67.3125"}},
    {"retail below cost keeps the negative figures",
     {"24", "3", "45", "28", "2", "1.35", "2.5", "4", "45"},
     {"57.85", "-12.85", "-28.555555555555555555555555555555555556", "83.8825", "56.25", "72.3125"}},
    {"repeating labour value is carried at full precision",
     {"20", "3", "35", "28", "2", "1.35", "2.5", "4", "80"},
     {"49.183333333333333333333333333333333333", "30.816666666666666666666666666666666667",
      "38.520833333333333333333333333333333334", "71.315833333333333333333333333333333333", "100",
      "61.479166666666666666666666666666666666"}},
    {"no labour",
     {"20", "3", "0", "28", "2", "1.35", "2.5", "4", "80"},
     {"32.85", "47.15", "58.9375", "47.6325", "100", "41.0625"}},
    {"negative retail is divided like any other",
     {"20", "3", "45", "28", "2", "1.35", "2.5", "4", "-10"},
     {"53.85", "-63.85", "638.5", "78.0825", "-12.5", "67.3125"}},
    {"fractional minutes and odd rates",
     {"0.5", "0", "7.5", "31.99", "0", "0", "0", "0", "3"},
     {"4.49875", "-1.49875", "-49.958333333333333333333333333333333333", "6.5231875", "3.75", "5.6234375"}},
};

TEST(TemplatePricingServiceTest, ComputesEveryResultExactlyAndCopiesTheInputs) {
    for (const PricingCase& c : pricingCases) {
        SCOPED_TRACE(c.name);
        const auto& in = c.inputs;
        const TemplatePricingRecord r =
            TemplatePricingService::calculate(dec(in[0]), dec(in[1]), dec(in[2]), dec(in[3]), dec(in[4]),
                                              dec(in[5]), dec(in[6]), dec(in[7]), dec(in[8]));
        const std::array<Decimal, 9> copied = {
            r.materialCost,       r.packagingCost,      r.laborMinutes,
            r.hourlyLaborValue,   r.platformFees,       r.paymentProcessingFees,
            r.shippingSupplyCost, r.overheadAllocation, r.suggestedRetailPrice};
        for (std::size_t i = 0; i < copied.size(); ++i)
            EXPECT_EQ(copied[i].toString(), dec(in[i]).toString()) << "input " << i;
        const std::array<Decimal, 6> computed = {r.totalProductionCost,      r.estimatedGrossProfit,
                                                 r.estimatedGrossMargin,     r.wholesalePrice,
                                                 r.premiumPersonalizedPrice, r.minimumSellingPrice};
        for (std::size_t i = 0; i < computed.size(); ++i)
            EXPECT_EQ(computed[i].toString(), QString::fromLatin1(c.results[i])) << "result " << i;
    }
}

} // namespace
