/*
 * Prices the quoting calculator's inputs with PricingCalculator and formats the result.
 * needsReview, badgeText and pricingRows each call result() again, so every read runs a fresh
 * calculation.
 */
#include "viewmodels/planning/PricingProfitModel.h"

#include "core/MoneyText.h"

namespace tallowmere {

PricingResult PricingProfitModel::result() const {
    // Only five fields are set, and the rest stay as a new PricingInput starts them. The labour
    // minutes go in as production time, with no design time.
    PricingInput input;
    input.blankProductCost = blankCost;
    input.materialCost = materialCost;
    input.productionTimeMinutes = laborMinutes;
    input.laborHourlyRate = laborRate;
    input.desiredGrossProfitMarginPercentage = targetMargin;
    return PricingCalculator::calculate(input);
}

QString PricingProfitModel::badgeText() const {
    return needsReview() ? QStringLiteral("Review") : QStringLiteral("On Target");
}

std::vector<FigureRow> PricingProfitModel::pricingRows() const {
    const PricingResult priced = result();
    // Four rows are currency and the gross margin is percentage text.
    return {
        {QStringLiteral("Total cost"), currencyString(priced.totalCost)},
        {QStringLiteral("Suggested retail"), currencyString(priced.suggestedRetailPrice)},
        {QStringLiteral("Suggested wholesale"), currencyString(priced.suggestedWholesalePrice)},
        {QStringLiteral("Gross profit"), currencyString(priced.grossProfit)},
        {QStringLiteral("Gross margin"), percentageText(priced.grossMarginPercentage)},
    };
}

} // namespace tallowmere
