#include "store/SqliteSystemError.h"

#include <SQLiteCpp/Exception.h>

#include <sqlite3.h>

#include <cerrno>
#include <system_error>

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

// Whether the system's error number names the cause of the SQLite result: only a failure of its file
// access has one, and for any other the number left from an earlier failure would mislead.
bool comesFromTheSystem(int code, int systemError) {
    switch (code & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return systemError != 0;
    case SQLITE_FULL:
        return systemError == ENOSPC || systemError == EDQUOT;
    default:
        return false;
    }
}

} // namespace

int lastSystemError(sqlite3* database) {
    if (database == nullptr) {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        return files != nullptr ? files->xGetLastError(files, 0, nullptr) : 0;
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
    const int code = exception.getExtendedErrorCode();
    const int systemError = lastSystemError(database);
    QString detail = QString::fromUtf8(exception.what());
    if (comesFromTheSystem(code, systemError))
        detail += QStringLiteral(": ") + QString::fromStdString(std::generic_category().message(systemError));
    return StoreError(StoreError::kindOfSqliteCode(code, systemError), path, detail);
}

} // namespace tallowmere
