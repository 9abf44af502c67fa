#pragma once

#include "core/Decimal.h"
#include "core/Enumeration.h"

#include <optional>

namespace tallowmere {

class BusinessSettings;
class Product;

// Named starting points of the pricing panel; the raw value is the text shown.
enum class PricingPreset {
    directLocalSale,
    marketplaceSale,
    wholesaleSale,
    corporateBulkOrder,
    weddingPackage,
    realtorPartnerPricing,
};

template <>
inline constexpr EnumCase<PricingPreset> enumCases<PricingPreset>[] = {
    {PricingPreset::directLocalSale, "Direct Local Sale"},
    {PricingPreset::marketplaceSale, "Etsy-Style Marketplace Sale"},
    {PricingPreset::wholesaleSale, "Wholesale Sale"},
    {PricingPreset::corporateBulkOrder, "Corporate Bulk Order"},
    {PricingPreset::weddingPackage, "Wedding Package"},
    {PricingPreset::realtorPartnerPricing, "Realtor Partner Pricing"},
};

// Costs and time of one made-to-order item. Money in dollars, times in minutes, percentages as
// numbers of percent (12.5 means 12.5 %).
struct PricingInput {
    Decimal blankProductCost = 0;
    Decimal materialCost = 0;
    Decimal materialWastePercentage = 0;
    Decimal designTimeMinutes = 0;
    Decimal productionTimeMinutes = 0;
    Decimal laborHourlyRate = 25;
    Decimal packagingCost = 0;
    Decimal shippingCost = 0;
    Decimal marketplaceFeePercentage = 0;
    Decimal paymentProcessingFeePercentage = 0;
    Decimal overheadPercentage = 0;
    Decimal discount = 0;
    Decimal salesTaxPercentage = 0;
    Decimal desiredGrossProfitMarginPercentage = 0;
    // A selling price typed by the owner; without one the item sells at the suggested retail price.
    std::optional<Decimal> enteredRetailPrice = std::nullopt;
};

// Every amount rounded to cents with bankers' rounding.
struct PricingResult {
    Decimal directCost;
    Decimal laborCost;
    Decimal costBeforeOverhead;
    Decimal totalCost;
    Decimal breakEvenPrice;
    Decimal suggestedWholesalePrice;
    // Always the price at the desired margin, even when a retail price was entered.
    Decimal suggestedRetailPrice;
    Decimal netSalePrice;
    Decimal salesTax;
    Decimal customerTotal;
    Decimal grossProfit;
    Decimal grossMarginPercentage;
    Decimal netAfterFees;
    // The unrounded gross margin is below the desired margin as given.
    bool isBelowTargetMargin = false;

    friend bool operator==(const PricingResult&, const PricingResult&) = default;
};

// The business's one rule for turning costs and time into prices and the figures of one sale.
struct PricingCalculator {
    static PricingResult calculate(const PricingInput& input);

    // The input that prices a catalogue product: its blank cost with the overhead allowance, its
    // material cost, labour time and packaging, at the settings record's labour rate (the default
    // rate without a record) and the product's profit margin.
    static PricingInput productPricingInput(const Product& product, const BusinessSettings* settings);
};

} // namespace tallowmere
