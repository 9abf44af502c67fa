#pragma once

#include "store/ModelContext.h"
#include "store/RecordType.h"
#include "store/StoreError.h"
#include "store/StoreFileCheck.h"

#include <QString>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class QLockFile;

namespace SQLite {
class Database;
}

namespace tallowmere {

// How a store is opened so that its records are read on a worker thread.
struct BackgroundLoad {
    // Runs on the worker before it reads a record (tests hold the load there).
    std::function<void()> beforeReading;
};

// The on-disk store "default.store" in a folder, opened for a list of record types, with its one
// main context. Only one process at a time can hold a store: a lock file beside it keeps a second
// one out. Opening never overwrites, repairs or deletes a file it cannot use.
class ModelContainer {
public:
    static constexpr const char* storeFileName = "default.store";
    // A new store is made under this name beside the store's, and given the store's name once whole.
    static constexpr const char* draftFileName = "default.store.new";

    // Creates the folder and an empty store when there is none, reads every record, and adds missing
    // tables and columns. Throws StoreError (locked, not a database, corrupt, read-only, newer schema,
    // …); a file that is refused is left exactly as it was. An error after a new store was made says so
    // (`madeNewStore`); the new store keeps its name.
    ModelContainer(const QString& folder, const std::vector<RecordType>& models);
    // The same, but returns once the store is locked, checked and known to be ours: the records are
    // read on a worker thread meanwhile. Missing tables and columns are added once they have been read;
    // the main context then emits `loaded` on this thread's event loop, or `loadFailed` (and the file
    // is left as it was; the error says whether this opening made it).
    ModelContainer(const QString& folder, const std::vector<RecordType>& models, BackgroundLoad load);
    // Writes what is still unsaved. A load still running is stopped and waited for; nothing is written
    // then.
    ~ModelContainer();
    ModelContainer(const ModelContainer&) = delete;
    ModelContainer& operator=(const ModelContainer&) = delete;

    ModelContext& mainContext() { return *m_context; }
    const QString& storePath() const { return m_path; }

private:
    struct Marks {
        int applicationId = 0;
        int version = 0;
    };

    void readAtOnce();
    StoreError openingFailure(const StoreError& error) const;
    void open(const QString& folder, const std::vector<RecordType>& models);
    void createStore(const std::vector<RecordType>& models);
    void openDatabase(const std::vector<RecordType>& models, StoreFileState state);
    void openReaders();
    std::vector<SQLite::Database*> readers() const;
    void readInBackground(std::function<void()> beforeReading);
    void finishBackgroundLoad();
    void prepareForWriting();

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<SQLite::Database> m_database;
    std::unique_ptr<ModelContext> m_context;
    Marks m_marks;
    bool m_madeStore = false; // this opening made the store, where there was none

    std::thread m_loader;
    std::vector<std::unique_ptr<SQLite::Database>> m_readers; // read-only, for reading on several threads
    std::atomic<bool> m_stopLoading = false;
    std::exception_ptr m_loadError; // written by the loader, read once it has been joined
};

} // namespace tallowmere
