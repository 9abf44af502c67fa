#pragma once

#include "models/StoredFields.h"
#include "store/ChangeSet.h"
#include "store/SqlColumns.h"

#include <QSet>
#include <QString>
#include <QUuid>

#include <cstddef>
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
    virtual void load(SQLite::Database& database) = 0;
    virtual void restoreRelationships() = 0;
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
