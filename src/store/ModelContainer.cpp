#include "store/ModelContainer.h"

#include "store/StoreError.h"
#include "store/StoreFileCheck.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <sqlite3.h>

namespace tallowmere {

namespace {

// Written into every store; a store with a higher version came from a newer application, and the
// id ("TlMr") tells our stores from other SQLite files.
constexpr StoreIdentity ourStore{0x546C4D72, 1};

void throwUnlessWritable(SQLite::Database& database, const QString& path) {
    if (sqlite3_db_readonly(database.getHandle(), "main") == 1) {
        throw StoreError(StoreError::Kind::readOnly, path);
    }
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
    if (!QDir().mkpath(folder)) {
        throw StoreError(StoreError::Kind::readOnly, m_path, QStringLiteral("the folder cannot be created"));
    }
    m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    if (!m_lock->tryLock(0)) {
        const bool denied = m_lock->error() == QLockFile::PermissionError;
        throw StoreError(denied ? StoreError::Kind::readOnly : StoreError::Kind::locked, m_path);
    }
    const StoreFileState state = checkStoreFile(m_path, ourStore);
    try {
        if (state == StoreFileState::missing) {
            createStore(models);
        }
        openDatabase(models, state);
    } catch (const SQLite::Exception& exception) {
        m_context.reset();
        m_database.reset();
        throw StoreError(StoreError::kindOfSqliteCode(exception.getErrorCode()), m_path,
                         QString::fromUtf8(exception.what()));
    }
}

void ModelContainer::createStore(const std::vector<RecordType>& models) {
    // Built aside and moved into place whole, so that no half-made store is ever left under the
    // store's name.
    const QString draftPath = m_path + QStringLiteral(".new");
    QFile::remove(draftPath);
    QFile::remove(draftPath + QStringLiteral("-journal"));
    {
        SQLite::Database draft(QFile::encodeName(draftPath).toStdString(),
                               SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOFOLLOW);
        throwUnlessWritable(draft, m_path);
        ModelContext tables(draft, m_path, models);
        SQLite::Transaction transaction(draft);
        tables.createOrExtendTables();
        stamp(draft, 0, 0);
        transaction.commit();
    }
    if (!QFile::rename(draftPath, m_path)) {
        QFile::remove(draftPath);
        throw StoreError(StoreError::Kind::readOnly, m_path,
                         QStringLiteral("the new store cannot be put in place"));
    }
}

void ModelContainer::openDatabase(const std::vector<RecordType>& models, StoreFileState state) {
    // One connection, used from the main thread only: no per-call locking.
    m_database = std::make_unique<SQLite::Database>(QFile::encodeName(m_path).toStdString(),
                                                    SQLite::OPEN_READWRITE | SQLite::OPEN_NOFOLLOW |
                                                        SQLite::OPEN_NOMUTEX);
    throwUnlessWritable(*m_database, m_path);
    sqlite3* handle = m_database->getHandle();
    // Until the store is known to be ours and usable nothing is written: closing it then must not
    // move the pages waiting in its write-ahead log into the file.
    const bool logHoldsPages = state == StoreFileState::logHoldsPages;
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, logHoldsPages ? 1 : 0, nullptr);

    const int applicationId = m_database->execAndGet("PRAGMA application_id").getInt();
    const int version = m_database->execAndGet("PRAGMA user_version").getInt();
    const bool empty = m_database->execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0;
    if (applicationId != ourStore.applicationId && (applicationId != 0 || !empty)) {
        throw StoreError(StoreError::Kind::notADatabase, m_path);
    }
    if (version > ourStore.formatVersion) {
        throw StoreError(StoreError::Kind::newerSchema, m_path);
    }
    m_context = std::make_unique<ModelContext>(*m_database, m_path, models);
    m_context->load();

    // Missing tables and columns are added in one transaction, so a store that cannot take them
    // is left as it was.
    SQLite::Transaction transaction(*m_database);
    m_context->createOrExtendTables();
    stamp(*m_database, applicationId, version);
    transaction.commit();

    const std::string journalMode = m_database->execAndGet("PRAGMA journal_mode=WAL").getString();
    if (journalMode != "wal") {
        throw StoreError(StoreError::Kind::other, m_path,
                         QStringLiteral("write-ahead logging is not available"));
    }
    m_database->exec("PRAGMA synchronous=FULL");
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

ModelContainer::~ModelContainer() {
    if (m_context) {
        m_context->save();
        m_context.reset();
    }
    m_database.reset();
}

} // namespace tallowmere
