/*
 * Gathers the pricing panel's figures and turns them into a PricingCalculator result. loadDefaults
 * copies four business defaults, and apply overwrites the fees and the margin from a fixed preset
 * table. result copies every field into a fresh PricingInput on each call. Edits made through
 * either path therefore show up in the next result without any cached state.
 */
#include "viewmodels/orders/PricingPanelModel.h"

#include "models/BusinessSettings.h"

namespace tallowmere {

namespace {

struct PresetValues {
    Decimal marketplaceFee;
    Decimal paymentFee;
    Decimal margin;
};

// Maps each preset to its marketplace fee, payment fee and margin percentages. For example,
// marketplaceSale gives a 6.5 % marketplace fee, a 3 % payment fee and a 65 % margin.
PresetValues presetValues(PricingPreset preset) {
    switch (preset) {
    case PricingPreset::directLocalSale:
        return {0, 3, 60};
    case PricingPreset::marketplaceSale:
        return {Decimal::fromString("6.5").value(), 3, 65};
    case PricingPreset::wholesaleSale:
        return {0, Decimal::fromString("2.5").value(), 40};
    case PricingPreset::corporateBulkOrder:
        return {0, Decimal::fromString("2.5").value(), 50};
    case PricingPreset::weddingPackage:
        return {0, 3, 62};
    case PricingPreset::realtorPartnerPricing:
        return {0, Decimal::fromString("2.5").value(), 55};
    }
    // A value outside the listed cases gets the direct local sale figures.
    return {0, 3, 60};
}

} // namespace

void PricingPanelModel::loadDefaults(const BusinessSettings* settings) {
    // Returns before any field is touched, so the panel never ends up with a partly loaded set of
    // defaults.
    if (settings == nullptr) {
        return;
    }
    laborHourlyRate = settings->defaultLaborRate;
    overheadPercentage = settings->defaultOverheadPercentage;
    desiredMargin = settings->defaultProfitMarginPercentage;
    salesTaxPercentage = settings->salesTaxRate;
}

void PricingPanelModel::apply(PricingPreset newPreset) {
    // Labour rate, overhead and sales tax are left alone. A preset chosen after loadDefaults keeps
    // those defaults but replaces the loaded margin.
    preset = newPreset;
    const PresetValues values = presetValues(newPreset);
    marketplaceFeePercentage = values.marketplaceFee;
    paymentProcessingFeePercentage = values.paymentFee;
    desiredMargin = values.margin;
}

PricingResult PricingPanelModel::result() const {
    // Each of the fifteen input figures is copied across, with desiredMargin going in as the
    // desired gross profit margin.
    PricingInput input;
    input.blankProductCost = blankProductCost;
    input.materialCost = materialCost;
    input.materialWastePercentage = materialWastePercentage;
    input.designTimeMinutes = designTimeMinutes;
    input.productionTimeMinutes = productionTimeMinutes;
    input.laborHourlyRate = laborHourlyRate;
    input.packagingCost = packagingCost;
    input.shippingCost = shippingCost;
    input.marketplaceFeePercentage = marketplaceFeePercentage;
    input.paymentProcessingFeePercentage = paymentProcessingFeePercentage;
    input.overheadPercentage = overheadPercentage;
    input.discount = discount;
    input.salesTaxPercentage = salesTaxPercentage;
    input.desiredGrossProfitMarginPercentage = desiredMargin;
    input.enteredRetailPrice = enteredRetailPrice;
    return PricingCalculator::calculate(input);
}

} // namespace tallowmere
