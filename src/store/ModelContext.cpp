#include "store/ModelContext.h"

#include "store/SqliteSystemError.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>

#include <QTimer>

#include <exception>
#include <mutex>
#include <thread>

namespace tallowmere {

StoreBatch::StoreBatch(ModelContext& context) : m_context(context) {
    m_context.beginUnit();
}

StoreBatch::~StoreBatch() {
    m_context.endUnit();
}

ModelContext::ModelContext(SQLite::Database& database, QString storePath,
                           const std::vector<RecordType>& models)
    : m_database(database), m_storePath(std::move(storePath)) {
    for (const RecordType& model : models) {
        if (m_tableByType.contains(model.type)) {
            throw std::logic_error("record type listed twice");
        }
        m_tables.push_back(model.makeTable(*this));
        m_tableByType.emplace(model.type, m_tables.back().get());
    }
}

ModelContext::~ModelContext() = default;

TableBase& ModelContext::tableOf(std::type_index type) const {
    // Loading resolves many ids of one type in a row.
    if (m_lastTable && m_lastTable->type() == type) {
        return *m_lastTable;
    }
    const auto found = m_tableByType.find(type);
    if (found == m_tableByType.end()) {
        throw std::logic_error("record type is not in the store's schema");
    }
    m_lastTable = found->second;
    return *found->second;
}

namespace {

// A table of fewer rows is read in one part; a larger one in parts of about this many rows, at most
// two for each connection, so that the connections finish close together.
constexpr std::size_t rowsPerPart = 20'000;

// Runs `task(item, connection)` for each of `count` items, on the first connection on this thread and
// on each other one on a thread of its own, each taking the next item left. Once a task fails (or
// `stop` is set) no further item is taken; the first failure is thrown once every thread is done. A
// failure of SQLite is reported with the system error of the connection it happened on.
template <class Task>
void runOnConnections(const std::vector<SQLite::Database*>& connections, std::size_t count,
                      const std::atomic<bool>* stop, const QString& storePath, const Task& task) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::mutex errorGuard;
    std::exception_ptr error;
    const auto fail = [&](std::exception_ptr thrown) {
        const std::lock_guard lock(errorGuard);
        if (!error) {
            error = std::move(thrown);
        }
        failed = true;
    };
    const auto work = [&](SQLite::Database& connection) {
        while (!failed && !(stop && stop->load())) {
            const std::size_t item = next++;
            if (item >= count) {
                return;
            }
            try {
                task(item, connection);
            } catch (const SQLite::Exception& exception) {
                fail(std::make_exception_ptr(storeErrorOf(exception, connection.getHandle(), storePath)));
            } catch (...) {
                fail(std::current_exception());
            }
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < std::min(connections.size(), count); ++i) {
        threads.emplace_back(work, std::ref(*connections[i]));
    }
    work(*connections.front());
    for (std::thread& thread : threads) {
        thread.join();
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

// Finds loaded records for one thread that restores relationships; nothing else is asked of it then.
class LoadedRecordFinder final : public RelationshipUpkeep {
public:
    explicit LoadedRecordFinder(const std::unordered_map<std::type_index, TableBase*>& tables)
        : m_tables(tables) {}

    Record* find(std::type_index type, const QUuid& id) const override {
        if (!m_last || m_last->type() != type) {
            const auto found = m_tables.find(type);
            if (found == m_tables.end()) {
                throw std::logic_error("record type is not in the store's schema");
            }
            m_last = found->second;
        }
        return m_last->findRecord(id);
    }
    void storedFieldChanged(Record&) override { unexpected(); }
    void derivedListChanged(Record&) override { unexpected(); }
    void cascadeRemove(std::type_index, Record&) override { unexpected(); }

private:
    [[noreturn]] static void unexpected() { throw std::logic_error("records change while restoring links"); }

    const std::unordered_map<std::type_index, TableBase*>& m_tables;
    mutable TableBase* m_last = nullptr;
};

} // namespace

void ModelContext::load(const std::atomic<bool>* stop, const std::vector<SQLite::Database*>& readers) {
    std::vector<SQLite::Database*> connections{&m_database};
    connections.insert(connections.end(), readers.begin(), readers.end());

    // Each part of a table is read apart from the others; the table takes the records of its parts
    // once the last of them has been read.
    struct Part {
        std::size_t table;
        std::size_t part;
        std::size_t cost;
    };
    std::vector<Part> parts;
    std::vector<std::atomic<std::size_t>> partsLeft(m_tables.size());
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        TableBase& table = *m_tables[i];
        const std::size_t count = table.planLoad(m_database, rowsPerPart, 2 * connections.size());
        partsLeft[i] = count;
        if (count == 0) {
            table.finishLoad();
        }
        for (std::size_t part = 0; part < count; ++part) {
            parts.push_back({i, part, table.plannedRows() / count});
        }
    }
    // The largest parts first, so that no connection is left with a large one at the end.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part& a, const Part& b) { return a.cost > b.cost; });
    runOnConnections(connections, parts.size(), stop, m_storePath,
                     [&](std::size_t item, SQLite::Database& connection) {
                         const Part& part = parts[item];
                         TableBase& table = *m_tables[part.table];
                         table.loadPart(connection, part.part);
                         if (--partsLeft[part.table] == 0) {
                             table.finishLoad();
                         }
                     });
    if (stop && stop->load()) {
        return;
    }
    runOnConnections(connections, m_tables.size(), stop, m_storePath,
                     [this](std::size_t item, SQLite::Database&) {
                         LoadedRecordFinder finder(m_tableByType);
                         m_tables[item]->restoreRelationships(finder);
                     });
}

void ModelContext::createOrExtendTables() {
    for (auto& table : m_tables) {
        table->createOrExtend(m_database);
    }
}

bool ModelContext::hasUnsavedChanges() const {
    return isLoaded() && std::any_of(m_tables.begin(), m_tables.end(),
                                     [](const auto& table) { return table->hasUnsavedChanges(); });
}

bool ModelContext::save() {
    if (!hasUnsavedChanges()) {
        return true;
    }
    try {
        SQLite::Transaction transaction(m_database);
        for (auto& table : m_tables) {
            table->writeChanges(m_database);
        }
        transaction.commit();
    } catch (const SQLite::Exception& exception) {
        emit saveFailed(storeErrorOf(exception, m_database.getHandle(), m_storePath).reason());
        scheduleSave(m_retryInterval);
        return false;
    }
    for (auto& table : m_tables) {
        table->changesWritten();
    }
    emit saved();
    return true;
}

void ModelContext::scheduleSave(int delay) {
    if (m_saveScheduled || !m_autosave) {
        return;
    }
    m_saveScheduled = true;
    QTimer::singleShot(delay, this, [this] {
        m_saveScheduled = false;
        if (m_autosave) {
            save();
        }
    });
}

void ModelContext::beginUnit() {
    ++m_unitDepth;
}

void ModelContext::endUnit() {
    if (--m_unitDepth > 0) {
        return;
    }
    if (!m_removedTypes.empty()) {
        const std::set<std::type_index> removedTypes = std::move(m_removedTypes);
        m_removedTypes.clear();
        for (auto& table : m_tables) {
            table->dropReferencesToRemoved(removedTypes);
        }
    }
    ChangeSet changes = std::move(m_pending);
    m_pending = ChangeSet();
    m_pendingIndex.clear();
    if (changes.isEmpty()) {
        return;
    }
    // Receivers may change records; each of their units is announced on its own. Removed records
    // are freed once no announcement is being delivered.
    ++m_delivering;
    emit changed(changes);
    --m_delivering;
    if (m_delivering == 0) {
        for (auto& table : m_tables) {
            table->freeRemoved();
        }
    }
    if (hasUnsavedChanges()) {
        scheduleSave(0);
    }
}

void ModelContext::noteChange(const QString& recordType, Record& record, ChangeKind kind) {
    auto& changes = m_pending.changes();
    const auto found = m_pendingIndex.constFind(&record);
    if (found == m_pendingIndex.cend()) {
        m_pendingIndex.insert(&record, changes.size());
        changes.push_back({recordType, record.id, kind, &record});
        return;
    }
    RecordChange& existing = changes[*found];
    if (kind == ChangeKind::removed || existing.kind == ChangeKind::updated) {
        existing.kind = kind;
    }
}

void ModelContext::noteRemovalOf(std::type_index type) {
    m_removedTypes.insert(type);
}

void ModelContext::storedFieldChanged(Record& record) {
    tableOf(typeid(record)).markUpdated(record);
}

void ModelContext::derivedListChanged(Record& record) {
    if (!record.isRemoved()) {
        noteChange(tableOf(typeid(record)).typeName(), record, ChangeKind::updated);
    }
}

void ModelContext::cascadeRemove(std::type_index type, Record& record) {
    tableOf(type).removeRecord(record);
}

Record* ModelContext::find(std::type_index type, const QUuid& id) const {
    return tableOf(type).findRecord(id);
}

} // namespace tallowmere
