/*
 * Tests the planning screen models and their number helpers. readPlanningNumber and
 * readWholeNumber turn locale text into numbers. Each model starts with built-in first-display
 * inputs. The tests change its public fields and then re-read the derived rows, tiles, texts or
 * inputs, checking the figures shown, clamping on negative or zero inputs, and category-driven
 * defaults.
 */
#include "viewmodels/planning/BusinessLaunchCenterModel.h"
#include "viewmodels/planning/HelpTrainingModel.h"
#include "viewmodels/planning/MarketingStudioModel.h"
#include "viewmodels/planning/PlanningNumbers.h"
#include "viewmodels/planning/PricingProfitModel.h"
#include "viewmodels/planning/ProductBundleBuilderModel.h"
#include "viewmodels/planning/ProductOpportunityFinderModel.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

// Keeps only the second, displayed column of each figure row, so whole tables compare as plain
// strings.
std::vector<std::string> values(const std::vector<FigureRow>& rows) {
    std::vector<std::string> texts;
    for (const FigureRow& row : rows)
        texts.push_back(row.second.toStdString());
    return texts;
}

// Only the leading number is read, so "12.5 kg" gives 12.5. In English "12,5" reads as nothing,
// while German accepts both comma and point. Thirty-eight digits are accepted and thirty-nine are
// rejected for either sign.
TEST(PlanningNumbersTest, ReadsTheLeadingNumber) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const char* text;
        const QLocale& locale;
        const char* expected; // nullptr: no number
    } cases[] = {
        {"42", english, "42"},
        {"  42\n", english, "42"},
        {"12.5 kg", english, "12.5"},
        {"12,5", english, nullptr},
        {"12,5", german, "12.5"},
        {"12.5", german, "12.5"},
        {"-5", english, "-5"},
        {"+20", english, "20"},
        {".5", english, "0.5"},
        {"1e3", english, "1000"},
        {"", english, nullptr},
        {"abc", english, nullptr},
        {"-", english, nullptr},
        {"99999999999999999999999999999999999999", english, "99999999999999999999999999999999999999"},
        {"100000000000000000000000000000000000000", english, nullptr},
        {"-100000000000000000000000000000000000000", english, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Decimal> read = readPlanningNumber(QString::fromUtf8(c.text), c.locale);
        if (c.expected)
            EXPECT_EQ(read, dec(c.expected));
        else
            EXPECT_EQ(read, std::nullopt);
    }
}

// Unlike the leading-number reader, the whole trimmed text must be a whole number. Locale group
// separators are accepted, but trailing words and fractions are refused.
TEST(PlanningNumbersTest, ReadsLocaleWholeNumbers) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(readWholeNumber(QStringLiteral(" 22 "), english), 22);
    EXPECT_EQ(readWholeNumber(QStringLiteral("1,000"), english), 1000);
    EXPECT_EQ(readWholeNumber(QStringLiteral("1.000"), german), 1000);
    EXPECT_EQ(readWholeNumber(QStringLiteral("0"), english), 0);
    EXPECT_EQ(readWholeNumber(QStringLiteral("22 days"), english), std::nullopt);
    EXPECT_EQ(readWholeNumber(QStringLiteral("7.5"), english), std::nullopt);
    EXPECT_EQ(readWholeNumber(QString(), english), std::nullopt);
}

// Tiles are compared as title=value pairs, so both their order and their formatting are checked.
TEST(BusinessLaunchCenterModelTest, FirstDisplay) {
    BusinessLaunchCenterModel model;
    const BusinessGrowthPlan plan = model.growthPlan();
    std::vector<std::string> tiles;
    for (const GrowthMetric& metric : growthMetrics(plan))
        tiles.push_back((metric.title + u'=' + metric.value).toStdString());
    EXPECT_EQ(tiles, (std::vector<std::string>{"Revenue Gap=$10,000.00", "Monthly Orders=118",
                                               "Weekly Orders=27.2", "Required Leads=472"}));
    EXPECT_EQ(model.launchProducts(), defaultProducts(CommercialBusinessCategory::realtorGifts));
    EXPECT_EQ(model.categoryQuestions(), clarifyingQuestions(CommercialBusinessCategory::realtorGifts));
    EXPECT_EQ(plan.actionPlan.first(), "Focus on products that sell near $85.00 or higher.");
    EXPECT_EQ(plan.actionPlan.last(), "Reduce production time or add 67.5 capacity hours this month.");

    // 147.5 available hours covers the 67.5-hour shortfall reported before. Zero workdays leaves
    // monthly orders at 118 instead of breaking the weekly figures.
    model.availableHours = dec("147.5");
    model.availableWorkdays = 0;
    EXPECT_EQ(model.growthPlan().actionPlan.last(), "Current production capacity can support the target.");
    EXPECT_EQ(growthMetrics(model.growthPlan())[1].value, "118");
    // A negative revenue goal clamps every tile to zero rather than showing negative targets.
    model.monthlyRevenueGoal = -1;
    std::vector<std::string> zero;
    for (const GrowthMetric& metric : growthMetrics(model.growthPlan()))
        zero.push_back(metric.value.toStdString());
    EXPECT_EQ(zero, (std::vector<std::string>{"$0.00", "0", "0", "0"}));
}

