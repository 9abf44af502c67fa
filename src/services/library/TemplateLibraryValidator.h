#pragma once

#include "models/library/CraftTemplate.h"
#include "models/library/TemplateLibraryRecords.h"

#include <QStringList>

#include <vector>

namespace tallowmere {

// What a library check found: errors make the library or template invalid, warnings do not.
struct TemplateValidationReport {
    QStringList errors;
    QStringList warnings;

    bool isValid() const { return errors.isEmpty(); }
};

// Checks the craft template library. Only reads; never fails.
struct TemplateLibraryValidator {
    // The 500 masters in any order: their count, continuous numbering, unique identifiers, the
    // number per category and the presence of every category; similarity notes are a warning.
    static TemplateValidationReport
    validateMasterList(const std::vector<const TemplateMasterRecord*>& masters);
    static TemplateValidationReport validateMasterList(const std::vector<TemplateMasterRecord*>& masters);
    static TemplateValidationReport validateMasterList(const std::vector<TemplateMasterRecord>& masters);
    // One detailed template against the content rules, each broken rule giving its message; a machine
    // setting without a scrap test is the one warning.
    static TemplateValidationReport validateDetailedTemplate(const CraftTemplate& craftTemplate);
};

} // namespace tallowmere
