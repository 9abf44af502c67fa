#pragma once

#include "core/Decimal.h"
#include "services/PricingCalculator.h"

namespace tallowmere {

class BusinessSettings;

// The what-if pricing calculator of the orders screen. Its figures are view state only: nothing is
// stored, and a new panel starts again from these values.
struct PricingPanelModel {
    PricingPreset preset = PricingPreset::directLocalSale;
    Decimal blankProductCost = 10;
    Decimal materialCost = 4;
    Decimal materialWastePercentage = 10;
    Decimal designTimeMinutes = 15;
    Decimal productionTimeMinutes = 30;
    Decimal laborHourlyRate = 25;
    Decimal packagingCost = 2;
    Decimal shippingCost = 0;
    Decimal marketplaceFeePercentage = 0;
    Decimal paymentProcessingFeePercentage = 3;
    Decimal overheadPercentage = 10;
    Decimal discount = 0;
    Decimal salesTaxPercentage = 0;
    Decimal desiredMargin = 60;
    Decimal enteredRetailPrice = 45;

    // Takes the labour rate, overhead, margin and sales tax from the settings as they are (zero
    // included); without settings nothing changes.
    void loadDefaults(const BusinessSettings* settings);
    // Chooses `newPreset` and writes its marketplace fee, payment fee and margin.
    void apply(PricingPreset newPreset);

    // Recomputed on every call; the entered retail price is always the selling price.
    PricingResult result() const;
};

} // namespace tallowmere
