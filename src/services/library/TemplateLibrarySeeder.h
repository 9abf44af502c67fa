#pragma once

#include "models/library/CraftTemplate.h"
#include "models/library/CraftTemplateClassification.h"
#include "models/library/TemplateLibraryRecords.h"
#include "store/ModelContext.h"

#include <QStringList>

#include <vector>

namespace tallowmere {

// The word lists one category's masters are generated from. Every list holds at least one word.
struct TemplateCategorySeedPlan {
    QStringList subcategories;
    QStringList forms;
    QStringList methods;
    QStringList materials;
    QStringList customers;
    QStringList occasions;
    QStringList styles;
};

// Builds the craft template library from the tables compiled into the program.
struct TemplateLibrarySeeder {
    static const TemplateCategorySeedPlan& plan(CraftTemplateCategory category);

    // The ten category records in category order. Only built, as the masters below.
    static std::vector<TemplateCategoryRecord> generateCategoryRecords();
    // The 500 masters FHWL-001 to FHWL-500 in template-number order, category by category. Only
    // built: nothing is inserted or saved. Two calls differ only in ids and times.
    static std::vector<TemplateMasterRecord> generateMasterRecords();

    // Inserts into the context, as one unit of work, each group the given lists show missing: the ten
    // category records when there are none, the 500 masters when there are none, and one sample
    // detailed template per category when none of the given detailed templates is the library's own.
    // Never saves: the caller saves or leaves it to the autosave.
    static void seedIfNeeded(ModelContext& modelContext,
                             const std::vector<TemplateCategoryRecord*>& existingCategories,
                             const std::vector<TemplateMasterRecord*>& existingMasters,
                             const std::vector<CraftTemplate*>& existingDetailedTemplates);
    // One sample for each category with a master in the list, from its first master there, in
    // category order. Not inserted.
    static std::vector<CraftTemplate>
    generateSampleDetailedTemplates(const std::vector<TemplateMasterRecord*>& masters);
    static CraftTemplate generateDetailedTemplate(const TemplateMasterRecord& master);
    // The library's fully worked detailed template of a master. Not inserted.
    static CraftTemplate detailedTemplate(const TemplateMasterRecord& master);
};

} // namespace tallowmere
