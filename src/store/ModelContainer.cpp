#include "store/ModelContainer.h"

#include "core/RenameWithoutReplacing.h"
#include "store/FreedMemory.h"
#include "store/SqliteSystemError.h"
#include "store/StoreError.h"
#include "store/StoreFileCheck.h"
#include "store/StoreLock.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include <sqlite3.h>

namespace tallowmere {

namespace {

// Written into every store; a store with a higher version came from a newer application, and the
// id ("TlMr") tells our stores from other SQLite files.
constexpr StoreIdentity ourStore{0x546C4D72, 1};

// A connection that cannot be opened is closed before SQLite says why: the system's reason is asked of
// SQLite's file access at once.
std::unique_ptr<SQLite::Database> openConnection(const QString& file, int flags, const QString& storePath) {
    errno = 0;
    try {
        return std::make_unique<SQLite::Database>(QFile::encodeName(file).toStdString(), flags);
    } catch (const SQLite::Exception& exception) {
        throw storeErrorOf(exception, nullptr, storePath);
    }
}

// SQLite opens a file that cannot be written for reading only, without keeping why: opening it for
// writing again gives the system's reason.
void throwUnlessWritable(SQLite::Database& database, const QString& path) {
    if (sqlite3_db_readonly(database.getHandle(), "main") == 1) {
        QFile file(QString::fromStdString(database.getFilename()));
        const bool opened = file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
        throw StoreError(StoreError::Kind::readOnly, path,
                         opened
                             ? QString()
                             : QStringLiteral("it cannot be opened for writing: %1").arg(file.errorString()));
    }
}

struct StoreMarks {
    int applicationId;
    int version;
};

// The marks of an open database, when they are those of a store this application can use.
StoreMarks checkedMarks(SQLite::Database& database, const QString& path) {
    const int applicationId = database.execAndGet("PRAGMA application_id").getInt();
    const int version = database.execAndGet("PRAGMA user_version").getInt();
    const bool empty = database.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0;
    if (applicationId != ourStore.applicationId && (applicationId != 0 || !empty)) {
        throw StoreError(StoreError::Kind::notADatabase, path);
    }
    if (version > ourStore.formatVersion) {
        throw StoreError(StoreError::Kind::newerSchema, path);
    }
    return {applicationId, version};
}

// The marks of a store whose pages wait in its write-ahead log are known only once SQLite has read the
// log, and opening the store for that rewrites the shared-memory file beside it. A copy of the file and
// its log is read instead, so that a store refused for what its log holds is left exactly as it was.
void checkMarksInCopy(const QString& path) {
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("check.store"));
    QFile store(path);
    QFile log(path + QStringLiteral("-wal"));
    if (!scratch.isValid() || !store.copy(copy) || !log.copy(copy + QStringLiteral("-wal"))) {
        const QString reason = !scratch.isValid()                ? scratch.errorString()
                               : store.error() != QFile::NoError ? store.errorString()
                                                                 : log.errorString();
        throw StoreError(StoreError::Kind::other, path,
                         QStringLiteral("its write-ahead log cannot be checked: %1").arg(reason));
    }
    const std::unique_ptr<SQLite::Database> database = openConnection(copy, SQLite::OPEN_READWRITE, path);
    checkedMarks(*database, path);
}

void stamp(SQLite::Database& database, int applicationId, int version) {
    if (applicationId != ourStore.applicationId) {
        database.exec("PRAGMA application_id=" + std::to_string(ourStore.applicationId));
    }
    if (version != ourStore.formatVersion) {
        database.exec("PRAGMA user_version=" + std::to_string(ourStore.formatVersion));
    }
}

} // namespace

ModelContainer::ModelContainer(const QString& folder, const std::vector<RecordType>& models)
    : m_path(QDir(folder).filePath(QString::fromLatin1(storeFileName))) {
    try {
        open(folder, models);
        readAtOnce();
    } catch (const StoreError& error) {
        throw openingFailure(error);
    }
}

