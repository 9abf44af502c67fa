/*
 * Pins the exact display texts of the commercial planning enums and their declaration order. It
 * also checks the five default products and five clarifying questions that each business category
 * carries.
 */
#include "services/planning/CommercialVocabulary.h"

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

// Parsing needs an exact match, so a different letter case or a trailing space gives nullopt
// rather than a near match.
TEST(CommercialVocabularyTest, RawValuesAreTheExactTexts) {
    EXPECT_EQ(parseRawValue<CommercialBusinessCategory>("Weddings and Events"),
              CommercialBusinessCategory::weddingsEvents);
    EXPECT_EQ(parseRawValue<CommercialBusinessCategory>("weddings and events"), std::nullopt);
    EXPECT_EQ(parseRawValue<CommercialBusinessCategory>("Weddings and Events "), std::nullopt);
    EXPECT_EQ(parseRawValue<SalesChannel>("Craft Fairs"), SalesChannel::craftFairs);
    EXPECT_EQ(parseRawValue<SalesChannel>("craft fairs"), std::nullopt);
    EXPECT_EQ(rawValue(SalesChannel::wholesale), "Wholesale Accounts");
    EXPECT_EQ(rawValue(SalesChannel::subscriptions), "Subscription Customers");
    EXPECT_EQ(rawValue(CommercialBusinessCategory::childrensApparel), "Children's Apparel");
    EXPECT_EQ(rawValue(ProductOpportunitySort::easiestToShip), "Easiest to Ship");
    EXPECT_EQ(rawValue(ProductionSkillLevel::intermediate), "Intermediate");
}

TEST(CommercialVocabularyTest, CasesInDeclarationOrder) {
    // allCases follows declaration order, so front and back are the first and last declared cases.
    // There are 10 categories, 13 channels and 10 sort options.
    const auto categories = allCases<CommercialBusinessCategory>();
    ASSERT_EQ(categories.size(), 10u);
    EXPECT_EQ(categories.front(), CommercialBusinessCategory::weddingsEvents);
    EXPECT_EQ(categories.back(), CommercialBusinessCategory::dealershipPromotional);
    const auto channels = allCases<SalesChannel>();
    ASSERT_EQ(channels.size(), 13u);
    EXPECT_EQ(channels.front(), SalesChannel::localDirect);
    EXPECT_EQ(channels.back(), SalesChannel::subscriptions);
    EXPECT_EQ(allCases<ProductOpportunitySort>().size(), 10u);
}

TEST(CommercialVocabularyTest, EveryCategoryHasFiveProductsAndQuestions) {
    // Every category gets exactly five of each, and the spot checks below pin the order within the
    // lists.
    for (CommercialBusinessCategory category : allCases<CommercialBusinessCategory>()) {
        SCOPED_TRACE(rawValue(category).toStdString());
        EXPECT_EQ(defaultProducts(category).size(), 5);
        EXPECT_EQ(clarifyingQuestions(category).size(), 5);
    }
    EXPECT_EQ(defaultProducts(CommercialBusinessCategory::realtorGifts).mid(0, 3),
              (QStringList{"Personalized cutting board", "Tumbler", "Key holder"}));
    EXPECT_EQ(clarifyingQuestions(CommercialBusinessCategory::dealershipPromotional).last(),
              "Are purchase-order or delivery instructions needed?");
}

} // namespace
