/*
 * Generates the library's masters from each category's word plan. Categories run in their
 * enumeration order, and each takes a consecutive block of template numbers, so numbering
 * continues across categories.
 */
#include "services/library/TemplateLibrarySeeder.h"

namespace tallowmere {

namespace {

// Wraps around the list by position modulo its size, which needs a non-empty list, as the plan's
// lists are.
const QString& pick(const QStringList& list, qint64 position) {
    return list.at(position % list.size());
}

} // namespace

std::vector<TemplateMasterRecord> TemplateLibrarySeeder::generateMasterRecords() {
    std::vector<TemplateMasterRecord> masters;
    masters.reserve(500);
    qint64 number = 1;
    for (CraftTemplateCategory category : allCases<CraftTemplateCategory>()) {
        const TemplateCategorySeedPlan& p = plan(category);
        const qint64 count = requiredTemplateCount(category);
        for (qint64 i = 0; i < count; ++i) {
            const QString& subcategory = pick(p.subcategories, i);
            // Dividing the index by 2, 3, 5, 7 and 11 makes each word change at its own pace, so
            // neighbouring masters differ in only some words. Example: at i = 6 the style is word
            // 3, the method word 2, the material word 1, and the customer and occasion word 0,
            // each taken modulo its list size.
            const QString& style = pick(p.styles, i / 2);
            const QString& form = pick(p.forms, i);
            const QString& method = pick(p.methods, i / 3);
            const QString& material = pick(p.materials, i / 5);
            const QString& customer = pick(p.customers, i / 7);
            const QString& occasion = pick(p.occasions, i / 11);

            const qint64 templateNumber = number + i;
            QString title = style + u' ' + subcategory + u' ' + form;
            QString description =
                QStringLiteral("A %1 %2 made with %3 for %4, built for %5 personalization and "
                               "small-batch selling.")
                    .arg(style.toLower(), form.toLower(), material.toLower(), customer.toLower(),
                         occasion.toLower());
            // Every 37th master of a category gets a review note, starting with its first (i = 0,
            // 37, 74 …).
            QString note = i % 37 == 0
                               ? QStringLiteral("Review against nearby %1 concepts for wording-only overlap.")
                                     .arg(subcategory.toLower())
                               : QString();
            // Ids come from createUuid and times from the current UTC clock at construction; these
            // are the only values that differ between runs.
            masters.emplace_back(QUuid::createUuid(), templateNumber,
                                 QStringLiteral("FHWL-") + threeDigitNumber(templateNumber), std::move(title),
                                 category, subcategory, std::move(description), method, material, customer,
                                 std::move(note), CraftTemplateStatus::approved, false, std::nullopt,
                                 QDateTime::currentDateTimeUtc(), QDateTime::currentDateTimeUtc(),
                                 QStringLiteral("system"), 1, QStringLiteral("seed"),
                                 QDateTime::currentDateTimeUtc());
        }
        // The next category's numbers start right after this one's.
        number += count;
    }
    return masters;
}

} // namespace tallowmere
