/*
 * Carries out two library changes on a ModelContext. generateNextBatch finds the next batch
 * without a completed job, builds that job from the masters and inserts it. customize makes a user
 * copy of a template and changes its templateId until no stored template holds it, then inserts
 * it. Both report the outcome in the returned message.
 */
#include "services/library/TemplateLibraryActions.h"

#include "core/MoneyText.h"
#include "models/library/CraftTemplate.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "services/library/TemplateBatchGenerationService.h"
#include "services/library/TemplateCustomizationService.h"
#include "services/library/TemplateLibraryOrderings.h"
#include "store/ModelContext.h"

#include <QSet>

namespace tallowmere {

namespace {

// The id itself when it is free, else the first free of "<id>-2", "<id>-3", ….
QString freeTemplateId(const QString& templateId, const std::vector<CraftTemplate*>& templates) {
    // Covers every stored template, user copies included.
    QSet<QString> taken;
    for (const CraftTemplate* existing : templates)
        taken.insert(existing->templateId);
    QString candidate = templateId;
    // The suffix always goes on the base id and is never stacked. If "T-USER-100" and
    // "T-USER-100-2" are both taken, the result is "T-USER-100-3".
    for (int suffix = 2; taken.contains(candidate); ++suffix)
        candidate = templateId + u'-' + QString::number(suffix);
    return candidate;
}

} // namespace

TemplateLibraryActions::BatchRecorded TemplateLibraryActions::generateNextBatch(ModelContext& context,
                                                                                const Clock& clock) {
    const QString unavailable = QStringLiteral("No generation batch is available.");
    // Only completed jobs count; jobs in other statuses leave their batch open.
    const std::optional<qint64> next =
        TemplateBatchGenerationService::nextBatchNumber(context.fetch<TemplateGenerationJob>());
    if (!next)
        return {nullptr, unavailable};
    std::optional<TemplateGenerationJob> job = TemplateBatchGenerationService::makeCompletedBatchJob(
        *next, TemplateLibraryOrderings::inMasterOrder(context.fetch<TemplateMasterRecord>()), clock);
    if (!job)
        return {nullptr, unavailable};
    // The message is built from the stored record that insert returns, not from the moved-from
    // job.
    TemplateGenerationJob* recorded = context.insert(std::move(*job));
    return {recorded,
            QStringLiteral("Batch %1 recorded: templates %2-%3.")
                .arg(plainNumberText(recorded->batchNumber), plainNumberText(recorded->startTemplateNumber),
                     plainNumberText(recorded->endTemplateNumber))};
}

TemplateLibraryActions::CopyMade
TemplateLibraryActions::customize(ModelContext& context, const CraftTemplate& source, const Clock& clock) {
    // The check comes before the copy is made, so unreadable content inserts nothing.
    if (!source.contentIsReadable())
        return {nullptr, QStringLiteral("Template content could not be read; nothing was changed.")};
    CraftTemplate copy =
        TemplateCustomizationService::makeUserCopy(source, QStringLiteral("Customized"), clock);
    // The check runs against stored templates before the insert, so the new copy is compared only
    // with earlier records.
    copy.templateId = freeTemplateId(copy.templateId, context.fetch<CraftTemplate>());
    CraftTemplate* stored = context.insert(std::move(copy));
    return {stored, QStringLiteral("Created user-owned copy %1.").arg(stored->templateId)};
}

} // namespace tallowmere
