/*
 * List-entry records for a template's quality content: a checklist item with required and
 * completed flags, and a known problem with its cause, correction and prevention. Each takes a
 * fresh id from newEntryId unless one is given. Each returns from jsonFields a tuple of every
 * member keyed by its own name.
 */
#pragma once

#include "core/JsonFields.h"
#include "models/library/TemplateContentEnums.h"

// Content of a detailed template: the checks a finished item passes and the known problems.
// (Safety flags are an enumeration, TemplateSafetyFlag.)

namespace tallowmere {

struct TemplateQualityChecklistItem {
    QString id = newEntryId();
    QString title;
    QString details;
    // Both flags start false and are independent; nothing here ties completion to being required.
    bool isRequired = false;
    bool isCompleted = false;

    static const auto& jsonFields() {
        using T = TemplateQualityChecklistItem;
        static const auto fields = std::tuple(
            jsonField("id", &T::id), jsonField("title", &T::title), jsonField("details", &T::details),
            jsonField("isRequired", &T::isRequired), jsonField("isCompleted", &T::isCompleted));
        return fields;
    }
};

struct TemplateTroubleshootingRecord {
    QString id = newEntryId();
    QString problem;
    QString likelyCause;
    QString correction;
    QString prevention;

    static const auto& jsonFields() {
        using T = TemplateTroubleshootingRecord;
        static const auto fields =
            std::tuple(jsonField("id", &T::id), jsonField("problem", &T::problem),
                       jsonField("likelyCause", &T::likelyCause), jsonField("correction", &T::correction),
                       jsonField("prevention", &T::prevention));
        return fields;
    }
};

} // namespace tallowmere
