/*
 * Manages prompt templates in the store. A starter is inserted only when no fetched template has
 * exactly its name. saveStarter and addStarters share one insert helper, so a starter saved either
 * way gets the same fields. Card edits go through the context's modify and change one field each.
 */
#include "services/PromptActions.h"

#include "core/MoneyText.h"
#include "models/AIProjectModels.h"
#include "services/PromptTemplateSeed.h"
#include "store/ModelContext.h"

#include <QUuid>

#include <algorithm>

namespace tallowmere {

namespace {

// Fetches the templates on every call and scans them linearly. The comparison is exact and
// case-sensitive, so "Customer proof message" does not match the starter "Customer Proof Message".
bool nameIsSaved(const ModelContext& context, const QString& name) {
    const std::vector<AIPromptTemplate*> saved = context.fetch<AIPromptTemplate>();
    return std::any_of(saved.cbegin(), saved.cend(),
                       [&](const AIPromptTemplate* promptTemplate) { return promptTemplate->name == name; });
}

// Takes the seed's favourite flag and mode. The created and modified times come from two separate
// clock calls.
void insertStarter(ModelContext& context, const PromptTemplateSeed& seed, const Clock& clock) {
    const QDateTime created = clock();
    const QDateTime modified = clock();
    context.insert(AIPromptTemplate(QUuid::createUuid(), seed.name, seed.category, seed.purpose,
                                    seed.baseInstructions, seed.outputRequirements, seed.requiredInputs,
                                    seed.optionalInputs, seed.mode, seed.isFavorite, false, created,
                                    modified));
}

} // namespace

QString PromptActions::saveStarter(ModelContext& context, const PromptTemplateSeed& seed,
                                   const Clock& clock) {
    if (nameIsSaved(context, seed.name)) {
        return QStringLiteral("Template already saved.");
    }
    insertStarter(context, seed, clock);
    return QStringLiteral("Saved ") + seed.name + u'.';
}

// Counts only the starters actually inserted. For example, with two of the five already saved, it
// reports "Added 3 starter templates.".
QString PromptActions::addStarters(ModelContext& context, const Clock& clock) {
    int added = 0;
    for (const PromptTemplateSeed& seed : PromptTemplateSeed::starters()) {
        if (!nameIsSaved(context, seed.name)) {
            insertStarter(context, seed, clock);
            ++added;
        }
    }
    // When nothing was added, the already-saved message is returned instead of "Added 0".
    return added > 0 ? QStringLiteral("Added %1 starter templates.").arg(plainNumberText(added))
                     : QStringLiteral("Starter templates are already saved.");
}

// Changes only the chosen text field and touches no date.
void PromptActions::setText(ModelContext& context, AIPromptTemplate& promptTemplate, PromptTemplateText field,
                            const QString& text) {
    context.modify(&promptTemplate, [&](AIPromptTemplate& changed) {
        // A value outside the three cases changes nothing.
        switch (field) {
        case PromptTemplateText::name:
            changed.name = text;
            break;
        case PromptTemplateText::purpose:
            changed.purpose = text;
            break;
        case PromptTemplateText::instructions:
            changed.baseInstructions = text;
            break;
        }
    });
}

void PromptActions::setFavorite(ModelContext& context, AIPromptTemplate& promptTemplate, bool favorite) {
    context.modify(&promptTemplate, [&](AIPromptTemplate& changed) { changed.isFavorite = favorite; });
}

void PromptActions::setArchived(ModelContext& context, AIPromptTemplate& promptTemplate, bool archived) {
    context.modify(&promptTemplate, [&](AIPromptTemplate& changed) { changed.isArchived = archived; });
}

} // namespace tallowmere
