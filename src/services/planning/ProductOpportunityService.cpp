/*
 * Turns a product category into three priced and scored offers, and guesses a category from free
 * text. Each offer scales a base material cost, labour time and price by its tier and prices
 * labour at a fixed 25 an hour. It takes its ratings from the category and folds profit, margin,
 * speed, ratings and skill into a 0 to 100 score; the list is sorted last. detectCategory scans a
 * fixed keyword table in order and stops at the first hit.
 */
#include "services/planning/ProductOpportunityService.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tallowmere {

namespace {

struct Tier {
    const char* name;
    Decimal materialMultiplier;
    Decimal laborMultiplier;
    Decimal priceMultiplier;
};

Decimal exact(const char* text) {
    return Decimal::fromString(text).value();
}

// Built once on first use; position matters, since the loop in opportunities gives products[0] the
// Essential tier, products[1] Premium and products[2] Signature.
const std::array<Tier, 3>& tiers() {
    static const std::array<Tier, 3> all = {{
        {"Essential", exact("0.75"), exact("0.75"), exact("0.85")},
        {"Premium", 1, 1, 1},
        {"Signature", exact("1.35"), exact("1.35"), exact("1.45")},
    }};
    return all;
}

// Defaults used by every category the switch below does not list.
struct CategoryRatings {
    int repeatPurchase = 6;
    int bulkOrder = 6;
    const char* shipping = "Easy";
    const char* seasonalRisk = "Low";
};

// Subscription Boxes and Home Organization raise repeat purchase to 9, Corporate and Dealership
// raise bulk orders to 9, Dealership and Weddings ship Moderate, and only Holiday carries High
// seasonal risk.
CategoryRatings ratings(CommercialBusinessCategory category) {
    switch (category) {
    case CommercialBusinessCategory::subscriptionBoxes:
    case CommercialBusinessCategory::homeOrganization:
        return {9, 6, "Easy", "Low"};
    case CommercialBusinessCategory::corporateGifts:
        return {6, 9, "Easy", "Low"};
    case CommercialBusinessCategory::dealershipPromotional:
        return {6, 9, "Moderate", "Low"};
    case CommercialBusinessCategory::weddingsEvents:
        return {6, 6, "Moderate", "Low"};
    case CommercialBusinessCategory::holidaySeasonal:
        return {6, 6, "Easy", "High"};
    default:
        return {};
    }
}

Decimal cents(const Decimal& value) {
    return value.rounded(2, RoundingMode::bankers);
}

// A share of the score: the value cut to a whole number, at most `cap`. Below -100 it is held at -100,
// which changes no score: the other shares add up to at most 55 and the score never falls below 0.
std::int64_t scorePoints(const Decimal& value, std::int64_t cap) {
    return std::clamp<std::int64_t>(value.clampedInt64(), -100, cap);
}

ProductOpportunity opportunity(const QString& product, const Tier& tier,
                               const ProductOpportunityInput& input) {
    const Decimal price = input.desiredRetailPrice;
    // Material starts at 18% of the asking price with a floor of 6: a price of 20 gives 6, a price
    // of 100 gives 18.
    const Decimal baseMaterial = std::max(price * exact("0.18"), Decimal(6));

    ProductOpportunity offer;
    offer.id = QUuid::createUuid();
    offer.materialCost = cents(baseMaterial * tier.materialMultiplier);
    // Labour is 45% of the available minutes, scaled by tier, cut to whole minutes and kept at 20
    // or more: 120 available minutes give 54 for Premium and 72 for Signature (72.9 cut).
    const Decimal minutes = Decimal(input.availableMinutes) * exact("0.45") * tier.laborMultiplier;
    offer.laborMinutes = std::max<std::int64_t>(minutes.clampedInt64(), 20);
    // The price is never below three times the material cost, so an asking price of 0 still yields
    // 18.00 for Premium (material 6 × 3).
    offer.suggestedRetailPrice =
        std::max(cents(price * tier.priceMultiplier), offer.materialCost * Decimal(3));
    // Labour is costed at 25 an hour here, whatever rate the bundle service is given: 54 minutes
    // cost 22.50, so a Premium offer at 100 with material 18 makes 59.50, a 59.5% margin.
    const Decimal laborCost = cents(Decimal(offer.laborMinutes) / 60 * 25);
    offer.grossProfit = cents(offer.suggestedRetailPrice - (offer.materialCost + laborCost));
    offer.grossMarginPercentage =
        offer.suggestedRetailPrice > 0
            ? (offer.grossProfit / offer.suggestedRetailPrice * 100).rounded(1, RoundingMode::bankers)
            : Decimal();

    const CategoryRatings rated = ratings(input.category);
    offer.repeatPurchasePotential = rated.repeatPurchase;
    offer.bulkOrderPotential = rated.bulkOrder;
    offer.shippingDifficulty = QString::fromUtf8(rated.shipping);
    offer.seasonalRisk = QString::fromUtf8(rated.seasonalRisk);

    const Decimal half = exact("0.5");
    // Worked through for that offer: profit 59.50 × 0.5 gives 29, margin 59.5 × 0.5 gives 29,
    // speed 20 − 54/10 gives 15, ratings (6 + 6) / 2 give 6, and an intermediate maker loses 3,
    // for a score of 76.
    const std::int64_t profitPoints = scorePoints(offer.grossProfit * half, 35);
    const std::int64_t marginPoints = scorePoints(offer.grossMarginPercentage * half, 30);
    const std::int64_t speedPoints = std::max<std::int64_t>(20 - offer.laborMinutes / 10, 0);
    const std::int64_t potentialPoints = (offer.repeatPurchasePotential + offer.bulkOrderPotential) / 2;
    const std::int64_t skillDeduction = input.skillLevel == ProductionSkillLevel::beginner ? 0 : 3;
    offer.score = static_cast<int>(std::clamp<std::int64_t>(
        profitPoints + marginPoints + speedPoints + potentialPoints - skillDeduction, 0, 100));

    const QString tierName = QString::fromUtf8(tier.name);
    const QString categoryText = rawValue(input.category);
    offer.conceptTitle = tierName + u' ' + product;
    offer.targetCustomer = input.targetCustomer.isEmpty() ? categoryText : input.targetCustomer;
    offer.problemSolved = QStringLiteral("Creates a production-ready %1 offer for %2.")
                              .arg(product.toLower(), categoryText.toLower());
    // Signature offers are marked advanced; the other tiers keep the maker's own skill level.
    offer.productionDifficulty = tierName == u"Signature" ? ProductionSkillLevel::advanced : input.skillLevel;
    offer.customizationLevel = tierName;
    offer.recommendedChannel = input.preferredChannel;
    return offer;
}

// Sorts by the key, largest first when `descending`; equal keys keep their order.
template <typename Key> void sortBy(std::vector<ProductOpportunity>& offers, Key key, bool descending) {
    std::stable_sort(offers.begin(), offers.end(),
                     [&](const ProductOpportunity& a, const ProductOpportunity& b) {
                         // Comparing b before a turns the ascending less-than into largest-first,
                         // and stable_sort leaves equal keys in tier order.
                         return descending ? key(b) < key(a) : key(a) < key(b);
                     });
}

// All offers from one call share a category, so their ratings and shipping text are equal, and the
// repeat, bulk, shipping and online sorts leave the tier order unchanged.
void sortOffers(std::vector<ProductOpportunity>& offers, ProductOpportunitySort sort) {
    const auto profit = [](const ProductOpportunity& o) { return o.grossProfit; };
    const auto minutes = [](const ProductOpportunity& o) { return o.laborMinutes; };
    const auto shipping = [](const ProductOpportunity& o) { return o.shippingDifficulty; };
    switch (sort) {
    case ProductOpportunitySort::highestProfit:
    case ProductOpportunitySort::bestPremiumProduct:
        return sortBy(offers, profit, true);
    case ProductOpportunitySort::fastestProduction:
    case ProductOpportunitySort::bestBeginnerProduct:
        return sortBy(offers, minutes, false);
    case ProductOpportunitySort::lowestStartupCost:
        return sortBy(
            offers, [](const ProductOpportunity& o) { return o.materialCost; }, false);
    case ProductOpportunitySort::easiestToShip:
    case ProductOpportunitySort::bestForOnlineSales:
        return sortBy(offers, shipping, false);
    case ProductOpportunitySort::bestForLocalSales:
        return sortBy(
            offers, [](const ProductOpportunity& o) { return o.suggestedRetailPrice; }, true);
    case ProductOpportunitySort::bestRepeatBusiness:
        return sortBy(
            offers, [](const ProductOpportunity& o) { return o.repeatPurchasePotential; }, true);
    case ProductOpportunitySort::bestBulkOrders:
        return sortBy(
            offers, [](const ProductOpportunity& o) { return o.bulkOrderPotential; }, true);
    }
}

} // namespace

