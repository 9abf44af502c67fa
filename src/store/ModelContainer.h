#pragma once

#include "store/ModelContext.h"
#include "store/RecordType.h"
#include "store/StoreFileCheck.h"

#include <QString>

#include <memory>
#include <vector>

class QLockFile;

namespace SQLite {
class Database;
}

namespace tallowmere {

// The on-disk store "default.store" in a folder, opened for a list of record types, with its one
// main context. Only one process at a time can hold a store: a lock file beside it keeps a second
// one out. Opening never overwrites, repairs or deletes a file it cannot use.
class ModelContainer {
public:
    static constexpr const char* storeFileName = "default.store";

    // Creates the folder and an empty store when there is none; adds missing tables and columns.
    // Throws StoreError (locked, not a database, corrupt, read-only, newer schema, …); a file that is
    // refused is left exactly as it was.
    ModelContainer(const QString& folder, const std::vector<RecordType>& models);
    // Writes what is still unsaved.
    ~ModelContainer();
    ModelContainer(const ModelContainer&) = delete;
    ModelContainer& operator=(const ModelContainer&) = delete;

    ModelContext& mainContext() { return *m_context; }
    const QString& storePath() const { return m_path; }

private:
    void createStore(const std::vector<RecordType>& models);
    void openDatabase(const std::vector<RecordType>& models, StoreFileState state);

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<SQLite::Database> m_database;
    std::unique_ptr<ModelContext> m_context;
};

} // namespace tallowmere
