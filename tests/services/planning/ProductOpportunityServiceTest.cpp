/*
 * Checks the product opportunity service, which turns one input (category, target customer,
 * available minutes, desired price, skill, channel) into three offers, one for each tier:
 * Essential, Premium and Signature. Worked examples fix each tier's material, minutes, price,
 * profit, margin and score. Further tests cover the offer texts, the ratings for each category,
 * the tier order under each sort, very large or negative figures, and picking a category from free
 * text. Every call goes through the static opportunities and detectCategory functions, so the
 * tests share no state.
 */
#include "services/planning/ProductOpportunityService.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

std::string text(const Decimal& value) {
    return value.toString().toStdString();
}

// The target customer, the 60% desired margin and the realtors channel are fixed; each test varies
// only category, price, minutes and skill.
ProductOpportunityInput input(CommercialBusinessCategory category, const char* price, std::int64_t minutes,
                              ProductionSkillLevel skill) {
    ProductOpportunityInput in;
    in.category = category;
    in.targetCustomer = QStringLiteral("Realtor partner");
    in.availableMinutes = minutes;
    in.desiredRetailPrice = dec(price);
    in.desiredGrossMargin = 60;
    in.skillLevel = skill;
    in.preferredChannel = SalesChannel::realtors;
    return in;
}

// Expected figures for one tier, compared as text except for minutes and score.
struct OfferFigures {
    const char* material;
    std::int64_t minutes;
    const char* price;
    const char* profit;
    const char* margin;
    int score;
};

struct WorkedExample {
    const char* name;
    ProductOpportunityInput input;
    OfferFigures essential, premium, signature;
};

TEST(ProductOpportunityServiceTest, WorkedExamplesInTierOrder) {
    using enum CommercialBusinessCategory;
    using enum ProductionSkillLevel;
    // The figures fit labour at 25 an hour: Essential at 95 is priced 80.75, and taking off 12.82
    // material and 12.50 for 30 minutes leaves 55.43, which is 68.6% of the price. Prices are
    // 0.85, 1 and 1.45 times the desired price, but never below three times the material (13.5 for
    // 4.5 at price 0). Minutes are a share of the available minutes for each tier, never below 20;
    // 100000 gives 33750, 45000 and 60750.
    const WorkedExample examples[] = {
        {"realtor gifts at 95, 90 minutes",
         input(realtorGifts, "95", 90, intermediate),
         {"12.82", 30, "80.75", "55.43", "68.6", 77},
         {"17.1", 40, "95", "61.23", "64.5", 79},
         {"23.08", 54, "137.75", "92.17", "66.9", 83}},
        {"price 0, no minutes: every floor",
         input(subscriptionBoxes, "0", 0, beginner),
         {"4.5", 20, "13.5", "0.67", "5", 27},
         {"6", 20, "18", "3.67", "20.4", 36},
         {"8.1", 20, "24.3", "7.87", "32.4", 44}},
        {"corporate gifts at 20",
         input(corporateGifts, "20", 30, beginner),
         {"4.5", 20, "17", "4.17", "24.5", 39},
         {"6", 20, "20", "5.67", "28.4", 41},
         {"8.1", 20, "29", "12.57", "43.3", 52}},
        {"labour beyond the price: negative profit, score held at 0",
         input(realtorGifts, "95", 100000, intermediate),
         {"12.82", 33750, "80.75", "-13994.57", "-17330.7", 0},
         {"17.1", 45000, "95", "-18672.1", "-19654.8", 0},
         {"23.08", 60750, "137.75", "-25197.83", "-18292.4", 0}},
    };
    for (const WorkedExample& example : examples) {
        SCOPED_TRACE(example.name);
        const auto offers = ProductOpportunityService::opportunities(
            example.input, ProductOpportunitySort::lowestStartupCost);
        // ASSERT stops this example before the three offers are indexed.
        ASSERT_EQ(offers.size(), 3u);
        // Keeps the expected figures in the order lowestStartupCost is expected to return the
        // tiers: Essential, Premium, Signature.
        const OfferFigures* expected[] = {&example.essential, &example.premium, &example.signature};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(text(offers[i].materialCost), expected[i]->material);
            EXPECT_EQ(offers[i].laborMinutes, expected[i]->minutes);
            EXPECT_EQ(text(offers[i].suggestedRetailPrice), expected[i]->price);
            EXPECT_EQ(text(offers[i].grossProfit), expected[i]->profit);
            EXPECT_EQ(text(offers[i].grossMarginPercentage), expected[i]->margin);
            EXPECT_EQ(offers[i].score, expected[i]->score);
        }
    }
}