// The first display costs 564 in total: 223 in materials, 323 in labor and 18 in packaging. Retail
// of 966 less a 35 discount gives 931, so profit is 931 − 564 = 367, a 39.4% margin.
TEST(ProductBundleBuilderModelTest, FirstDisplayAndChanges) {
    ProductBundleBuilderModel model;
    EXPECT_EQ(model.badgeText(), "5 items");
    EXPECT_EQ(model.itemLines(), (QStringList{"1x Welcome sign", "1x Seating chart", "1x Table numbers",
                                              "10x Bar menu", "1x Favor labels"}));
    const auto firstDisplay = std::vector<std::string>{
        "$223.00", "646 min / $323.00", "$966.00", "$931.00", "$367.00", "39.4%", "4"};
    EXPECT_EQ(values(model.pricingRows()), firstDisplay);

    struct Case {
        const char* name;
        void (*change)(ProductBundleBuilderModel&);
        const char* bundleRetail;
        const char* profit;
        const char* margin;
    } cases[] = {
        {"labour rate 0", [](ProductBundleBuilderModel& m) { m.laborRate = 0; }, "$931.00", "$690.00",
         "74.1%"},
        {"packaging 0", [](ProductBundleBuilderModel& m) { m.packagingCost = 0; }, "$931.00", "$385.00",
         "41.4%"},
        {"discount above retail", [](ProductBundleBuilderModel& m) { m.discount = 1000; }, "$0.00",
         "-$564.00", "0%"},
        {"negative discount", [](ProductBundleBuilderModel& m) { m.discount = -5; }, "$966.00", "$402.00",
         "41.6%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProductBundleBuilderModel changed;
        c.change(changed);
        const auto shown = values(changed.pricingRows());
        EXPECT_EQ(shown[3], c.bundleRetail);
        EXPECT_EQ(shown[4], c.profit);
        EXPECT_EQ(shown[5], c.margin);
    }

    // A new category changes the listed items, but the pricing rows stay as first shown.
    model.selectedCategory = CommercialBusinessCategory::realtorGifts;
    EXPECT_EQ(model.itemLines().first(), "1x Personalized cutting board");
    EXPECT_EQ(values(model.pricingRows()), firstDisplay);
}

TEST(MarketingStudioModelTest, DraftText) {
    MarketingStudioModel model;
    const QString text = model.draftText();
    const QStringList lines = text.split(u'\n');
    // Fifteen lines: a title and four labelled blocks separated by blank lines.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], "Realtor Closing Gifts Personalized Closing Gift");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[4], "Keywords:");
    EXPECT_EQ(lines[5],
              "Realtor Closing Gifts, Personalized Closing Gift, personalized gift, custom craft, Realtors");
    EXPECT_EQ(lines[7], "Social Caption:");
    EXPECT_EQ(lines[10], "Outreach:");
    EXPECT_EQ(lines[13], "Reorder Reminder:");
    // A trailing newline would add a sixteenth empty entry to the split.
    EXPECT_FALSE(text.endsWith(u'\n'));

    model.channel = SalesChannel::etsy;
    const QStringList etsy = model.draftText().split(u'\n');
    // Changing the channel may alter only the keywords line, which gains the channel's name at its
    // end.
    for (int i = 0; i < lines.size(); ++i) {
        if (i != 5) {
            EXPECT_EQ(etsy[i], lines[i]) << i;
        }
    }
    EXPECT_TRUE(etsy[5].endsWith(", Etsy"));
}

TEST(ProductOpportunityFinderModelTest, FirstDisplayInput) {
    ProductOpportunityFinderModel model;
    const ProductOpportunityInput input = model.input();
    EXPECT_EQ(input.idea,
              "I need a premium closing gift for a realtor to give a family buying their first home.");
    EXPECT_EQ(input.category, CommercialBusinessCategory::realtorGifts);
    EXPECT_EQ(input.targetCustomer, "Realtor partner");
    EXPECT_EQ(input.availableMinutes, 90);
    EXPECT_EQ(input.desiredRetailPrice, 95);
    EXPECT_EQ(input.desiredGrossMargin, 60);
    EXPECT_EQ(input.skillLevel, ProductionSkillLevel::intermediate);
    EXPECT_EQ(input.preferredChannel, SalesChannel::realtors);
    const auto offers = model.opportunities();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].conceptTitle, "Signature Key holder");
    EXPECT_EQ(offers[2].conceptTitle, "Essential Personalized cutting board");

    using enum CommercialBusinessCategory;
    // The recommended channel for each category. Categories with no special channel fall back to
    // localDirect.
    const std::pair<CommercialBusinessCategory, SalesChannel> channels[] = {
        {weddingsEvents, SalesChannel::weddingPlanners},   {realtorGifts, SalesChannel::realtors},
        {corporateGifts, SalesChannel::corporateClients},  {childrensApparel, SalesChannel::localDirect},
        {homeOrganization, SalesChannel::localDirect},     {smallBusinessBranding, SalesChannel::localDirect},
        {teacherClassroom, SalesChannel::schoolsTeachers}, {holidaySeasonal, SalesChannel::localDirect},
        {subscriptionBoxes, SalesChannel::subscriptions},  {dealershipPromotional, SalesChannel::dealerships},
    };
    for (const auto& [category, channel] : channels)
        EXPECT_EQ(ProductOpportunityFinderModel::recommendedChannel(category), channel);

    // An idea that matches no category falls back to smallBusinessBranding, and the preferred
    // channel follows that category's recommendation.
    model.idea = QStringLiteral("nothing that matches");
    model.detectCategory();
    EXPECT_EQ(model.category, smallBusinessBranding);
    EXPECT_EQ(model.input().preferredChannel, SalesChannel::localDirect);
}

