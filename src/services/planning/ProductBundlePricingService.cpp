/*
 * Prices a bundle of items by summing material, labour minutes and retail value, each per unit
 * times quantity. Each amount is then rounded to cents and the discount is clamped to the retail
 * value. Profit, margin and production days follow from those sums.
 */
#include "services/planning/ProductBundlePricingService.h"

#include <algorithm>
#include <limits>

namespace tallowmere {

namespace {

Decimal cents(const Decimal& value) {
    return value.rounded(2, RoundingMode::bankers);
}

// a + b × c in whole minutes, held at the int64 range instead of overflowing.
std::int64_t addMinutes(std::int64_t sum, std::int64_t minutes, std::int64_t quantity) {
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t product = 0;
    // When minutes × quantity overflows, the result takes the sign of the true product: opposite
    // signs give the lowest value, same signs the highest.
    if (__builtin_mul_overflow(minutes, quantity, &product))
        product = (minutes < 0) != (quantity < 0) ? lowest : highest;
    std::int64_t total = 0;
    // Adding can only overflow when both terms share a sign, so the sign of the product picks
    // which end to hold at.
    if (__builtin_add_overflow(sum, product, &total))
        total = product < 0 ? lowest : highest;
    return total;
}

std::int64_t productionDays(std::int64_t laborMinutes) {
    if (laborMinutes <= 0)
        return 1;
    // Rounds up to whole 180-minute days: 180 gives 1, 181 gives 2, 360 gives 2.
    return std::max<std::int64_t>(laborMinutes / 180 + (laborMinutes % 180 != 0 ? 1 : 0), 1);
}

} // namespace

BundlePricingResult ProductBundlePricingService::calculate(const std::vector<BundleItemDraft>& items,
                                                           const Decimal& packagingCost,
                                                           const Decimal& discount,
                                                           const Decimal& laborHourlyRate) {
    Decimal material;
    Decimal retail;
    std::int64_t minutes = 0;
    for (const BundleItemDraft& item : items) {
        material += item.materialCost * Decimal(item.quantity);
        minutes = addMinutes(minutes, item.laborMinutes, item.quantity);
        retail += item.retailPrice * Decimal(item.quantity);
    }

    BundlePricingResult result;
    result.materialCost = cents(material);
    result.laborMinutes = minutes;
    result.laborCost = cents(Decimal(minutes) / 60 * laborHourlyRate);
    result.packagingCost = cents(packagingCost);
    result.retailBeforeDiscount = cents(retail);
    // The clamp uses the already rounded retail value, so the applied discount never exceeds the
    // amount shown before discount; a discount of 50 on a retail value of 40 applies 40, leaving a
    // price of 0 and a margin of 0.
    const Decimal applied = std::min(std::max(discount, Decimal()), result.retailBeforeDiscount);
    result.appliedDiscount = cents(applied);
    result.bundleRetailPrice = cents(result.retailBeforeDiscount - applied);
    const Decimal totalCost = result.materialCost + result.laborCost + packagingCost;
    result.grossProfit = cents(result.bundleRetailPrice - totalCost);
    result.grossMarginPercentage =
        result.bundleRetailPrice > 0
            ? (result.grossProfit / result.bundleRetailPrice * 100).rounded(1, RoundingMode::bankers)
            : Decimal();
    result.productionDays = productionDays(minutes);
    return result;
}

} // namespace tallowmere
