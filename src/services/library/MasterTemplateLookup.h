#pragma once

#include "models/library/CraftTemplate.h"
#include "models/library/TemplateLibraryRecords.h"

#include <QHash>
#include <QString>

#include <vector>

namespace tallowmere {

// Which detailed template the library shows for a master: of the master templates (never a user-owned
// copy) whose masterTemplateId is the master's templateId, the one of the highest version; among equal
// versions the first in the order given.
struct MasterTemplateLookup {
    // Each master's shown template, by the master's templateId, from the templates in template-number order.
    static QHash<QString, CraftTemplate*> shownTemplates(const std::vector<CraftTemplate*>& templates);
    static CraftTemplate* shownTemplate(const TemplateMasterRecord& master,
                                        const std::vector<CraftTemplate*>& templates);
};

} // namespace tallowmere
