#pragma once

#include "store/StoreError.h"

struct sqlite3;

namespace SQLite {
class Exception;
}

namespace tallowmere {

// The system's error number behind the last failed read, write or sync of the database's file or of
// its journal or write-ahead log (ENOSPC for a full disk, EIO for a failing one); 0 when none is known.
// SQLite's own result code says only "I/O error" when a sync fails. Without a connection (one that could
// not be opened, which SQLite closes before it says why), the last error of SQLite's file access: right
// only when asked at once.
int lastSystemError(sqlite3* database);

// The store error for a failure on the connection `database` (null when none could be opened), told apart
// by that connection's system error number, which it names after SQLite's own words.
StoreError storeErrorOf(const SQLite::Exception& exception, sqlite3* database, const QString& path);

} // namespace tallowmere
