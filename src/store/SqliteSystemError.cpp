#include "store/SqliteSystemError.h"

#include <SQLiteCpp/Exception.h>

#include <sqlite3.h>

namespace tallowmere {

namespace {

int lastErrorOf(sqlite3_file* file) {
    int error = 0;
    if (file == nullptr || file->pMethods == nullptr ||
        file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error) != SQLITE_OK) {
        return 0;
    }
    return error;
}

} // namespace

int lastSystemError(sqlite3* database) {
    if (database == nullptr) {
        return 0;
    }
    sqlite3_file* log = nullptr;
    sqlite3_file* file = nullptr;
    sqlite3_file_control(database, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    sqlite3_file_control(database, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    if (const int error = lastErrorOf(log)) {
        return error;
    }
    if (const int error = lastErrorOf(file)) {
        return error;
    }
    return sqlite3_system_errno(database);
}

StoreError storeErrorOf(const SQLite::Exception& exception, sqlite3* database, const QString& path) {
    const int systemError = lastSystemError(database);
    return StoreError(StoreError::kindOfSqliteCode(exception.getExtendedErrorCode(), systemError), path,
                      QString::fromUtf8(exception.what()));
}

} // namespace tallowmere
