/*
 * Keeps every record of one type R in memory and mirrors it to one SQLite table. Records are built
 * in block storage owned by the table, and a list in insertion order, an id index and text indexes
 * of unique fields point into it. `insert`, `modify` and `removeRecord` check first, then update
 * the indexes, queue the row as a pending insert, update or delete and tell the owner.
 * `writeChanges` replays those queues through prepared statements, and `changesWritten` forgets
 * them. Removed records stay allocated, only flagged, until `freeRemoved` destroys them, and a
 * load runs `planLoad`, `loadPart` for each part, `finishLoad`, then `restoreRelationships`.
 */
#pragma once

#include "models/StoredFields.h"
#include "store/ChangeSet.h"
#include "store/RecordBlocks.h"
#include "store/RecordIdIndex.h"
#include "store/SqlColumns.h"
#include "store/StoreError.h"
#include "store/TableBase.h"
#include "store/TableLoad.h"
#include "store/UniqueTextIndex.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <typeindex>
#include <vector>

namespace tallowmere {

template <class R> class Table final : public TableBase {
public:
    // Only stored fields become columns and bound values, kept in declaration order. Each unique
    // attribute other than id gets a text index keyed by `uniqueKey`; a repeated id is caught
    // through `m_byId` instead.
    explicit Table(TableOwner& owner) : m_owner(owner), m_declaration(R::declaration()) {
        for (const auto& field : m_declaration.fields()) {
            if (field->isStored()) {
                m_stored.push_back(field.get());
            }
        }
        for (const auto* attribute : m_declaration.attributes()) {
            if (attribute->isUnique() && attribute->name() != QLatin1String("id")) {
                m_uniqueFields.push_back({attribute, UniqueTextIndex<R>([attribute](const R& record) {
                                              return uniqueKey(*attribute, record);
                                          })});
            }
        }
    }

    // `m_records` holds every record not yet destroyed, removed or not, so this frees them all.
    ~Table() override {
        for (R* record : m_records) {
            m_blocks.destroy(record);
        }
    }

    const QString& typeName() const override { return m_declaration.typeName(); }
    std::type_index type() const override { return typeid(R); }

    // The live records in insertion order.
    std::vector<R*> records() const {
        std::vector<R*> live;
        live.reserve(m_records.size());
        for (R* record : m_records) {
            if (!record->isRemoved()) {
                live.push_back(record);
            }
        }
        return live;
    }
    R* find(const QUuid& id) const { return m_byId.find(id); }
    Record* findRecord(const QUuid& id) const override { return find(id); }
    // Counts live records only: a removed record leaves `m_byId` at once but stays in `m_records`
    // until `freeRemoved`.
    std::size_t recordCount() const override { return m_byId.size(); }

    R* insert(std::unique_ptr<R> record) {
        RecordBookkeeping::reset(*record); // the new object may be a copy of a stored record
        // A null id gets a fresh one; a given id must not be held by any live record of this
        // table.
        if (record->id.isNull()) {
            record->id = QUuid::createUuid();
        }
        if (m_byId.find(record->id)) {
            throw DuplicateValueError(typeName(), QStringLiteral("id"),
                                      record->id.toString(QUuid::WithoutBraces));
        }
        // Every check runs before anything changes, so a throw leaves the table untouched. The
        // unique indexes are built first so that `checkUnique` sees every live record.
        checkRelated(*record, nullptr);
        buildUniqueIndexes();
        checkUnique(*record, nullptr);

        R* inserted = m_blocks.make(std::move(*record));
        record.reset();
        // Sequences start at 1 and rise by one for each insert or loaded record, so
        // `m_pendingInserts`, keyed by them, writes rows in insertion order.
        RecordBookkeeping::setSequence(*inserted, ++m_lastSequence);
        m_records.push_back(inserted);
        m_byId.insert(inserted);
        for (auto& unique : m_uniqueFields) {
            unique.index.insert(uniqueKey(*unique.field, *inserted), inserted);
        }
        m_pendingInserts.emplace(inserted->insertionSequence(), inserted);
        m_owner.noteChange(typeName(), *inserted, ChangeKind::inserted);
        for (auto* relationship : m_declaration.relationships()) {
            relationship->relinked(nullptr, *inserted, m_owner);
        }
        return inserted;
    }

    template <class Change> void modify(R& record, Change&& change) {
        checkOwned(record);
        buildUniqueIndexes();
        // A full copy of the record lets any failure, whether thrown by the change itself or by
        // the checks, put the record back exactly before the exception goes on.
        const R before = record;
        try {
            change(record);
            if (record.id != before.id) {
                throw std::logic_error("a record's id cannot change");
            }
            checkRelated(record, &before);
            checkUnique(record, &before);
        } catch (...) {
            record = before;
            throw;
        }
        // Entries move only for unique fields whose value changed: renaming "a" to "b" removes key
        // "a" and inserts key "b" for this same record.
        for (auto& unique : m_uniqueFields) {
            if (!unique.field->sameValue(before, record)) {
                unique.index.remove(uniqueKey(*unique.field, before), &record);
                unique.index.insert(uniqueKey(*unique.field, record), &record);
            }
        }
        // A change to any stored field queues a row update. A change only to fields that are not
        // stored notifies the owner without writing anything, and an unchanged record does
        // neither.
        bool storedChange = false;
        for (const auto& field : m_declaration.fields()) {
            if (field->sameValue(before, record)) {
                continue;
            }
            storedChange = storedChange || field->isStored();
            if (field->isRelationship()) {
                // Relationships are told of the old and the new value so that they can relink.
                static_cast<const RelationshipDeclaration<R>&>(*field).relinked(&before, record, m_owner);
            }
        }
        if (storedChange) {
            markUpdated(record);
        } else if (!sameDerivedLists(before, record)) {
            m_owner.noteChange(typeName(), record, ChangeKind::updated);
        }
    }

    void removeRecord(Record& base) override {
        R& record = static_cast<R&>(base);
        // Removing a record twice does nothing the second time.
        if (record.isRemoved()) {
            return;
        }
        checkOwned(record);
        // The record is only flagged here; its memory stays until `freeRemoved`.
        RecordBookkeeping::markRemoved(record);
        m_hasRemoved = true;
        m_byId.remove(&record);
        // Before the indexes are built they hold no entries, and building them later skips removed
        // records.
        if (m_uniqueIndexesBuilt) {
            for (auto& unique : m_uniqueFields) {
                unique.index.remove(uniqueKey(*unique.field, record), &record);
            }
        }
        // A record inserted and removed before any write never reaches the database, so erasing
        // its pending insert is enough. Otherwise its id is queued for a DELETE, and any pending
        // update is dropped below.
        if (m_pendingInserts.erase(record.insertionSequence()) == 0) {
            m_pendingDeletes.push_back(record.id);
        }
        m_pendingUpdates.remove(&record);
        m_owner.noteChange(typeName(), record, ChangeKind::removed);
        m_owner.noteRemovalOf(typeid(R));
        for (auto* relationship : m_declaration.relationships()) {
            relationship->removing(record, m_owner);
        }
    }

    void markUpdated(Record& base) override {
        R& record = static_cast<R&>(base);
        if (record.isRemoved()) {
            return;
        }
        // A record still waiting for its INSERT is written whole by it, so it is not also queued
        // for an UPDATE; the owner is notified either way.
        if (!m_pendingInserts.contains(record.insertionSequence())) {
            m_pendingUpdates.insert(&record);
        }
        m_owner.noteChange(typeName(), record, ChangeKind::updated);
    }

    // Only relationships whose target type had removals are visited. A record whose reference
    // `dropRemoved` cleared is queued for a row update when the link is stored; otherwise the
    // owner is only notified.
    void dropReferencesToRemoved(const std::set<std::type_index>& removedTypes) override {
        for (auto* relationship : m_declaration.relationships()) {
            if (!removedTypes.contains(relationship->targetType())) {
                continue;
            }
            for (R* record : m_records) {
                if (record->isRemoved() || !relationship->dropRemoved(*record)) {
                    continue;
                }
                if (relationship->isStored()) {
                    markUpdated(*record);
                } else {
                    m_owner.noteChange(typeName(), *record, ChangeKind::updated);
                }
            }
        }
    }

    void freeRemoved() override {
        // Skips the sweep when nothing was removed since the last one.
        if (!m_hasRemoved) {
            return;
        }
        m_hasRemoved = false;
        // `erase_if` keeps the survivors in order, so `m_records` stays in insertion order.
        std::erase_if(m_records, [this](R* record) {
            if (!record->isRemoved()) {
                return false;
            }
            m_blocks.destroy(record);
            return true;
        });
    }

    std::size_t planLoad(SQLite::Database& database, std::size_t rowsPerPart,
                         std::size_t mostParts) override {
        const std::size_t parts = m_load.plan(database, typeName(), m_stored, rowsPerPart, mostParts);
        // Reserving for the planned rows keeps both containers from growing while `finishLoad`
        // adds the loaded records.
        m_records.reserve(m_records.size() + m_load.plannedRows());
        m_byId.reserve(m_byId.size() + m_load.plannedRows());
        return parts;
    }

    void loadPart(SQLite::Database& database, std::size_t index) override {
        m_load.readPart(database, index);
    }

    void finishLoad() override {
        m_load.join(m_blocks, [this](R* record) {
            // A damaged row: the first record with an id wins.
            if (record->id.isNull() || m_byId.insert(record)) {
                return false;
            }
            // Kept records get sequences after any already held, in the order `join` offers them.
            RecordBookkeeping::setSequence(*record, ++m_lastSequence);
            m_records.push_back(record);
            return true;
        });
        // Built now, so that the first change after opening does not wait for them.
        buildUniqueIndexes();
    }

    void restoreRelationships(RelationshipUpkeep& finder) override { m_load.restoreRelationships(finder); }

    std::size_t plannedRows() const override { return m_load.plannedRows(); }

    void createOrExtend(SQLite::Database& database) override {
        const QSet<QString> columns = existingColumns(database, typeName());
        // An empty column set means the table does not exist yet. It is then created STRICT with
        // every stored column, and id as its primary key.
        if (columns.isEmpty()) {
            QStringList definitions;
            for (const auto* field : m_stored) {
                QString definition = columnDefinition(field->name(), field->kind(), field->isOptional());
                if (field->name() == QLatin1String("id")) {
                    definition += QStringLiteral(" PRIMARY KEY");
                }
                definitions << definition;
            }
            executeSql(database, QStringLiteral("CREATE TABLE %1 (%2) STRICT")
                                     .arg(quotedName(typeName()), definitions.join(QStringLiteral(", "))));
            return;
        }
        // An existing table only gains the stored columns it lacks. Columns it has that are no
        // longer declared stay as they are.
        for (const auto* field : m_stored) {
            if (!hasColumn(columns, field->name())) {
                executeSql(database,
                           QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                               .arg(quotedName(typeName()),
                                    columnDefinition(field->name(), field->kind(), field->isOptional())));
            }
        }
    }

    bool hasUnsavedChanges() const override {
        return !m_pendingInserts.empty() || !m_pendingUpdates.isEmpty() || !m_pendingDeletes.empty();
    }

    void writeChanges(SQLite::Database& database) override {
        // Deletes run first so that a record removed and then inserted again with the same id does
        // not collide with its old row on the primary key. Inserts follow in sequence order, then
        // updates. The queues are left in place, so a write that throws keeps them for another
        // attempt.
        prepareStatements(database);
        for (const QUuid& id : m_pendingDeletes) {
            // Each row resets the reused statement before binding it again.
            m_delete->reset();
            m_delete->bind(1, id);
            m_delete->run();
        }
        for (const auto& [sequence, record] : m_pendingInserts) {
            m_insert->reset();
            bindRow(*m_insert, *record);
            m_insert->run();
        }
        for (R* record : m_pendingUpdates) {
            m_update->reset();
            bindRow(*m_update, *record);
            m_update->run();
        }
    }

    // Only the queues are forgotten; the records and the prepared statements stay.
    void changesWritten() override {
        m_pendingInserts.clear();
        m_pendingUpdates.clear();
        m_pendingDeletes.clear();
    }

private:
    struct UniqueIndex {
        const AttributeDeclaration<R>* field;
        UniqueTextIndex<R> index;
    };
    // Any value that is not text maps to the empty key.
    static QString uniqueKey(const AttributeDeclaration<R>& field, const R& record) {
        const StoredValue value = field.value(record);
        const QString* text = std::get_if<QString>(&value);
        return text ? *text : QString();
    }

    // The indexes of unique fields: built at load, or before the first insert into a table not loaded.
    void buildUniqueIndexes() {
        // Built once; afterwards `insert`, `modify` and `removeRecord` keep the indexes current.
        if (m_uniqueIndexesBuilt) {
            return;
        }
        for (auto& unique : m_uniqueFields) {
            unique.index.reserve(m_byId.size());
            for (R* record : m_records) {
                if (!record->isRemoved()) {
                    unique.index.insert(uniqueKey(*unique.field, *record), record);
                }
            }
        }
        m_uniqueIndexesBuilt = true;
    }

    void checkOwned(const R& record) const {
        // A record belongs here only when it is live and the id index maps its id to this very
        // object, so a copy with the same id is refused.
        if (record.isRemoved() || find(record.id) != &record) {
            throw std::logic_error("record is not in this store");
        }
    }

    // Every record newly related must be a live record of this store. A reference the record had
    // before (`before`, none for a new record) may be to a record removed earlier in the same unit of
    // work: it becomes none when the unit ends.
    void checkRelated(const R& record, const R* before) const {
        for (auto* relationship : m_declaration.relationships()) {
            // A relationship whose value did not change is not checked again.
            if (before && relationship->sameValue(*before, record)) {
                continue;
            }
            const std::vector<Record*> earlier =
                before ? relationship->related(*before) : std::vector<Record*>();
            for (Record* target : relationship->related(record)) {
                // Targets the record already referred to before may have been removed, and they
                // are let through.
                if (std::find(earlier.begin(), earlier.end(), target) != earlier.end()) {
                    continue;
                }
                // The owner must find the very same object under the target's id, so a copy, or a
                // record of another store, is refused.
                if (!target || target->isRemoved() ||
                    m_owner.find(relationship->targetType(), target->id) != target) {
                    throw std::logic_error("related record is not in this store");
                }
            }
        }
    }

    void checkUnique(const R& record, const R* before) const {
        for (const auto& unique : m_uniqueFields) {
            if (before && unique.field->sameValue(*before, record)) {
                continue;
            }
            const QString key = uniqueKey(*unique.field, record);
            if (unique.index.holder(key, &record)) {
                throw DuplicateValueError(typeName(), unique.field->name(), key);
            }
        }
    }

    bool sameDerivedLists(const R& before, const R& record) const {
        for (const auto& field : m_declaration.fields()) {
            // True only when every field that is not stored kept its value.
            if (!field->isStored() && !field->sameValue(before, record)) {
                return false;
            }
        }
        return true;
    }

    void prepareStatements(SQLite::Database& database) {
        // The statements are prepared on the first write and reused by every later one.
        if (m_insert && m_update && m_delete) {
            return;
        }
        QStringList names;
        QStringList placeholders;
        QStringList assignments;
        for (const auto* field : m_stored) {
            names << quotedName(field->name());
            placeholders << QStringLiteral("?");
            if (field->name() != QLatin1String("id")) {
                // Each assignment uses the numbered placeholder of its field's position. With the
                // fields id, name and score this gives name=?2 and score=?3, so the one list of
                // values bound by `bindRow` serves both the INSERT and the UPDATE.
                assignments << QStringLiteral("%1=?%2").arg(quotedName(field->name())).arg(names.size());
            }
        }
        const QString table = quotedName(typeName());
        m_insert.emplace(database, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(table, names.join(u','), placeholders.join(u',')));
        // Rows are bound in field order and the id is the first field.
        m_update.emplace(
            database, QStringLiteral("UPDATE %1 SET %2 WHERE \"id\"=?1").arg(table, assignments.join(u',')));
        m_delete.emplace(database, QStringLiteral("DELETE FROM %1 WHERE \"id\"=?").arg(table));
    }

    void bindRow(PreparedStatement& statement, const R& record) const {
        int index = 1;
        for (const auto* field : m_stored) {
            // Values are bound from index 1 in the order of `m_stored`, the same order used for
            // the column names.
            statement.bind(index++, field->value(record));
        }
    }

    TableOwner& m_owner;
    const RecordDeclaration<R>& m_declaration;
    std::vector<const FieldDeclaration<R>*> m_stored;
    std::vector<UniqueIndex> m_uniqueFields;

    RecordBlocks<R> m_blocks;
    std::vector<R*> m_records; // every record not yet freed, in insertion order
    // Live records only, found by id.
    RecordIdIndex<R> m_byId;
    std::int64_t m_lastSequence = 0;
    TableLoad<R> m_load;
    // Set by any removal and cleared by `freeRemoved`.
    bool m_hasRemoved = false;
    // False until `buildUniqueIndexes` runs; until then the unique indexes are empty.
    bool m_uniqueIndexesBuilt = false;

    // Keyed by insertion sequence so that inserts are written in order, and so that removing a
    // record not yet written can erase its entry by that sequence.
    std::map<std::int64_t, R*> m_pendingInserts;
    // Records already in the table whose stored fields changed since the last write; a pending
    // insert is never added here.
    QSet<R*> m_pendingUpdates;
    // Ids of records removed since the last write that were not pending inserts.
    std::vector<QUuid> m_pendingDeletes;
    // Empty until the first `writeChanges` prepares all three statements.
    std::optional<PreparedStatement> m_insert;
    std::optional<PreparedStatement> m_update;
    std::optional<PreparedStatement> m_delete;
};

} // namespace tallowmere
