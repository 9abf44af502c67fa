/*
 * Decides whether a store holds anything the owner entered. A record of any type outside the
 * seeded template library counts at once. Otherwise each stored category, master and sample
 * template is matched by name or template id to what the seeder would write, and compared field by
 * field, leaving out ids, date fields and, for templates, the ids inside their content document.
 * The seeder's records are generated only for types that have stored records, and the masters are
 * generated once for both the master check and the sample check.
 */
#include "services/OwnersEntries.h"

#include "models/TallowmereSchema.h"
#include "services/library/TemplateLibrarySeeder.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <type_traits>

namespace tallowmere {

namespace {

template <class R>
constexpr bool seededRecord = std::is_same_v<R, TemplateCategoryRecord> ||
                              std::is_same_v<R, TemplateMasterRecord> || std::is_same_v<R, CraftTemplate>;

// The fold stops at the first non-seeded type, in schema order, that has a stored record; a store
// holding only library records gives false here.
template <class... R> bool holdsOtherRecords(const ModelContext& context, RecordTypeList<R...>) {
    return ((!seededRecord<R> && context.count<R>() != 0) || ...);
}

// Equal in every stored field but the id, the moments and `leftOut`.
template <class R>
bool sameApartFromIdAndMoments(const R& stored, const R& written, QLatin1String leftOut = {}) {
    const auto& fields = R::declaration().fields();
    return std::all_of(fields.begin(), fields.end(), [&](const auto& field) {
        // Every date-kind field is skipped, so a changed made, changed or last-viewed moment never
        // counts as an owner's edit.
        return field->name() == QLatin1String("id") || field->name() == leftOut ||
               field->kind() == FieldKind::date || field->sameValue(stored, written);
    });
}

// A content document without the ids of its entries, which are new at every writing.
QJsonValue withoutEntryIds(const QJsonValue& value) {
    if (value.isArray()) {
        QJsonArray entries;
        for (const QJsonValue& entry : value.toArray())
            entries.append(withoutEntryIds(entry));
        return entries;
    }
    if (value.isObject()) {
        QJsonObject members;
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (member.key() != QLatin1String("id"))
                members.insert(member.key(), withoutEntryIds(member.value()));
        }
        return members;
    }
    return value;
}

bool sameTemplate(const CraftTemplate& stored, const CraftTemplate& written) {
    const auto content = [](const CraftTemplate& craftTemplate) {
        // Content that does not parse as JSON reads as an empty object, so two unreadable contents
        // compare equal.
        return withoutEntryIds(QJsonDocument::fromJson(craftTemplate.contentData).object());
    };
    return sameApartFromIdAndMoments(stored, written, QLatin1String("contentData")) &&
           content(stored) == content(written);
}

// Whether every stored record of the type is one the seeder writes, found by `key`, as it writes it.
// `written` is made only when there is a record to compare.
template <class R, class Written, class Key, class Same>
bool allAsSeeded(const ModelContext& context, Written written, Key key, Same same) {
    // An empty table needs no comparison, which spares running the seeder for it.
    const std::vector<R*> stored = context.fetch<R>();
    if (stored.empty())
        return true;
    const std::vector<R> records = written();
    QHash<QString, const R*> byKey;
    // When two seeded records share a key, the later one is kept, because QHash::insert replaces
    // the earlier entry.
    for (const R& record : records)
        byKey.insert(key(record), &record);
    return std::all_of(stored.begin(), stored.end(), [&](const R* record) {
        // A stored record whose key the seeder never writes finds null here and makes the whole
        // check false.
        const R* seeded = byKey.value(key(*record));
        return seeded != nullptr && same(*record, *seeded);
    });
}

bool libraryAsSeeded(const ModelContext& context) {
    std::vector<TemplateMasterRecord> masters; // made once, when first needed
    const auto seededMasters = [&] {
        if (masters.empty())
            masters = TemplateLibrarySeeder::generateMasterRecords();
        return masters;
    };
    const auto seededSamples = [&] {
        seededMasters();
        // The samples are built from pointers into `masters`, so it must be filled before they are
        // made and not reallocated while they are.
        std::vector<TemplateMasterRecord*> listed;
        for (TemplateMasterRecord& master : masters)
            listed.push_back(&master);
        return TemplateLibrarySeeder::generateSampleDetailedTemplates(listed);
    };
    const auto name = [](const TemplateCategoryRecord& record) { return record.name; };
    const auto templateId = [](const auto& record) { return record.templateId; };
    const auto sameRecord = [](const auto& stored, const auto& seeded) {
        return sameApartFromIdAndMoments(stored, seeded);
    };
    return allAsSeeded<TemplateCategoryRecord>(context, &TemplateLibrarySeeder::generateCategoryRecords, name,
                                               sameRecord) &&
           allAsSeeded<TemplateMasterRecord>(context, seededMasters, templateId, sameRecord) &&
           allAsSeeded<CraftTemplate>(context, seededSamples, templateId, &sameTemplate);
}

} // namespace

bool OwnersEntries::anyIn(const ModelContext& context) {
    return holdsOtherRecords(context, TallowmereSchema()) || !libraryAsSeeded(context);
}

} // namespace tallowmere
