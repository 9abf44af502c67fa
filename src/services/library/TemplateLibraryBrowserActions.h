#pragma once

#include "core/Calendar.h"
#include "core/Decimal.h"

#include <QString>

namespace tallowmere {

class CraftTemplate;
class ModelContext;
class TemplateMasterRecord;
struct DetailedCraftTemplateContent;

// The changes the template library screen makes. Each inserts into or changes the context without
// saving (the autosave writes it; a failed save is told by the app-wide banner) and returns the line
// the screen shows.
struct TemplateLibraryBrowserActions {
    // Inserts whatever the library lacks (categories, masters, the sample detailed templates):
    // "Template library seed records are ready.", also when nothing was missing.
    static QString seedLibrary(ModelContext& context);

    // Flips the master's favourite flag and stamps updatedAt.
    static void toggleFavorite(ModelContext& context, TemplateMasterRecord& master, const Clock& clock);
    // Stamps the master's lastViewedAt; nothing else changes.
    static void markViewed(ModelContext& context, TemplateMasterRecord& master, const Clock& clock);

    // Inserts the library's detailed template of the master: "Created detailed template for <id>.", or
    // "Detailed template already exists for <id>." when the master has one (or its id is taken).
    static QString createDetailedTemplate(ModelContext& context, const TemplateMasterRecord& master);

    // Compares each master with the next in template-number order and inserts a flag for each close
    // pair not flagged before in that order, at most 25 per run.
    static QString runDuplicateReview(ModelContext& context, const Clock& clock);

    // Reprices the template for the material cost: its content's pricing through the template pricing
    // service, then its material cost and gross profit. Content that does not read is refused with its
    // message, and a cost the figures cannot hold with "Enter a valid material cost."; either way
    // nothing changes.
    struct PricingOutcome {
        bool recalculated = false;
        QString message;
    };
    static PricingOutcome recalculatePricing(ModelContext& context, CraftTemplate& craftTemplate,
                                             const Decimal& materialCost, const Clock& clock);

    // Inserts a new idea holding the template's editable design prompt: "Saved editable design prompt
    // to Ideas.".
    static QString sendDesignPromptToIdeas(ModelContext& context, const CraftTemplate& craftTemplate,
                                           const Clock& clock);
    // The idea's prompt: the design brief of the content, line by line.
    static QString designPromptText(const QString& title, const DetailedCraftTemplateContent& content);
};

} // namespace tallowmere
