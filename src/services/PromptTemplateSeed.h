#pragma once

#include "models/AIProjectModels.h"
#include "models/AIPromptInputs.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tallowmere {

// A built-in prompt template that ships with the program; saving it makes an AIPromptTemplate.
struct PromptTemplateSeed {
    QString name; // also its identity: the starters' names are distinct
    AIPromptTemplateCategory category = AIPromptTemplateCategory::custom;
    QString purpose;
    QString baseInstructions;
    QString outputRequirements;
    QStringList requiredInputs;
    QStringList optionalInputs;
    AIPromptMode mode = AIPromptMode::cricutProjectPlan;
    bool isFavorite = false;

    // The text copied for the starter: its name, purpose, inputs, instructions and output requirements
    // under their headings.
    QString promptText() const;

    // The five starters, in the order the library shows them.
    static const std::vector<PromptTemplateSeed>& starters();
};

// The text copied for a saved template, laid out as a starter's: its input lists as read back (trimmed,
// empty items dropped).
QString promptTemplateText(const AIPromptTemplate& promptTemplate);

} // namespace tallowmere