std::vector<ProductOpportunity> ProductOpportunityService::opportunities(const ProductOpportunityInput& input,
                                                                         ProductOpportunitySort sort) {
    const QStringList products = defaultProducts(input.category);
    std::vector<ProductOpportunity> offers;
    // Stops at the shorter of the tier table and the product list, so a category with fewer than
    // three products gives fewer offers.
    for (std::size_t i = 0; i < tiers().size() && i < static_cast<std::size_t>(products.size()); ++i)
        offers.push_back(opportunity(products[static_cast<qsizetype>(i)], tiers()[i], input));
    sortOffers(offers, sort);
    return offers;
}

CommercialBusinessCategory ProductOpportunityService::detectCategory(const QString& idea) {
    using enum CommercialBusinessCategory;
    static const std::pair<CommercialBusinessCategory, QStringList> keywords[] = {
        {weddingsEvents, {"wedding", "bride", "groom", "event", "seating chart", "venue"}},
        {realtorGifts, {"realtor", "closing", "home buyer", "first home", "brokerage", "property"}},
        {corporateGifts, {"corporate", "employee", "company", "new hire", "retirement", "award"}},
        {childrensApparel, {"child", "kids", "birthday shirt", "bodysuit", "school shirt", "sibling"}},
        {homeOrganization, {"pantry", "label", "organization", "spice", "laundry", "storage"}},
        {smallBusinessBranding, {"small business", "storefront", "window", "qr", "logo decal", "packaging"}},
        {teacherClassroom, {"teacher", "classroom", "school", "grade", "student"}},
        {holidaySeasonal, {"holiday", "christmas", "ornament", "seasonal", "stocking", "porch sign"}},
        {subscriptionBoxes, {"subscription", "box", "subscriber", "renewal", "curated"}},
        {dealershipPromotional, {"dealership", "automotive", "sales event", "desk nameplate", "promotional"}},
    };
    const QString lowered = idea.toLower();
    // Matches are substrings, not whole words: "toolbox" hits "box", "school shirt" reaches
    // Children's Apparel before Teacher and Classroom's "school" is tried, and any "sales event"
    // stops at Weddings and Events' "event".
    for (const auto& [category, words] : keywords)
        for (const QString& word : words)
            if (lowered.contains(word))
                return category;
    return smallBusinessBranding;
}

} // namespace tallowmere
