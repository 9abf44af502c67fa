#include "store/ModelContainer.h"

#include "store/StoreError.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <sqlite3.h>

namespace tallowmere {

namespace {

// Written into every store; a store with a higher version came from a newer application.
constexpr int storeFormatVersion = 1;
// Marks a SQLite file as ours ("TlMr"); another application's database is refused.
constexpr int storeApplicationId = 0x546C4D72;

} // namespace

ModelContainer::ModelContainer(const QString& folder, const std::vector<RecordType>& models)
    : m_path(QDir(folder).filePath(QString::fromLatin1(storeFileName))) {
    if (!QDir().mkpath(folder)) {
        throw StoreError(StoreError::Kind::readOnly, m_path, QStringLiteral("the folder cannot be created"));
    }
    if (QFileInfo(m_path).isDir()) {
        throw StoreError(StoreError::Kind::notADatabase, m_path, QStringLiteral("it is a folder"));
    }
    m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    if (!m_lock->tryLock(0)) {
        const bool denied = m_lock->error() == QLockFile::PermissionError;
        throw StoreError(denied ? StoreError::Kind::readOnly : StoreError::Kind::locked, m_path);
    }
    try {
        openDatabase(models);
    } catch (const SQLite::Exception& exception) {
        m_context.reset();
        m_database.reset();
        throw StoreError(StoreError::kindOfSqliteCode(exception.getErrorCode()), m_path,
                         QString::fromUtf8(exception.what()));
    }
}

void ModelContainer::openDatabase(const std::vector<RecordType>& models) {
    const bool exists = QFileInfo::exists(m_path);
    // One connection, used from the main thread only: no per-call locking.
    const int flags = SQLite::OPEN_READWRITE | SQLite::OPEN_NOFOLLOW | SQLite::OPEN_NOMUTEX |
                      (exists ? 0 : SQLite::OPEN_CREATE);
    m_database = std::make_unique<SQLite::Database>(QFile::encodeName(m_path).toStdString(), flags);
    if (sqlite3_db_readonly(m_database->getHandle(), "main") == 1) {
        throw StoreError(StoreError::Kind::readOnly, m_path);
    }

    // Everything is read and checked before anything is written.
    const int version = m_database->execAndGet("PRAGMA user_version").getInt();
    const int applicationId = m_database->execAndGet("PRAGMA application_id").getInt();
    if (applicationId != 0 && applicationId != storeApplicationId) {
        throw StoreError(StoreError::Kind::notADatabase, m_path);
    }
    if (version > storeFormatVersion) {
        throw StoreError(StoreError::Kind::newerSchema, m_path);
    }
    m_context = std::make_unique<ModelContext>(*m_database, m_path, models);
    m_context->load();

    const std::string journalMode = m_database->execAndGet("PRAGMA journal_mode=WAL").getString();
    if (journalMode != "wal") {
        throw StoreError(StoreError::Kind::other, m_path,
                         QStringLiteral("write-ahead logging is not available"));
    }
    m_database->exec("PRAGMA synchronous=FULL");
    SQLite::Transaction transaction(*m_database);
    m_context->createOrExtendTables();
    m_database->exec("PRAGMA user_version=" + std::to_string(storeFormatVersion));
    m_database->exec("PRAGMA application_id=" + std::to_string(storeApplicationId));
    transaction.commit();
}

ModelContainer::~ModelContainer() {
    if (m_context) {
        m_context->save();
        m_context.reset();
    }
    m_database.reset();
}

} // namespace tallowmere
