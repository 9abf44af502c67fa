/*
 * For each master id, picks the master template with the highest version. shownTemplates does this
 * for all ids in one pass; shownTemplate scans for one master. Both skip templates not flagged
 * isMasterTemplate.
 */
#include "services/library/MasterTemplateLookup.h"

namespace tallowmere {

QHash<QString, CraftTemplate*>
MasterTemplateLookup::shownTemplates(const std::vector<CraftTemplate*>& templates) {
    QHash<QString, CraftTemplate*> shown;
    for (CraftTemplate* candidate : templates) {
        if (!candidate->isMasterTemplate)
            continue;
        auto found = shown.find(candidate->masterTemplateId);
        // Only a strictly higher version replaces the one already held, so on a tie the earlier
        // template in the list stays.
        if (found == shown.end())
            shown.insert(candidate->masterTemplateId, candidate);
        else if (candidate->version > found.value()->version)
            found.value() = candidate;
    }
    return shown;
}

CraftTemplate* MasterTemplateLookup::shownTemplate(const TemplateMasterRecord& master,
                                                   const std::vector<CraftTemplate*>& templates) {
    CraftTemplate* shown = nullptr;
    // Uses the same tie rule as shownTemplates. The result is nullptr when no master template
    // carries the master's templateId.
    for (CraftTemplate* candidate : templates)
        if (candidate->isMasterTemplate && candidate->masterTemplateId == master.templateId &&
            (!shown || candidate->version > shown->version))
            shown = candidate;
    return shown;
}

} // namespace tallowmere
