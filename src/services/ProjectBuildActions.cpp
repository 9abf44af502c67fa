/*
 * Builds a design template from a paste build, with a fixed category, tags and inch unit. The
 * context inserts it only after its stored design data reads back to the build's elements.
 */
#include "services/ProjectBuildActions.h"

#include "store/ModelContext.h"

#include <QUuid>

namespace tallowmere {

SaveOutcome<DesignTemplate> ProjectBuildActions::saveAsTemplate(ModelContext& context,
                                                                const PastePromptBuildResult& build,
                                                                const Clock& clock) {
    // Two clock calls, so the created and updated times can differ by however far the clock moved
    // between them.
    const QDateTime created = clock();
    const QDateTime updated = clock();
    DesignTemplate record(QUuid::createUuid(), build.title, TemplateCategory::businessWindowSigns,
                          {QStringLiteral("paste-build"), QStringLiteral("cricut"), QStringLiteral("svg")},
                          true, false, build.finishedWidthInches, build.finishedHeightInches,
                          MeasurementUnit::inches, build.designElements, created, updated);
    // A mismatch returns no record and inserts nothing.
    if (decodeDesignElements(record.designData) != build.designElements) {
        return {nullptr, QStringLiteral("the design could not be stored.")};
    }
    return {context.insert(std::move(record)), {}};
}

} // namespace tallowmere
