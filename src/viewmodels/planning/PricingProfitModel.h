#pragma once

#include "core/Decimal.h"
#include "services/PricingCalculator.h"
#include "viewmodels/planning/FigureRow.h"

#include <QString>

#include <vector>

namespace tallowmere {

// The quoting calculator's five figures; the prices are worked out afresh on every read.
struct PricingProfitModel {
    Decimal materialCost = 12;
    Decimal blankCost = 10;
    Decimal laborMinutes = 60;
    Decimal laborRate = 30;
    Decimal targetMargin = 60;

    // Priced at the target margin with every other cost, fee and tax at 0.
    PricingResult result() const;
    // "Review" when the margin falls short of the target, "On Target" otherwise.
    bool needsReview() const { return result().isBelowTargetMargin; }
    QString badgeText() const;
    // The recommended pricing rows, label then value.
    std::vector<FigureRow> pricingRows() const;
};

} // namespace tallowmere
