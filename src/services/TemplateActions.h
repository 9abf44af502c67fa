#pragma once

#include "core/Calendar.h"
#include "core/Decimal.h"
#include "models/DesignTemplate.h"
#include "services/DesignTemplateForm.h"
#include "services/SaveOutcome.h"

#include <QString>

#include <vector>

namespace tallowmere {

class ModelContext;

// The designer's work as Save Template stores it.
struct TemplateDesign {
    QString name;
    Decimal width;
    Decimal height;
    MeasurementUnit unit = MeasurementUnit::inches;
    std::vector<DesignElementDTO> elements;
};

// Every change the screens make to design templates. Those that stamp a moment take the clock. The
// toggles and the editor's save save at once (a failed save keeps the change for the next save, and
// the store tells the owner); the others are saved by the store's next autosave.
struct TemplateActions {
    static const QString designNotStoredMessage;

    // Marks a template a favourite, or no longer one; its updatedAt becomes now.
    static void toggleFavorite(ModelContext& context, DesignTemplate& designTemplate, const Clock& clock);
    // Archives a template, or restores an archived one; its updatedAt becomes now. Returns "Archived
    // <name>." or "Restored <name>.".
    static QString toggleArchive(ModelContext& context, DesignTemplate& designTemplate, const Clock& clock);

    // The template editor's save: the form's refusal, or the form written into `edited`, or into a new
    // template when `edited` is none.
    static SaveOutcome<DesignTemplate> save(ModelContext& context, DesignTemplate* edited,
                                            const DesignTemplateForm& form, const Clock& clock);

    // The designer's Save Template: a new template with the name as typed (or "Untitled Design" when
    // blank), category Custom, tags "designer" and "phase-3", the size as typed and every element,
    // hidden ones too, created now. Refused, with nothing stored, when the elements would not read back
    // from the stored data as they are.
    static SaveOutcome<DesignTemplate> saveDesign(ModelContext& context, const TemplateDesign& design,
                                                  const Clock& clock);

    // Removes the template. Returns "Deleted <name>.".
    static QString remove(ModelContext& context, DesignTemplate& designTemplate);
};

} // namespace tallowmere
