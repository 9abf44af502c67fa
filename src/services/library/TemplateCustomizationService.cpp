/*
 * Builds a user-owned draft copy of a detailed template. It keeps the source's fields and content
 * under a fresh UUID and a templateId stamped with the current second.
 */
#include "services/library/TemplateCustomizationService.h"

#include <QUuid>

namespace tallowmere {

CraftTemplate TemplateCustomizationService::makeUserCopy(const CraftTemplate& source,
                                                         const QString& titleSuffix, const Clock& clock) {
    // Whole seconds, the fraction dropped toward zero.
    const qint64 seconds = clock().toMSecsSinceEpoch() / 1000;
    // The version is one above the source's and the owner is "user". The clock is called again for
    // the two timestamps, so they can differ from the second in the templateId.
    return CraftTemplate(
        QUuid::createUuid(), source.templateId + QStringLiteral("-USER-") + QString::number(seconds),
        source.templateNumber, source.masterTemplateId, source.title + u' ' + titleSuffix, source.category(),
        source.subcategory, source.projectType, source.primaryOccasion, source.skillLevel(),
        source.estimatedCompletionMinutes, source.estimatedMaterialCost, source.suggestedRetailPrice,
        source.commercialPotential(), CraftTemplateStatus::draft, false, true, false, source.content(),
        clock(), clock(), QStringLiteral("user"), source.version + 1, QStringLiteral("customization"),
        std::nullopt);
}

} // namespace tallowmere
