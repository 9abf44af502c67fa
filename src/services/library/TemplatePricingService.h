#pragma once

#include "core/Decimal.h"
#include "models/library/TemplateContentSelling.h"

namespace tallowmere {

// The template library's own pricing rule: totals, profit, margin and three derived prices of one
// template, kept at full decimal precision (nothing is rounded, nothing is checked).
struct TemplatePricingService {
    static TemplatePricingRecord calculate(Decimal materialCost, Decimal packagingCost, Decimal laborMinutes,
                                           Decimal hourlyLaborValue, Decimal platformFees,
                                           Decimal paymentProcessingFees, Decimal shippingSupplyCost,
                                           Decimal overheadAllocation, Decimal suggestedRetailPrice);
};

} // namespace tallowmere
