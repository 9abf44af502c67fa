/*
 * Builds a marketing draft for one product by placing the product name, the category text and the
 * channel text into fixed English sentences; nothing is looked up or checked, so an empty name
 * leaves gaps in the sentences.
 */
#include "services/planning/MarketingStudioDraftService.h"

namespace tallowmere {

MarketingAssetDraft MarketingStudioDraftService::draft(const QString& productName,
                                                       CommercialBusinessCategory category,
                                                       SalesChannel channel) {
    // The lower-cased name sits mid-sentence in the description, outreach message and reminder,
    // while the title, caption and keywords keep it as typed.
    const QString product = productName.toLower();
    const QString categoryText = rawValue(category);
    const QString categoryLower = categoryText.toLower();
    MarketingAssetDraft draft;
    // For category Realtor Closing Gifts and product "Mug" the title is "Realtor Closing Gifts
    // Mug".
    draft.title = categoryText + u' ' + productName;
    draft.description = "A personalized " + product + " designed for " + categoryLower +
                        " customers, priced and prepared through Tallowmere.";
    draft.keywords = {categoryText, productName, QStringLiteral("personalized gift"),
                      QStringLiteral("custom craft"), rawValue(channel)};
    draft.socialCaption = "New in the studio: " + productName + " for " + categoryLower +
                          ". Built for clean personalization, clear pricing, and a polished customer "
                          "experience.";
    draft.outreachMessage = "Hi, I create production-ready personalized " + product + " projects for " +
                            categoryLower +
                            ". I can prepare a quote, proof, and timeline for your next order.";
    draft.reorderReminder = "It may be time to reorder or refresh your " + product +
                            ". Reply with quantity, deadline, and any personalization changes.";
    return draft;
}

} // namespace tallowmere
