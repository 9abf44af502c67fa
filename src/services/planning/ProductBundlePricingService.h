#pragma once

#include "core/Decimal.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <vector>

namespace tallowmere {

// One product in a bundle: so many units, each with its material cost, labour minutes and retail price.
struct BundleItemDraft {
    QUuid id = QUuid::createUuid();
    QString name;
    std::int64_t quantity = 0;
    Decimal materialCost;
    std::int64_t laborMinutes = 0;
    Decimal retailPrice;

    friend bool operator==(const BundleItemDraft&, const BundleItemDraft&) = default;
};

// A priced bundle; amounts in cents, the margin to one place, both rounded half to even.
struct BundlePricingResult {
    Decimal materialCost;
    std::int64_t laborMinutes = 0; // held at the int64 range
    Decimal laborCost;
    Decimal packagingCost;
    Decimal retailBeforeDiscount;
    Decimal appliedDiscount;
    Decimal bundleRetailPrice;
    Decimal grossProfit;
    Decimal grossMarginPercentage;   // 39.4 means 39.4 %
    std::int64_t productionDays = 1; // 180 labour minutes to a day, at least 1

    friend bool operator==(const BundlePricingResult&, const BundlePricingResult&) = default;
};

struct ProductBundlePricingService {
    // The discount is taken off the units' retail value, no less than 0 and no more than that value.
    static BundlePricingResult calculate(const std::vector<BundleItemDraft>& items,
                                         const Decimal& packagingCost, const Decimal& discount,
                                         const Decimal& laborHourlyRate);
};

} // namespace tallowmere