ModelContainer::ModelContainer(const QString& folder, const std::vector<RecordType>& models,
                               BackgroundLoad load)
    : m_path(QDir(folder).filePath(QString::fromLatin1(storeFileName))) {
    try {
        open(folder, models);
    } catch (const StoreError& error) {
        throw openingFailure(error);
    }
    readInBackground(std::move(load.beforeReading));
}

void ModelContainer::readAtOnce() {
    try {
        openReaders();
        m_context->load(nullptr, readers());
        m_readers.clear(); // the journal mode cannot change while another connection is open
        prepareForWriting();
        returnFreedMemory(m_database->getHandle());
    } catch (const SQLite::Exception& exception) {
        const StoreError error = storeErrorOf(exception, m_database->getHandle(), m_path);
        m_context.reset();
        m_database.reset();
        throw error;
    }
}

// The error that ends this opening, saying whether the opening made a new store first.
StoreError ModelContainer::openingFailure(const StoreError& error) const {
    return m_madeStore ? error.afterMakingNewStore() : error;
}

void ModelContainer::open(const QString& folder, const std::vector<RecordType>& models) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
    if (error || !QFileInfo(folder).isDir()) {
        const QString why =
            error ? QString::fromLocal8Bit(error.message()) : QStringLiteral("something is in the way");
        throw StoreError(StoreError::Kind::readOnly, m_path,
                         QStringLiteral("the folder cannot be created: %1").arg(why));
    }
    m_lock = lockStore(m_path);
    const StoreFileState state = checkStoreFile(m_path, ourStore);
    try {
        if (state == StoreFileState::missing) {
            createStore(models);
            m_madeStore = true;
        }
        openDatabase(models, state);
    } catch (const SQLite::Exception& exception) {
        const StoreError error =
            storeErrorOf(exception, m_database ? m_database->getHandle() : nullptr, m_path);
        m_context.reset();
        m_database.reset();
        throw error;
    }
}

void ModelContainer::createStore(const std::vector<RecordType>& models) {
    // Built aside and moved into place whole, so that no half-made store is ever left under the
    // store's name.
    const QString draftPath = QFileInfo(m_path).dir().filePath(QString::fromLatin1(draftFileName));
    const auto removeDraft = [&draftPath] {
        QFile::remove(draftPath);
        QFile::remove(draftPath + QStringLiteral("-journal"));
    };
    removeDraft();
    try {
        const std::unique_ptr<SQLite::Database> draft = openConnection(
            draftPath, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOFOLLOW, m_path);
        try {
            throwUnlessWritable(*draft, m_path);
            ModelContext tables(*draft, m_path, models);
            SQLite::Transaction transaction(*draft);
            tables.createOrExtendTables();
            stamp(*draft, 0, 0);
            transaction.commit();
        } catch (const SQLite::Exception& exception) {
            throw storeErrorOf(exception, draft->getHandle(), m_path);
        }
    } catch (...) {
        removeDraft();
        throw;
    }
    // Never over a store that stands there after all, though the look at it found none.
    if (const std::optional<QString> failure = renameWithoutReplacing(draftPath, m_path)) {
        removeDraft();
        throw StoreError(StoreError::Kind::other, m_path,
                         QStringLiteral("the new store cannot be put in place: %1").arg(*failure));
    }
}

void ModelContainer::openDatabase(const std::vector<RecordType>& models, StoreFileState state) {
    if (state == StoreFileState::logHoldsPages) {
        checkMarksInCopy(m_path);
    }
    // One connection, used from the main thread only: no per-call locking.
    m_database =
        openConnection(m_path, SQLite::OPEN_READWRITE | SQLite::OPEN_NOFOLLOW | SQLite::OPEN_NOMUTEX, m_path);
    throwUnlessWritable(*m_database, m_path);
    sqlite3* handle = m_database->getHandle();
    // Until the store is known to be ours and usable nothing is written: closing it then must not
    // move the pages waiting in its write-ahead log into the file.
    const bool logHoldsPages = state == StoreFileState::logHoldsPages;
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, logHoldsPages ? 1 : 0, nullptr);

    const StoreMarks marks = checkedMarks(*m_database, m_path);
    m_marks = {marks.applicationId, marks.version};
    m_context = std::make_unique<ModelContext>(*m_database, m_path, models);
}

