#pragma once

#include <QString>

namespace tallowmere {

// The marks every store carries in its SQLite header.
struct StoreIdentity {
    // Marks a SQLite file as a Tallowmere store.
    int applicationId;
    // The newest layout this application reads; a higher one came from a newer application.
    int formatVersion;
};

// How an existing store file looks from its own bytes, read before SQLite opens it: SQLite may
// write into or beside any file it opens, so a file that is refused here is never handed to it.
enum class StoreFileState {
    missing,
    // A file whose header says it is ours, or an empty SQLite file.
    checked,
    // As `checked`, but its write-ahead log holds pages not yet written back into the file.
    logHoldsPages,
};

// Refuses (StoreError) what can be told from the bytes alone: a symbolic link, a folder or other
// non-file, an empty file, a file that is not SQLite, another application's database, a store from
// a newer application, a write-ahead log that is not one. A store or log that cannot be looked at (a
// look failing other than with "no such file") is refused too, never taken for missing.
StoreFileState checkStoreFile(const QString& path, StoreIdentity identity);

} // namespace tallowmere
