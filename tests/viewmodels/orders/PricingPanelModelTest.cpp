/*
 * Tests the order pricing panel model. The test sets its public fields directly, or through
 * apply() with a preset or loadDefaults() with business settings, and then reads the figures that
 * result() computes from them. The tests cover the built-in figures, which fields each preset
 * overwrites, how the entered retail price drives profit, margin and the below-target badge, and
 * how defaults are copied from settings or from built-in values when there are none.
 */
#include "viewmodels/orders/PricingPanelModel.h"

#include "viewmodels/orders/OrdersTestSupport.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::orders_testing;

namespace {

// Compares decimals through their text, so an expectation such as "70.3" fixes both the value and
// the way it is printed.
std::string text(const Decimal& value) {
    return value.toString().toStdString();
}

// With no settings loaded, the panel uses its built-in inputs. Gross profit is the entered price
// minus total cost, so 38.66 + 6.34 implies an entered price of 45 here.
TEST(PricingPanelModel, FirstFiguresWithoutSettings) {
    const PricingResult result = PricingPanelModel().result();
    EXPECT_EQ(text(result.totalCost), "38.66");
    EXPECT_EQ(text(result.breakEvenPrice), "38.66");
    // The margin-based price, not the entered one.
    EXPECT_EQ(text(result.suggestedRetailPrice), "96.66");
    // The marketplaceSale case below gives the same wholesale figure, so this price does not
    // depend on the marketplace fee.
    EXPECT_EQ(text(result.suggestedWholesalePrice), "70.3");
    EXPECT_EQ(text(result.grossProfit), "6.34");
    EXPECT_EQ(text(result.grossMarginPercentage), "14.08");
    // 45 less a 3% payment fee of 1.35 gives 43.65, so net after fees removes only the payment fee
    // while the marketplace fee is 0.
    EXPECT_EQ(text(result.netAfterFees), "43.65");
    EXPECT_TRUE(result.isBelowTargetMargin);
}

// Each preset must overwrite only the two fee percentages and the desired margin. A labor rate and
// an entered price set before apply() must survive unchanged.
TEST(PricingPanelModel, PresetsWriteFeesAndMarginOnly) {
    struct Case {
        PricingPreset preset;
        const char* marketplace;
        const char* payment;
        const char* margin;
    } cases[] = {
        {PricingPreset::directLocalSale, "0", "3", "60"},
        {PricingPreset::marketplaceSale, "6.5", "3", "65"},
        {PricingPreset::wholesaleSale, "0", "2.5", "40"},
        {PricingPreset::corporateBulkOrder, "0", "2.5", "50"},
        {PricingPreset::weddingPackage, "0", "3", "62"},
        {PricingPreset::realtorPartnerPricing, "0", "2.5", "55"},
    };
    for (const Case& c : cases) {
        // Names the failing preset in the gtest output, since every case runs the same assertions.
        SCOPED_TRACE(rawValue(c.preset).toStdString());
        PricingPanelModel panel;
        panel.laborHourlyRate = 40;
        panel.enteredRetailPrice = 80;
        panel.apply(c.preset);
        EXPECT_EQ(panel.preset, c.preset);
        EXPECT_EQ(panel.marketplaceFeePercentage, dec(c.marketplace));
        EXPECT_EQ(panel.paymentProcessingFeePercentage, dec(c.payment));
        EXPECT_EQ(panel.desiredMargin, dec(c.margin));
        EXPECT_EQ(panel.laborHourlyRate, dec("40"));
        EXPECT_EQ(panel.enteredRetailPrice, dec("80"));
    }

    // With the marketplace preset, net after fees also removes 6.5%: 45 − 1.35 − 2.925 = 40.725,
    // which is shown as 40.72.
    PricingPanelModel etsy;
    etsy.apply(PricingPreset::marketplaceSale);
    EXPECT_EQ(text(etsy.result().netAfterFees), "40.72");
    EXPECT_EQ(text(etsy.result().suggestedWholesalePrice), "70.3");
    EXPECT_TRUE(etsy.result().isBelowTargetMargin);
}

// 100 − 38.66 = 61.34 profit, and 61.34 / 100 gives a 61.34% margin. That margin is not below the
// target, so the badge clears.
TEST(PricingPanelModel, EnteredPriceDecidesProfitMarginAndBadge) {
    PricingPanelModel panel;
    panel.enteredRetailPrice = 100;
    EXPECT_EQ(text(panel.result().grossProfit), "61.34");
    EXPECT_EQ(text(panel.result().grossMarginPercentage), "61.34");
    EXPECT_FALSE(panel.result().isBelowTargetMargin);

    // A zero price must yield a 0% margin and 0 net rather than a division by zero. The suggested
    // retail price stays at 96.66 because it comes from cost and margin, not from the entered
    // price.
    panel.enteredRetailPrice = 0;
    EXPECT_EQ(text(panel.result().grossMarginPercentage), "0");
    EXPECT_EQ(text(panel.result().netAfterFees), "0");
    EXPECT_EQ(text(panel.result().suggestedRetailPrice), "96.66");
    EXPECT_TRUE(panel.result().isBelowTargetMargin);
}

// loadDefaults copies labor, overhead, margin and sales tax from the settings and resets the
// preset to directLocalSale. A later preset replaces only the margin.
TEST(PricingPanelModel, DefaultsComeFromTheSettingsZeroIncludedAndAPresetLaterReplacesTheMargin) {
    BusinessSettings settings = BusinessSettings::defaults(utc("2025-01-01T00:00:00.000Z"));
    settings.defaultLaborRate = 30;
    settings.defaultOverheadPercentage = 15;
    settings.defaultProfitMarginPercentage = 50;
    settings.salesTaxRate = 8;
    PricingPanelModel panel;
    panel.loadDefaults(&settings);
    EXPECT_EQ(panel.laborHourlyRate, dec("30"));
    EXPECT_EQ(panel.overheadPercentage, dec("15"));
    EXPECT_EQ(panel.desiredMargin, dec("50"));
    EXPECT_EQ(panel.salesTaxPercentage, dec("8"));
    EXPECT_EQ(panel.preset, PricingPreset::directLocalSale);

    panel.apply(PricingPreset::weddingPackage);
    EXPECT_EQ(panel.desiredMargin, dec("62"));
    EXPECT_EQ(panel.laborHourlyRate, dec("30"));
    EXPECT_EQ(panel.overheadPercentage, dec("15"));

    // A zero labor rate in the settings is copied as zero and is not treated as missing.
    settings.defaultLaborRate = 0;
    panel.loadDefaults(&settings);
    EXPECT_EQ(panel.laborHourlyRate, dec("0"));

    // Without settings, the built-in values apply: 10% overhead and no sales tax.
    PricingPanelModel withoutSettings;
    withoutSettings.loadDefaults(nullptr);
    EXPECT_EQ(withoutSettings.overheadPercentage, dec("10"));
    EXPECT_EQ(withoutSettings.salesTaxPercentage, dec("0"));
}

} // namespace