// Titles join the tier with a product for the category. The Signature offer is expected at
// advanced difficulty even for an intermediate input.
TEST(ProductOpportunityServiceTest, OfferTextsAndRatings) {
    auto in = input(CommercialBusinessCategory::realtorGifts, "95", 90, ProductionSkillLevel::intermediate);
    const auto offers =
        ProductOpportunityService::opportunities(in, ProductOpportunitySort::lowestStartupCost);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].conceptTitle, "Essential Personalized cutting board");
    EXPECT_EQ(offers[1].conceptTitle, "Premium Tumbler");
    EXPECT_EQ(offers[2].conceptTitle, "Signature Key holder");
    EXPECT_EQ(offers[1].problemSolved, "Creates a production-ready tumbler offer for realtor closing gifts.");
    EXPECT_EQ(offers[1].targetCustomer, "Realtor partner");
    EXPECT_EQ(offers[1].productionDifficulty, ProductionSkillLevel::intermediate);
    EXPECT_EQ(offers[2].productionDifficulty, ProductionSkillLevel::advanced);
    EXPECT_EQ(offers[2].customizationLevel, "Signature");
    EXPECT_EQ(offers[0].recommendedChannel, SalesChannel::realtors);
    EXPECT_EQ(offers[0].shippingDifficulty, "Easy");
    EXPECT_EQ(offers[0].seasonalRisk, "Low");
    EXPECT_NE(offers[0].id, offers[1].id);

    // With no target customer, the offer falls back to the category's display name.
    in.targetCustomer.clear();
    const auto again =
        ProductOpportunityService::opportunities(in, ProductOpportunitySort::lowestStartupCost);
    EXPECT_EQ(again[0].targetCustomer, "Realtor Closing Gifts");
    EXPECT_NE(again[1], offers[1]) << "every offer has a new id";
}

// Each case reads the first offer under highestProfit. Repeat and bulk potentials are expected as
// 9 or 6, and among these categories only holiday seasonal carries high seasonal risk.
TEST(ProductOpportunityServiceTest, CategoryRatings) {
    using enum CommercialBusinessCategory;
    struct Case {
        CommercialBusinessCategory category;
        int repeat, bulk;
        const char* shipping;
        const char* risk;
    } cases[] = {
        {subscriptionBoxes, 9, 6, "Easy", "Low"},  {homeOrganization, 9, 6, "Easy", "Low"},
        {corporateGifts, 6, 9, "Easy", "Low"},     {dealershipPromotional, 6, 9, "Moderate", "Low"},
        {weddingsEvents, 6, 6, "Moderate", "Low"}, {holidaySeasonal, 6, 6, "Easy", "High"},
        {teacherClassroom, 6, 6, "Easy", "Low"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.category).toStdString());
        const auto offer = ProductOpportunityService::opportunities(
            input(c.category, "50", 60, ProductionSkillLevel::beginner),
            ProductOpportunitySort::highestProfit)[0];
        EXPECT_EQ(offer.repeatPurchasePotential, c.repeat);
        EXPECT_EQ(offer.bulkOrderPotential, c.bulk);
        EXPECT_EQ(offer.shippingDifficulty, c.shipping);
        EXPECT_EQ(offer.seasonalRisk, c.risk);
    }
}

