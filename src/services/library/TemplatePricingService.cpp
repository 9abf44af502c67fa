/*
 * Turns one template's cost inputs and suggested retail price into a filled pricing record. Labor
 * is valued from minutes and an hourly rate, and all costs are summed into one total. Profit and a
 * percentage margin come from the retail price, and three further prices are scaled from the total
 * or the retail price by fixed factors.
 */
#include "services/library/TemplatePricingService.h"

namespace tallowmere {

TemplatePricingRecord TemplatePricingService::calculate(Decimal materialCost, Decimal packagingCost,
                                                        Decimal laborMinutes, Decimal hourlyLaborValue,
                                                        Decimal platformFees, Decimal paymentProcessingFees,
                                                        Decimal shippingSupplyCost,
                                                        Decimal overheadAllocation,
                                                        Decimal suggestedRetailPrice) {
    // Parsed once on the first call and reused afterwards; the 1.25 factor serves both the premium
    // price and the minimum price.
    static const Decimal wholesaleFactor = *Decimal::fromString("1.45");
    static const Decimal premiumFactor = *Decimal::fromString("1.25");

    // Minutes are converted to hours before the rate applies: 30 minutes at 20 per hour gives 10.
    const Decimal laborValue = laborMinutes / 60 * hourlyLaborValue;
    const Decimal totalProductionCost = materialCost + packagingCost + laborValue + platformFees +
                                        paymentProcessingFees + shippingSupplyCost + overheadAllocation;
    const Decimal grossProfit = suggestedRetailPrice - totalProductionCost;
    // A zero retail price gives a margin of 0 instead of dividing by zero, and a price below cost
    // gives a negative profit and margin. Example: a total of 20 and a retail price of 40 give
    // profit 20, margin 50, wholesale 29, premium 50 and minimum 25.
    const Decimal grossMargin =
        suggestedRetailPrice.isZero() ? Decimal(0) : grossProfit / suggestedRetailPrice * 100;

    TemplatePricingRecord record;
    record.materialCost = materialCost;
    record.packagingCost = packagingCost;
    record.laborMinutes = laborMinutes;
    record.hourlyLaborValue = hourlyLaborValue;
    record.platformFees = platformFees;
    record.paymentProcessingFees = paymentProcessingFees;
    record.shippingSupplyCost = shippingSupplyCost;
    record.overheadAllocation = overheadAllocation;
    record.totalProductionCost = totalProductionCost;
    record.suggestedRetailPrice = suggestedRetailPrice;
    record.estimatedGrossProfit = grossProfit;
    record.estimatedGrossMargin = grossMargin;
    record.wholesalePrice = totalProductionCost * wholesaleFactor;
    record.premiumPersonalizedPrice = suggestedRetailPrice * premiumFactor;
    record.minimumSellingPrice = totalProductionCost * premiumFactor;
    return record;
}

} // namespace tallowmere
