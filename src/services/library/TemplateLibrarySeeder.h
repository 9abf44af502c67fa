#pragma once

#include "models/library/CraftTemplateClassification.h"
#include "models/library/TemplateLibraryRecords.h"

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

    // The 500 masters FHWL-001 to FHWL-500 in template-number order, category by category. Only
    // built: nothing is inserted or saved. Two calls differ only in ids and times.
    static std::vector<TemplateMasterRecord> generateMasterRecords();
};

} // namespace tallowmere
