/*
 * Creates ideas in a ModelContext and edits existing ones through context.modify, which receives
 * each change as a callback. Both creators clean the title with singleLineText and trim it, and
 * return nullptr without inserting when the result is blank. archive() stamps the modification
 * date through setStatus with the clock, while setText() and setStatusText() write fields
 * directly. None of these calls context.save().
 */
#include "services/IdeaActions.h"

#include "core/SingleLineText.h"
#include "store/ModelContext.h"

#include <QUuid>

namespace tallowmere {

AIProjectIdea* IdeaActions::createQuickIdea(ModelContext& context, const QString& typedTitle,
                                            const Clock& clock) {
    // Only the title is cleaned; the description keeps typed line breaks. So "  Mug\nset " gives
    // the title "Mug set" and the description "Mug\nset".
    const QString title = singleLineText(typedTitle).trimmed();
    if (title.isEmpty()) {
        return nullptr;
    }
    // Each date comes from its own clock() call, so a clock that moves between calls makes
    // modified later than created.
    const QDateTime created = clock();
    const QDateTime modified = clock();
    return context.insert(AIProjectIdea(QUuid::createUuid(), title, typedTitle.trimmed(), {}, {}, {}, {}, {},
                                        {}, {}, {}, {}, AIProjectStatus::idea, {}, std::nullopt, {}, {}, {},
                                        {}, {QStringLiteral("idea")}, std::nullopt, created, modified));
}

AIProjectIdea* IdeaActions::saveDraft(ModelContext& context, const IdeaDraft& draft, const Clock& clock) {
    const QString title = singleLineText(draft.title).trimmed();
    if (title.isEmpty()) {
        return nullptr;
    }
    const QDateTime created = clock();
    const QDateTime modified = clock();
    // The draft's tags are stored as given; unlike createQuickIdea, no "idea" tag is added.
    return context.insert(
        AIProjectIdea(QUuid::createUuid(), title, draft.originalDescription, draft.customerContext,
                      draft.productContext, draft.occasion, draft.dimensionsContext, draft.materialsContext,
                      draft.colorContext, draft.styleContext, draft.budgetContext, draft.deadlineContext,
                      draft.status, draft.generatedConcepts, std::nullopt, draft.finalPrompt, QString(),
                      draft.proofWording, draft.pricingNotes, draft.tags, std::nullopt, created, modified));
}

void IdeaActions::archive(ModelContext& context, AIProjectIdea& idea, const Clock& clock) {
    context.modify(&idea,
                   [&](AIProjectIdea& changed) { changed.setStatus(AIProjectStatus::archived, clock()); });
}

// Only the title passes through singleLineText, and here it is not trimmed, unlike at creation.
// Tags go into tagsRawValue as typed and are not split into a list.
void IdeaActions::setText(ModelContext& context, AIProjectIdea& idea, IdeaText field, const QString& text) {
    context.modify(&idea, [&](AIProjectIdea& changed) {
        switch (field) {
        case IdeaText::title:
            changed.title = singleLineText(text);
            break;
        case IdeaText::originalDescription:
            changed.originalDescription = text;
            break;
        case IdeaText::productContext:
            changed.productContext = text;
            break;
        case IdeaText::customerContext:
            changed.customerContext = text;
            break;
        case IdeaText::occasion:
            changed.occasion = text;
            break;
        case IdeaText::tags:
            changed.tagsRawValue = text;
            break;
        case IdeaText::finalPrompt:
            changed.finalPrompt = text;
            break;
        case IdeaText::proofWording:
            changed.proofWording = text;
            break;
        case IdeaText::pricingNotes:
            changed.pricingNotes = text;
            break;
        case IdeaText::responseWorkspace:
            changed.responseWorkspace = text;
            break;
        }
    });
}

void IdeaActions::setStatusText(ModelContext& context, AIProjectIdea& idea, const QString& statusText) {
    // The text is stored as given, with no check that it names a status.
    context.modify(&idea, [&](AIProjectIdea& changed) { changed.statusRawValue = statusText; });
}

} // namespace tallowmere