// Three sorts put Signature first and the other seven keep the tier order; each letter is the
// first character of the offer's customisation level.
TEST(ProductOpportunityServiceTest, SortOrdersAreStable) {
    using enum ProductOpportunitySort;
    struct Case {
        ProductOpportunitySort sort;
        const char* order; // tiers by first letter
    } cases[] = {
        {highestProfit, "SPE"},     {bestPremiumProduct, "SPE"}, {bestForLocalSales, "SPE"},
        {lowestStartupCost, "EPS"}, {fastestProduction, "EPS"},  {bestBeginnerProduct, "EPS"},
        {easiestToShip, "EPS"},     {bestForOnlineSales, "EPS"}, {bestRepeatBusiness, "EPS"},
        {bestBulkOrders, "EPS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.sort).toStdString());
        // All three offers at the 20-minute floor: equal minutes keep the tier order.
        for (std::int64_t minutes : {90, 0}) {
            const auto offers =
                ProductOpportunityService::opportunities(input(CommercialBusinessCategory::realtorGifts, "95",
                                                               minutes, ProductionSkillLevel::beginner),
                                                         c.sort);
            std::string order;
            for (const auto& offer : offers)
                order += offer.customizationLevel.front().toLatin1();
            EXPECT_EQ(order, c.order);
        }
    }
}

// Minutes come out above 10^18 instead of wrapping. The score terms are written out: the third
// term is 0 with the largest minute count and 15 at 90 minutes.
TEST(ProductOpportunityServiceTest, HugeFiguresNeverStopTheProgram) {
    // A 38-digit price and the largest minute count: the whole numbers are held, the score stays in range.
    auto in = input(CommercialBusinessCategory::realtorGifts, "99999999999999999999999999999999999999",
                    std::numeric_limits<std::int64_t>::max(), ProductionSkillLevel::intermediate);
    auto offers = ProductOpportunityService::opportunities(in, ProductOpportunitySort::highestProfit);
    ASSERT_EQ(offers.size(), 3u);
    for (const auto& offer : offers) {
        EXPECT_GT(offer.laborMinutes, std::int64_t(1'000'000'000'000'000'000));
        EXPECT_EQ(offer.score, 35 + 30 + 0 + 6 - 3);
    }
    in.availableMinutes = 90;
    offers = ProductOpportunityService::opportunities(in, ProductOpportunitySort::highestProfit);
    // At 90 minutes, highestProfit is expected to put Signature first.
    EXPECT_EQ(offers[0].conceptTitle, "Signature Key holder");
    EXPECT_EQ(offers[0].score, 35 + 30 + 15 + 6 - 3);
    // Negating the price drops every tier to its floors, so Signature, which comes first under
    // bestForLocalSales, is priced at three times its 8.1 material.
    in.desiredRetailPrice = -in.desiredRetailPrice;
    offers = ProductOpportunityService::opportunities(in, ProductOpportunitySort::bestForLocalSales);
    EXPECT_EQ(text(offers[0].suggestedRetailPrice), "24.3") << "the floor of three times the material";
}

// Upper-case ideas are expected to match as well. An idea that matches nothing, including an empty
// one, gets smallBusinessBranding.
TEST(ProductOpportunityServiceTest, DetectCategory) {
    using enum CommercialBusinessCategory;
    struct Case {
        const char* idea;
        CommercialBusinessCategory category;
    } cases[] = {
        {"I need a premium closing gift for a realtor to give a family buying their first home.",
         realtorGifts},
        {"Signs for our SALES EVENT", weddingsEvents},
        {"A school shirt for the class trip", childrensApparel},
        {"A teacher gift box", teacherClassroom},
        {"Stickers with an aqrcode", smallBusinessBranding},
        {"CHRISTMAS ornaments", holidaySeasonal},
        {"desk nameplate for the manager", dealershipPromotional},
        {"curated monthly crate", subscriptionBoxes},
        {"something nice", smallBusinessBranding},
        {"", smallBusinessBranding},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProductOpportunityService::detectCategory(QString::fromUtf8(c.idea)), c.category) << c.idea;
}

} // namespace
