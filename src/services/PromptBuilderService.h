#pragma once

#include "models/AIPromptInputs.h"

#include <QString>

namespace tallowmere {

// The structured request for an outside AI tool: eighteen numbered sections built from the owner's
// answers and options. Every empty answer becomes an instruction, so the text is complete for a bare idea.
struct PromptBuilderService {
    static QString buildPrompt(const AIProjectInput& input, AIPromptMode mode,
                               AIPromptDetailLevel detailLevel, AICreativityLevel creativity,
                               AIProductionPriority priority, AIOutputType outputType);

    // The text trimmed of white space and line breaks, or the fallback when nothing is left.
    static QString value(const QString& text, const QString& fallback);
};

} // namespace tallowmere
