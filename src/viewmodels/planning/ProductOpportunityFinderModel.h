#pragma once

#include "core/Decimal.h"
#include "services/planning/ProductOpportunityService.h"

#include <QString>

#include <vector>

namespace tallowmere {

// The opportunity finder's inputs; the offers are worked out afresh on every read.
struct ProductOpportunityFinderModel {
    QString idea = QStringLiteral(
        "I need a premium closing gift for a realtor to give a family buying their first home.");
    CommercialBusinessCategory category = CommercialBusinessCategory::realtorGifts;
    ProductOpportunitySort sort = ProductOpportunitySort::highestProfit;
    QString targetCustomer = QStringLiteral("Realtor partner");
    Decimal desiredRetailPrice = 95;

    // The channel the finder prefers for a category.
    static SalesChannel recommendedChannel(CommercialBusinessCategory category);

    // The inputs with the finder's fixed figures: 90 minutes, a 60 % margin, intermediate skill.
    ProductOpportunityInput input() const;
    std::vector<ProductOpportunity> opportunities() const {
        return ProductOpportunityService::opportunities(input(), sort);
    }
    // Sets the category to the one the idea's words point to.
    void detectCategory() { category = ProductOpportunityService::detectCategory(idea); }
};

} // namespace tallowmere
