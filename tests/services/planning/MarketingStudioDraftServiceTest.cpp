/*
 * Checks the fixed sentence templates of MarketingStudioDraftService::draft. The product and
 * category texts are spliced in as given, with no trimming, and are lower-cased inside sentences.
 * The sales channel only supplies the last keyword.
 */
#include "services/planning/MarketingStudioDraftService.h"

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

// The title is the category text, a space and the product. The description lower-cases both, so
// "personalized" appears twice when the product already starts with it.
TEST(MarketingStudioDraftServiceTest, FillsTheSentences) {
    struct Case {
        const char* product;
        MarketingAssetDraft expected;
    } cases[] = {
        {"Personalized Closing Gift",
         {"Realtor Closing Gifts Personalized Closing Gift",
          "A personalized personalized closing gift designed for realtor closing gifts customers, priced and "
          "prepared through Tallowmere.",
          {"Realtor Closing Gifts", "Personalized Closing Gift", "personalized gift", "custom craft",
           "Realtors"},
          "New in the studio: Personalized Closing Gift for realtor closing gifts. Built for clean "
          "personalization, clear pricing, and a polished customer experience.",
          "Hi, I create production-ready personalized personalized closing gift projects for realtor closing "
          "gifts. I can prepare a quote, proof, and timeline for your next order.",
          "It may be time to reorder or refresh your personalized closing gift. Reply with quantity, "
          "deadline, "
          "and any personalization changes."}},
        {"",
         {"Realtor Closing Gifts ",
          "A personalized  designed for realtor closing gifts customers, priced and prepared through "
          "Tallowmere.",
          {"Realtor Closing Gifts", "", "personalized gift", "custom craft", "Realtors"},
          "New in the studio:  for realtor closing gifts. Built for clean personalization, clear pricing, "
          "and a "
          "polished customer experience.",
          "Hi, I create production-ready personalized  projects for realtor closing gifts. I can prepare a "
          "quote, proof, and timeline for your next order.",
          "It may be time to reorder or refresh your . Reply with quantity, deadline, and any "
          "personalization "
          "changes."}},
    };
    // An empty product is not rejected; it leaves double spaces in the sentences and an empty
    // keyword in second place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        const MarketingAssetDraft draft = MarketingStudioDraftService::draft(
            QString::fromUtf8(c.product), CommercialBusinessCategory::realtorGifts, SalesChannel::realtors);
        EXPECT_EQ(draft.title, c.expected.title);
        EXPECT_EQ(draft.description, c.expected.description);
        EXPECT_EQ(draft.keywords, c.expected.keywords);
        EXPECT_EQ(draft.socialCaption, c.expected.socialCaption);
        EXPECT_EQ(draft.outreachMessage, c.expected.outreachMessage);
        EXPECT_EQ(draft.reorderReminder, c.expected.reorderReminder);
    }
}

TEST(MarketingStudioDraftServiceTest, KeepsSpacesAndChannelIsTheLastKeywordOnly) {
    const auto spaced = MarketingStudioDraftService::draft(
        QStringLiteral(" Mug "), CommercialBusinessCategory::homeOrganization, SalesChannel::craftFairs);
    // " Mug " keeps both of its spaces, so the title has two spaces after the category and ends in
    // a space.
    EXPECT_EQ(spaced.title, "Home Organization  Mug ");
    EXPECT_EQ(spaced.keywords.last(), "Craft Fairs");
    const auto etsy = MarketingStudioDraftService::draft(
        QStringLiteral(" Mug "), CommercialBusinessCategory::homeOrganization, SalesChannel::etsy);
    EXPECT_EQ(etsy.keywords.last(), "Etsy");
    // Changing only the channel from Craft Fairs to Etsy changes the last keyword and leaves the
    // first four keywords, the caption and the reminder equal.
    EXPECT_EQ(etsy.keywords.mid(0, 4), spaced.keywords.mid(0, 4));
    EXPECT_EQ(etsy.socialCaption, spaced.socialCaption);
    EXPECT_EQ(etsy.reorderReminder, spaced.reorderReminder);
}

} // namespace
