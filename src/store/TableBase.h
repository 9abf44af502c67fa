#pragma once

#include "models/StoredFields.h"
#include "store/ChangeSet.h"
#include "store/SqlColumns.h"

#include <QSet>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <cstdint>
#include <set>
#include <typeindex>

namespace tallowmere {

class TableBase;

// What a table needs of the context that owns it.
class TableOwner : public RelationshipUpkeep {
public:
    virtual void noteChange(const QString& recordType, Record& record, ChangeKind kind) = 0;
    virtual void noteRemovalOf(std::type_index type) = 0;

protected:
    ~TableOwner() = default;
};

// The records of one type in memory and their table on disk.
class TableBase {
public:
    virtual ~TableBase() = default;
    virtual const QString& typeName() const = 0;
    virtual std::type_index type() const = 0;

    // Reads every row (only the columns the table has); relationships are resolved afterwards.
    void load(SQLite::Database& database) {
        if (planLoad(database, SIZE_MAX, 1) > 0) {
            loadPart(database, 0);
        }
        finishLoad();
    }
    // The same in parts, each of which may be read on a thread and a connection of its own:
    // `planLoad` divides the rows by rowid into parts of about `rowsPerPart` rows, at most `mostParts`,
    // and returns how many there are (none when the table does not exist yet); `finishLoad`, once every
    // part has been read, takes their records in the table's order.
    virtual std::size_t planLoad(SQLite::Database& database, std::size_t rowsPerPart,
                                 std::size_t mostParts) = 0;
    virtual void loadPart(SQLite::Database& database, std::size_t part) = 0;
    virtual void finishLoad() = 0;
    // Resolves the related ids read by the load. Tables may do so side by side: each writes only its
    // own records and the lists their inverses keep, and finds related records through `finder` alone.
    virtual void restoreRelationships(RelationshipUpkeep& finder) = 0;
    // About how many rows the table had when its load was planned.
    virtual std::size_t plannedRows() const = 0;
    // Creates the table or adds the columns it lacks; never drops anything.
    virtual void createOrExtend(SQLite::Database& database) = 0;

    virtual Record* findRecord(const QUuid& id) const = 0;
    virtual void removeRecord(Record& record) = 0;
    virtual void markUpdated(Record& record) = 0;
    // Clears references to removed records of the given types; marks the records that changed.
    virtual void dropReferencesToRemoved(const std::set<std::type_index>& removedTypes) = 0;
    virtual void freeRemoved() = 0;

    virtual bool hasUnsavedChanges() const = 0;
    virtual void writeChanges(SQLite::Database& database) = 0;
    virtual void changesWritten() = 0;
    virtual std::size_t recordCount() const = 0;
};

// Column names of an existing table, empty when it does not exist. SQLite ignores the case of ASCII
// letters in names, so they are kept in lower case; look one up with `hasColumn`.
QSet<QString> existingColumns(SQLite::Database& database, const QString& table);
bool hasColumn(const QSet<QString>& columns, const QString& name);

} // namespace tallowmere
