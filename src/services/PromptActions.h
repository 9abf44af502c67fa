#pragma once

#include "core/Calendar.h"

#include <QString>

namespace tallowmere {

class AIPromptTemplate;
class ModelContext;
struct PromptTemplateSeed;

// The texts of a saved prompt template that the owner edits on its card.
enum class PromptTemplateText { name, purpose, instructions };

// Every change the prompt library makes to prompt templates. New templates are saved by the store's
// next autosave; a failed save keeps them in memory and the store tells the owner. Edits on a card
// change only the field edited, no date.
struct PromptActions {
    // Saves the starter as a new template created now, unless a template (archived ones too) has exactly
    // its name. Returns "Saved <name>." or "Template already saved.".
    static QString saveStarter(ModelContext& context, const PromptTemplateSeed& seed, const Clock& clock);
    // Saves every starter that no template has the exact name of. Returns "Added <n> starter templates."
    // or "Starter templates are already saved.".
    static QString addStarters(ModelContext& context, const Clock& clock);

    static void setText(ModelContext& context, AIPromptTemplate& promptTemplate, PromptTemplateText field,
                        const QString& text);
    static void setFavorite(ModelContext& context, AIPromptTemplate& promptTemplate, bool favorite);
    static void setArchived(ModelContext& context, AIPromptTemplate& promptTemplate, bool archived);
};

} // namespace tallowmere
