#pragma once

#include "store/ChangeSet.h"
#include "store/RecordType.h"
#include "store/SchemaTables.h"
#include "store/StoreError.h"

#include <QHash>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace SQLite {
class Database;
}

namespace tallowmere {

class ModelContext;

// Groups changes into one unit of work: one `changed` signal and one autosave when the outermost
// batch ends. Nestable. Obtain one with `auto batch = context.batch();`.
class [[nodiscard]] StoreBatch {
public:
    explicit StoreBatch(ModelContext& context);
    ~StoreBatch();
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

private:
    ModelContext& m_context;
};

// Every record of the store, loaded at open and owned here (one object per id). Records are
// inserted, changed and removed only through the context, which keeps inverses in step, applies
// delete rules, announces each unit of work with `changed` and saves the changed rows.
//
// A store opened for a load in the background hands its context out before the records are read:
// until `loaded` has been emitted (`isLoaded()`), nothing may read or change a record, and there is
// nothing to save. When the load fails, `loadFailed` says why and the records stay out of reach.
class ModelContext : public QObject, private TableOwner {
    Q_OBJECT

public:
    ModelContext(SQLite::Database& database, QString storePath, const std::vector<RecordType>& models);
    ~ModelContext() override;

    // The records of one type in insertion order, or stably sorted by `less`.
    template <class R> std::vector<R*> fetch() const { return table<R>().records(); }
    template <class R, class Less> std::vector<R*> fetch(Less less) const {
        std::vector<R*> records = table<R>().records();
        std::stable_sort(records.begin(), records.end(), less);
        return records;
    }
    template <class R> R* find(const QUuid& id) const { return table<R>().find(id); }
    template <class R> std::size_t count() const { return table<R>().recordCount(); }

    // Takes ownership of a new record (a null id gets a fresh one) and returns it. Related records
    // must already be in the store; a copy of a stored record keeps its relationships, so clear the
    // ones the copy must not share. Throws DuplicateValueError, leaving the store unchanged, when a
    // unique value is taken.
    template <class R> R* insert(R record) {
        const StoreBatch unit(*this);
        return table<R>().insert(std::make_unique<R>(std::move(record)));
    }

    // Runs `change(record)` and records what it changed. When `change` throws or a unique value
    // would repeat (DuplicateValueError), the record is restored and the error passed on.
    template <class R, class Change> void modify(R* record, Change&& change) {
        const StoreBatch unit(*this);
        table<R>().modify(*record, std::forward<Change>(change));
    }

    // Removes the record and applies the delete rules of its relationships. References to it from
    // other records become none; the object stays valid until `changed` has been delivered.
    template <class R> void remove(R* record) {
        const StoreBatch unit(*this);
        table<R>().removeRecord(*record);
    }

    StoreBatch batch() { return StoreBatch(*this); }

    bool isLoaded() const { return m_loadState == LoadState::loaded; }

    // Writes every changed row in one transaction now. On failure the previous committed state stays
    // on disk, the changes stay in memory, `saveFailed` is emitted with what went wrong in plain words
    // ("the disk is full") and a retry is scheduled.
    bool save();
    bool hasUnsavedChanges() const;

    void setAutosaveEnabled(bool enabled) { m_autosave = enabled; }
    void setRetryInterval(int milliseconds) { m_retryInterval = milliseconds; }
    const QString& storePath() const { return m_storePath; }

signals:
    void changed(const tallowmere::ChangeSet& changes);
    void saveFailed(const QString& reason);
    void saved();
    // The records have been read in the background and may now be read and changed.
    void loaded();
    void loadFailed(const tallowmere::StoreError& error);

private:
    friend class StoreBatch;
    friend class ModelContainer;

    enum class LoadState { loaded, loading, failed };

    template <class R> Table<R>& table() const {
        if (!isLoaded()) {
            throw std::logic_error("the records are not loaded");
        }
        return static_cast<Table<R>&>(tableOf(typeid(R)));
    }
    TableBase& tableOf(std::type_index type) const;

    // Reads every record: large tables in parts, each part on this context's connection or on one of
    // `readers` (other connections to the store), each connection on a thread of its own. Stops
    // between parts once `stop` is set (the records are then incomplete).
    void load(const std::atomic<bool>* stop = nullptr, const std::vector<SQLite::Database*>& readers = {});
    void createOrExtendTables();
    void beginUnit();
    void endUnit();
    void scheduleSave(int delay);

    // TableOwner
    void noteChange(const QString& recordType, Record& record, ChangeKind kind) override;
    void noteRemovalOf(std::type_index type) override;
    void storedFieldChanged(Record& record) override;
    void derivedListChanged(Record& record) override;
    void cascadeRemove(std::type_index type, Record& record) override;
    Record* find(std::type_index type, const QUuid& id) const override;

    SQLite::Database& m_database;
    QString m_storePath;
    std::vector<std::unique_ptr<TableBase>> m_tables;
    std::unordered_map<std::type_index, TableBase*> m_tableByType;
    mutable TableBase* m_lastTable = nullptr;

    int m_unitDepth = 0;
    int m_delivering = 0;
    ChangeSet m_pending;
    QHash<Record*, std::size_t> m_pendingIndex;
    std::set<std::type_index> m_removedTypes;

    LoadState m_loadState = LoadState::loaded;
    bool m_autosave = true;
    bool m_saveScheduled = false;
    int m_retryInterval = 3000;
};

} // namespace tallowmere
