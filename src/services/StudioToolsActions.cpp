/*
 * Runs the two studio maintenance actions. Each one inserts missing records through a helper and
 * then saves the model context at once, returning the save result with the status text chosen by
 * it.
 */
#include "services/StudioToolsActions.h"

#include "services/library/TemplateLibrarySeeder.h"
#include "store/ModelContext.h"

namespace tallowmere {

namespace {

StudioToolsActions::Outcome saveWithMessages(ModelContext& context, const char* success,
                                             const char* failure) {
    // The message depends only on whether the save succeeded, not on whether anything was
    // inserted.
    const bool saved = context.save();
    return {saved, QString::fromUtf8(saved ? success : failure)};
}

} // namespace

StudioToolsActions::Outcome StudioToolsActions::insertStarterData(ModelContext& context, const Clock& clock,
                                                                  const Calendar& calendar) {
    // The insert result is ignored because the message is the same either way.
    StarterData::insertIfMissing(context, clock, calendar);
    return saveWithMessages(context, "Starter data is ready.", "Starter data could not be saved.");
}

StudioToolsActions::Outcome StudioToolsActions::seedTemplateLibrary(ModelContext& context) {
    // Passes the current category, master and template records so the seeder can see which groups
    // are empty.
    TemplateLibrarySeeder::seedIfNeeded(context, context.fetch<TemplateCategoryRecord>(),
                                        context.fetch<TemplateMasterRecord>(),
                                        context.fetch<CraftTemplate>());
    return saveWithMessages(context, "Template library seed is ready.",
                            "The template library could not be saved.");
}

} // namespace tallowmere
