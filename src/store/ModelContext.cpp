#include "store/ModelContext.h"

#include "store/SqliteSystemError.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>

#include <QTimer>

#include <exception>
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

void ModelContext::load(const std::atomic<bool>* stop, SQLite::Database* aside) {
    // Tables are read apart from each other; only the relationships join them afterwards.
    TableBase* apart = aside ? tableWithMostRows() : nullptr;
    std::exception_ptr apartError;
    std::thread apartReader;
    if (apart) {
        apartReader = std::thread([this, apart, aside, &apartError] {
            try {
                apart->load(*aside);
            } catch (const SQLite::Exception& exception) {
                // Told apart by the system error of the connection that failed, not the main one's.
                apartError =
                    std::make_exception_ptr(storeErrorOf(exception, aside->getHandle(), m_storePath));
            } catch (...) {
                apartError = std::current_exception();
            }
        });
    }
    std::exception_ptr error;
    try {
        for (auto& table : m_tables) {
            if (stop && stop->load()) {
                break;
            }
            if (table.get() != apart) {
                table->load(m_database);
            }
        }
    } catch (...) {
        error = std::current_exception();
    }
    if (apartReader.joinable()) {
        apartReader.join();
    }
    if (error || apartError) {
        std::rethrow_exception(error ? error : apartError);
    }
    if (stop && stop->load()) {
        return;
    }
    for (auto& table : m_tables) {
        table->restoreRelationships();
    }
}

TableBase* ModelContext::tableWithMostRows() const {
    TableBase* most = nullptr;
    qint64 mostRows = 0;
    for (const auto& table : m_tables) {
        if (existingColumns(m_database, table->typeName()).isEmpty()) {
            continue;
        }
        const qint64 rows = largestRowId(m_database, table->typeName());
        if (rows > mostRows) {
            mostRows = rows;
            most = table.get();
        }
    }
    return most;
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
