/*
 * Works out a product's costs, its suggested and actual prices, tax, fees and margin from one
 * PricingInput. Every intermediate value stays unrounded until the result fields are filled, and
 * then each is rounded to cents. productPricingInput fills an input from a product and, when
 * given, business settings; the caller can then complete it and pass it to calculate.
 */
#include "services/PricingCalculator.h"

#include "models/BusinessSettings.h"
#include "models/Product.h"

namespace tallowmere {

namespace {

// The wholesale price uses the desired margin but never more than 45. A desired margin of 60
// prices wholesale at 45, while one of 30 uses 30.
const Decimal wholesaleMarginCap = 45;

// The price at which the cost leaves the given margin of the price; the margin is held to 0…95 %.
Decimal price(const Decimal& cost, const Decimal& marginPercentage) {
    // A cost of 10 at a 40 margin gives a divisor of 0.6 and a price of about 16.67. A margin of
    // 150 is held to 95, which gives a divisor of 0.05 and a price of 200.
    const Decimal atLeastZero = Decimal(0) < marginPercentage ? marginPercentage : Decimal(0);
    const Decimal margin = Decimal(95) < atLeastZero ? Decimal(95) : atLeastZero;
    const Decimal divisor = Decimal(1) - margin / 100;
    return Decimal(0) < divisor ? cost / divisor : cost;
}

Decimal cents(const Decimal& amount) {
    // Ties round to the even cent: 2.345 becomes 2.34 and 2.355 becomes 2.36.
    return amount.rounded(2, RoundingMode::bankers);
}

} // namespace

// Operands are combined in the order written: it decides the last digits of repeating quotients.
// Nothing is rounded before the result is filled in.
PricingResult PricingCalculator::calculate(const PricingInput& input) {
    // Waste raises only the material cost. At 10 percent the factor is 1.1, so 20 of material
    // counts as 22.
    const Decimal wasteFactor = Decimal(1) + input.materialWastePercentage / 100;
    const Decimal directCost =
        ((input.blankProductCost + input.materialCost * wasteFactor) + input.packagingCost) +
        input.shippingCost;
    // Minutes become hours before the rate is applied: 30 + 60 minutes is 1.5 hours, and at 20 an
    // hour that is 30.
    const Decimal laborCost =
        ((input.designTimeMinutes + input.productionTimeMinutes) / 60) * input.laborHourlyRate;
    const Decimal overhead = ((directCost + laborCost) * input.overheadPercentage) / 100;
    const Decimal costBeforeOverhead = directCost + laborCost;
    const Decimal totalCost = (directCost + laborCost) + overhead;

    const Decimal& desiredMargin = input.desiredGrossProfitMarginPercentage;
    // An entered retail price replaces the computed one. The argument of value_or is still
    // evaluated either way.
    const Decimal sellingPrice = input.enteredRetailPrice.value_or(price(totalCost, desiredMargin));
    const Decimal afterDiscount = sellingPrice - input.discount;
    // A discount larger than the price gives a net price of 0. Fees and tax are then 0, and the
    // margin falls to the zero branch below.
    const Decimal netSalePrice = Decimal(0) < afterDiscount ? afterDiscount : Decimal(0);
    const Decimal fees =
        (netSalePrice * (input.marketplaceFeePercentage + input.paymentProcessingFeePercentage)) / 100;
    const Decimal salesTax = (netSalePrice * input.salesTaxPercentage) / 100;
    const Decimal customerTotal = netSalePrice + salesTax;
    const Decimal grossProfit = netSalePrice - totalCost;
    const Decimal grossMargin = Decimal(0) < netSalePrice ? (grossProfit / netSalePrice) * 100 : Decimal(0);
    const Decimal wholesaleMargin = wholesaleMarginCap < desiredMargin ? wholesaleMarginCap : desiredMargin;
    const Decimal suggestedWholesalePrice = price(totalCost, wholesaleMargin);
    const Decimal suggestedRetailPrice = price(totalCost, desiredMargin);
    const Decimal netAfterFees = netSalePrice - fees;

    return PricingResult{
        .directCost = cents(directCost),
        .laborCost = cents(laborCost),
        .costBeforeOverhead = cents(costBeforeOverhead),
        .totalCost = cents(totalCost),
        .breakEvenPrice = cents(totalCost),
        .suggestedWholesalePrice = cents(suggestedWholesalePrice),
        .suggestedRetailPrice = cents(suggestedRetailPrice),
        .netSalePrice = cents(netSalePrice),
        .salesTax = cents(salesTax),
        .customerTotal = cents(customerTotal),
        .grossProfit = cents(grossProfit),
        .grossMarginPercentage = cents(grossMargin),
        .netAfterFees = cents(netAfterFees),
        .isBelowTargetMargin = grossMargin < desiredMargin,
    };
}

// Only these fields are set; all others keep PricingInput's defaults. The overhead allowance is
// added to the blank cost, so the waste factor does not apply to it, but it still counts in the
// overhead base. With null settings the labour rate keeps its default.
PricingInput PricingCalculator::productPricingInput(const Product& product,
                                                    const BusinessSettings* settings) {
    PricingInput input;
    input.blankProductCost = product.blankProductCost + product.overheadAllowance;
    input.materialCost = product.standardMaterialCost;
    input.productionTimeMinutes = product.standardLaborMinutes;
    if (settings) {
        input.laborHourlyRate = settings->defaultLaborRate;
    }
    input.packagingCost = product.packagingCost;
    input.desiredGrossProfitMarginPercentage = product.defaultProfitMarginPercent;
    return input;
}

} // namespace tallowmere
