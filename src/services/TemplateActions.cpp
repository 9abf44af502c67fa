/*
 * Applies the screens' changes to design templates through the model context: the favourite and
 * archive toggles, the editor's save, the designer's save and removal. The toggles and the
 * editor's save call save right after the change; saveDesign and remove change only the context.
 * Messages quote the template's name through titleInMessage.
 */
#include "services/TemplateActions.h"

#include "core/SingleLineText.h"
#include "store/ModelContext.h"

namespace tallowmere {

const QString TemplateActions::designNotStoredMessage = QStringLiteral("the design could not be stored.");

void TemplateActions::toggleFavorite(ModelContext& context, DesignTemplate& designTemplate,
                                     const Clock& clock) {
    // The flag and updatedAt change in one modify, so they land together.
    context.modify(&designTemplate, [&](DesignTemplate& changed) {
        changed.isFavorite = !changed.isFavorite;
        changed.updatedAt = clock();
    });
    // The save result is not checked here.
    context.save();
}

QString TemplateActions::toggleArchive(ModelContext& context, DesignTemplate& designTemplate,
                                       const Clock& clock) {
    context.modify(&designTemplate, [&](DesignTemplate& changed) {
        changed.isArchived = !changed.isArchived;
        changed.updatedAt = clock();
    });
    context.save();
    // The message is built after the modify, so it describes the new state: a template just
    // archived gives "Archived <name>.".
    return (designTemplate.isArchived ? QStringLiteral("Archived ") : QStringLiteral("Restored ")) +
           titleInMessage(designTemplate.name) + u'.';
}

SaveOutcome<DesignTemplate> TemplateActions::save(ModelContext& context, DesignTemplate* edited,
                                                  const DesignTemplateForm& form, const Clock& clock) {
    // A refusal returns before the clock is read or anything is stored.
    if (const std::optional<QString> refusal = form.refusal()) {
        return {nullptr, *refusal};
    }
    // One clock reading serves both the edit and the insert paths.
    const QDateTime now = clock();
    DesignTemplate* saved = edited;
    if (edited) {
        context.modify(edited, [&](DesignTemplate& designTemplate) { form.applyTo(designTemplate, now); });
    } else {
        saved = context.insert(form.newTemplate(now));
    }
    context.save();
    return {saved, {}};
}

SaveOutcome<DesignTemplate> TemplateActions::saveDesign(ModelContext& context, const TemplateDesign& design,
                                                        const Clock& clock) {
    const QDateTime now = clock();
    const QString name = singleLineText(design.name);
    // The name passes through singleLineText. A blank or whitespace-only name becomes "Untitled
    // Design", but a name with surrounding spaces is kept untrimmed.
    DesignTemplate record(QUuid::createUuid(),
                          name.trimmed().isEmpty() ? QStringLiteral("Untitled Design") : name,
                          TemplateCategory::custom, {QStringLiteral("designer"), QStringLiteral("phase-3")},
                          false, false, design.width, design.height, design.unit, design.elements, now, now);
    // The record's stored design data is decoded and compared with the given elements, so elements
    // that would not read back unchanged are refused before anything is inserted.
    if (decodeDesignElements(record.designData) != design.elements) {
        return {nullptr, designNotStoredMessage};
    }
    return {context.insert(std::move(record)), {}};
}

QString TemplateActions::remove(ModelContext& context, DesignTemplate& designTemplate) {
    // The message is built before removal, while the name can still be read.
    const QString message = QStringLiteral("Deleted ") + titleInMessage(designTemplate.name) + u'.';
    context.remove(&designTemplate);
    return message;
}

} // namespace tallowmere