// Only once every record has been read: a store that turns out to be damaged on the way is left as it
// was.
void ModelContainer::prepareForWriting() {
    // Missing tables and columns are added in one transaction, so a store that cannot take them
    // is left as it was.
    SQLite::Transaction transaction(*m_database);
    m_context->createOrExtendTables();
    stamp(*m_database, m_marks.applicationId, m_marks.version);
    transaction.commit();

    const std::string journalMode = m_database->execAndGet("PRAGMA journal_mode=WAL").getString();
    if (journalMode != "wal") {
        throw StoreError(StoreError::Kind::other, m_path,
                         QStringLiteral("write-ahead logging is not available"));
    }
    m_database->exec("PRAGMA synchronous=FULL");
    sqlite3_db_config(m_database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// Read-only connections beside the main one, so that the records are read on several threads: as
// many as the processors this process may run on, up to four connections in all. A connection that
// cannot be opened is done without.
void ModelContainer::openReaders() {
    const int threads = std::clamp(QThread::idealThreadCount(), 1, 4);
    for (int i = 1; i < threads; ++i) {
        try {
            m_readers.push_back(std::make_unique<SQLite::Database>(
                QFile::encodeName(m_path).toStdString(),
                SQLite::OPEN_READONLY | SQLite::OPEN_NOFOLLOW | SQLite::OPEN_NOMUTEX));
        } catch (const SQLite::Exception&) {
            return;
        }
    }
}

std::vector<SQLite::Database*> ModelContainer::readers() const {
    std::vector<SQLite::Database*> connections;
    for (const auto& reader : m_readers) {
        connections.push_back(reader.get());
    }
    return connections;
}

// The connection is the loader's alone until it has been joined; the main thread waits for it only
// when the loader has posted that it is done, or to stop it.
void ModelContainer::readInBackground(std::function<void()> beforeReading) {
    m_context->m_loadState = ModelContext::LoadState::loading;
    openReaders();
    m_loader = std::thread([this, beforeReading = std::move(beforeReading)] {
        try {
            if (beforeReading) {
                beforeReading();
            }
            m_context->load(&m_stopLoading, readers());
        } catch (const SQLite::Exception& exception) {
            m_loadError = std::make_exception_ptr(storeErrorOf(exception, m_database->getHandle(), m_path));
        } catch (...) {
            m_loadError = std::current_exception();
        }
        // Dropped unheard when the context goes first (the container closes meanwhile).
        QMetaObject::invokeMethod(
            m_context.get(), [this] { finishBackgroundLoad(); }, Qt::QueuedConnection);
    });
}

void ModelContainer::finishBackgroundLoad() {
    m_loader.join();
    m_readers.clear(); // the journal mode cannot change while another connection is open
    const auto fail = [this](const StoreError& error) {
        m_context->m_loadState = ModelContext::LoadState::failed;
        emit m_context->loadFailed(openingFailure(error));
    };
    try {
        if (m_loadError) {
            std::rethrow_exception(m_loadError);
        }
        prepareForWriting();
    } catch (const SQLite::Exception& exception) {
        fail(storeErrorOf(exception, m_database->getHandle(), m_path));
        return;
    } catch (const StoreError& error) {
        fail(error);
        return;
    }
    m_context->m_loadState = ModelContext::LoadState::loaded;
    emit m_context->loaded();
    // After the first screens, which were made as the load was announced and freed much on the way.
    returnFreedMemory(m_database->getHandle());
}

ModelContainer::~ModelContainer() {
    if (m_loader.joinable()) {
        m_stopLoading = true;
        sqlite3_interrupt(m_database->getHandle());
        for (const auto& reader : m_readers) {
            sqlite3_interrupt(reader->getHandle());
        }
        m_loader.join();
    }
    m_readers.clear();
    if (m_context && m_context->isLoaded()) {
        m_context->save();
    }
    m_context.reset();
    m_database.reset();
}

} // namespace tallowmere
