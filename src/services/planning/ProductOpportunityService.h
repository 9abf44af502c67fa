#pragma once

#include "core/Decimal.h"
#include "services/planning/CommercialVocabulary.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <vector>

namespace tallowmere {

// The owner's rough idea and the figures the offers are priced from.
struct ProductOpportunityInput {
    QString idea; // read only by category detection
    CommercialBusinessCategory category = CommercialBusinessCategory::realtorGifts;
    QString targetCustomer;
    std::int64_t availableMinutes = 0; // production minutes for one piece
    Decimal desiredRetailPrice;
    Decimal desiredGrossMargin; // carried along; the offers do not read it
    ProductionSkillLevel skillLevel = ProductionSkillLevel::intermediate;
    SalesChannel preferredChannel = SalesChannel::localDirect;

    friend bool operator==(const ProductOpportunityInput&, const ProductOpportunityInput&) = default;
};

// One priced and scored product offer. Every offer built has a new id, so two are never equal.
struct ProductOpportunity {
    QUuid id;
    QString conceptTitle;
    QString targetCustomer;
    QString problemSolved;
    Decimal materialCost;
    std::int64_t laborMinutes = 0;
    Decimal suggestedRetailPrice;
    Decimal grossProfit;
    Decimal grossMarginPercentage; // 66.9 means 66.9 %
    ProductionSkillLevel productionDifficulty = ProductionSkillLevel::intermediate;
    QString shippingDifficulty; // "Easy" or "Moderate"
    int repeatPurchasePotential = 0;
    int bulkOrderPotential = 0;
    QString seasonalRisk; // "High" or "Low"
    QString customizationLevel;
    SalesChannel recommendedChannel = SalesChannel::localDirect;
    int score = 0; // 0 to 100

    friend bool operator==(const ProductOpportunity&, const ProductOpportunity&) = default;
};

struct ProductOpportunityService {
    // Three offers, the category's first three products as an Essential, a Premium and a Signature
    // tier, in the requested order; offers with equal keys keep that tier order. Never fails: any
    // figure, however large or negative, gives offers.
    static std::vector<ProductOpportunity> opportunities(const ProductOpportunityInput& input,
                                                         ProductOpportunitySort sort);

    // The first category, in declaration order, with a keyword anywhere in the lower-cased text;
    // Small-Business Branding when none has one.
    static CommercialBusinessCategory detectCategory(const QString& idea);
};

} // namespace tallowmere