// First display: a cost of 52 at a 60% margin gives 52 / 0.4 = 130, and 130 − 52 = 78 profit. At
// 45%, 52 / 0.55 rounds to 94.55, the same as the wholesale figure. A target of 100 is capped at
// 95%, giving 52 / 0.05 = 1,040 and the Review badge.
TEST(PricingProfitModelTest, FirstDisplayAndBadge) {
    struct Case {
        const char* name;
        void (*change)(PricingProfitModel&);
        std::vector<std::string> shown;
        const char* badge;
    } cases[] = {
        {"first display",
         [](PricingProfitModel&) {},
         {"$52.00", "$130.00", "$94.55", "$78.00", "60%"},
         "On Target"},
        {"target 45: wholesale at retail",
         [](PricingProfitModel& m) { m.targetMargin = 45; },
         {"$52.00", "$94.55", "$94.55", "$42.55", "45%"},
         "On Target"},
        {"target 100 priced at 95",
         [](PricingProfitModel& m) { m.targetMargin = 100; },
         {"$52.00", "$1,040.00", "$94.55", "$988.00", "95%"},
         "Review"},
        {"no costs",
         [](PricingProfitModel& m) {
             // With all costs at zero, every figure is zero and the badge reads Review, not On
             // Target.
             m.blankCost = 0;
             m.materialCost = 0;
             m.laborMinutes = 0;
         },
         {"$0.00", "$0.00", "$0.00", "$0.00", "0%"},
         "Review"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PricingProfitModel model;
        c.change(model);
        EXPECT_EQ(values(model.pricingRows()), c.shown);
        EXPECT_EQ(model.badgeText(), c.badge);
    }
}

// The badge counts the topics with the plural form even for an empty list.
TEST(HelpTrainingModelTest, Topics) {
    const QStringList topics = defaultTutorials();
    EXPECT_EQ(guidesBadgeText(topics), "16 guides");
    EXPECT_EQ(topics.first(), "Getting started with Tallowmere");
    EXPECT_EQ(topics.last(), "Growing toward $15,000 per month");
    EXPECT_EQ(guidesBadgeText({}), "0 guides");
}

} // namespace
