#pragma once

#include "core/Calendar.h"
#include "models/AIProjectModels.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tallowmere {

class ModelContext;

// The texts of an idea the detail editor writes.
enum class IdeaText {
    title,
    originalDescription,
    productContext,
    customerContext,
    occasion,
    tags,
    finalPrompt,
    proofWording,
    pricingNotes,
    responseWorkspace,
};

// An idea as the AI project builder fills it in; the action adds the id and the dates.
struct IdeaDraft {
    QString title;
    QString originalDescription;
    QString customerContext;
    QString productContext;
    QString occasion;
    QString dimensionsContext;
    QString materialsContext;
    QString colorContext;
    QString styleContext;
    QString budgetContext;
    QString deadlineContext;
    AIProjectStatus status = AIProjectStatus::idea;
    std::vector<AIConceptRecommendation> generatedConcepts;
    QString finalPrompt;
    QString proofWording;
    QString pricingNotes;
    QStringList tags;
};

// Every change the ideas screen, its detail editor and the AI project builder make to ideas. New and
// archived ideas are saved by the store's next autosave; a failed save keeps them in memory and the
// store tells the owner. Titles never hold a control character or line break: those become spaces.
// The editor's writes stamp no date.
struct IdeaActions {
    // A new idea titled and described by the trimmed text, status Idea, tagged "idea", created now.
    // Nothing when the text is blank.
    static AIProjectIdea* createQuickIdea(ModelContext& context, const QString& typedTitle,
                                          const Clock& clock);
    // The builder's idea, created now. Nothing is stored when its title is blank.
    static AIProjectIdea* saveDraft(ModelContext& context, const IdeaDraft& draft, const Clock& clock);
    // Sets the idea's status to Archived and its dateModified to now.
    static void archive(ModelContext& context, AIProjectIdea& idea, const Clock& clock);

    static void setText(ModelContext& context, AIProjectIdea& idea, IdeaText field, const QString& text);
    // Writes the status's text as chosen, without stamping the modification date.
    static void setStatusText(ModelContext& context, AIProjectIdea& idea, const QString& statusText);
};

} // namespace tallowmere
