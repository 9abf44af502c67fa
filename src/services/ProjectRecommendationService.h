#pragma once

#include "models/AIPromptInputs.h"

#include <QStringList>

#include <vector>

namespace tallowmere {

// Local aids for an unfinished project description: questions for missing answers, three concept seeds.
struct ProjectRecommendationService {
    // At most five questions, for the first missing answers among idea, product, wording, size,
    // material, colours and deadline.
    static QStringList clarifyingQuestions(const AIProjectInput& input);
    // Best, Simpler and Premium concepts for the product type, each with a new id.
    static std::vector<AIConceptRecommendation> conceptSeeds(const AIProjectInput& input);
    // The materials named in a comma-separated text; never empty.
    static QStringList materialList(const QString& text);
};

} // namespace tallowmere
