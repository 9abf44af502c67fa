#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <climits>

#include <sys/types.h>

namespace tallowmere::testing {

// A sync to the disk or a rename, as the program made it.
struct DiskCall {
    enum class Kind { sync, rename };
    Kind kind;
    // What was synced, by the name it had then ("/path/#123 (deleted)" for a file without a name yet), or
    // the rename's source.
    QString path;
    QString destination; // the rename's
    ino_t file;          // the number of what was synced or renamed on its disk
};

// While it lives, notes in order every sync to the disk (fsync, fdatasync) and every rename that refuses
// to replace (renameat2) that the program makes; given an error number, every sync then fails with it, as
// on a failing disk, or only the syncs of the folders in `onlyFolders` (paths as the system resolves them):
// from the one after the first `syncsBefore`, for `syncsFailing` syncs. It stands in for the C library's
// functions in the whole test program, as FailingRename does.
class DiskCallLog {
public:
    explicit DiskCallLog(int syncsFailWith = 0, const QStringList& onlyFolders = {}, int syncsBefore = 0,
                         int syncsFailing = INT_MAX);
    ~DiskCallLog();
    DiskCallLog(const DiskCallLog&) = delete;
    DiskCallLog& operator=(const DiskCallLog&) = delete;

    QList<DiskCall> calls() const;
};

// Notes a rename made, for the renameat2 that FailingRename puts in place.
void noteRename(const char* from, const char* to, ino_t file);

} // namespace tallowmere::testing
