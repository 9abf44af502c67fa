/*
 * Replaces fsync and fdatasync for the whole test program. Each call goes through noteSync, which,
 * while a DiskCallLog lives, records the synced path and inode. It may also pick an error to
 * return instead of calling the library's function found with dlsym(RTLD_NEXT). The log's
 * constructor and destructor set and clear this shared state under one mutex, and noteRename adds
 * renames to the same ordered list.
 */
#include "platform/DiskCallLog.h"

#include <QFile>

#include <cerrno>
#include <mutex>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using tallowmere::testing::DiskCall;

std::mutex noting;
// Null while no log lives; syncs then go straight to the library.
QList<DiskCall>* noted = nullptr;
int syncError = 0;
QStringList* failingFolders = nullptr;
// Countdowns: the first syncsLeftBefore counted syncs pass, and the next syncsLeftFailing fail.
int syncsLeftBefore = 0;
int syncsLeftFailing = 0;

// Notes the sync; the error number it is to fail with, or 0.
int noteSync(int fileDescriptor) {
    const std::lock_guard<std::mutex> lock(noting);
    struct stat status {};
    if (noted == nullptr || ::fstat(fileDescriptor, &status) != 0)
        return 0;
    // The path is read from the /proc/self/fd link, so this works only on Linux.
    const QString path = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fileDescriptor));
    noted->append({DiskCall::Kind::sync, path, {}, status.st_ino});
    // Syncs outside the listed folders are noted but pass, and they do not use up either
    // countdown. With no list, every sync counts.
    if (failingFolders != nullptr && !failingFolders->contains(path))
        return 0;
    if (syncsLeftBefore > 0) {
        --syncsLeftBefore;
        return 0;
    }
    if (syncsLeftFailing == 0)
        return 0;
    --syncsLeftFailing;
    // A syncError of 0 reads as "pass" in sync, so no sync fails.
    return syncError;
}

template <class Sync> int sync(Sync library, int fileDescriptor) {
    if (const int error = noteSync(fileDescriptor)) {
        errno = error;
        return -1;
    }
    return library(fileDescriptor);
}

template <class Function> Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fileDescriptor) {
    // Static, so the library's function is looked up once, on the first call.
    static const auto library = next<int (*)(int)>("fsync");
    return sync(library, fileDescriptor);
}

extern "C" int fdatasync(int fileDescriptor) {
    static const auto library = next<int (*)(int)>("fdatasync");
    return sync(library, fileDescriptor);
}

namespace tallowmere::testing {

DiskCallLog::DiskCallLog(int syncsFailWith, const QStringList& onlyFolders, int syncsBefore,
                         int syncsFailing) {
    const std::lock_guard<std::mutex> lock(noting);
    noted = new QList<DiskCall>;
    syncError = syncsFailWith;
    // An empty list means every folder.
    failingFolders = onlyFolders.isEmpty() ? nullptr : new QStringList(onlyFolders);
    syncsLeftBefore = syncsBefore;
    syncsLeftFailing = syncsFailing;
}

DiskCallLog::~DiskCallLog() {
    const std::lock_guard<std::mutex> lock(noting);
    delete noted;
    noted = nullptr;
    syncError = 0;
    delete failingFolders;
    failingFolders = nullptr;
}

QList<DiskCall> DiskCallLog::calls() const {
    const std::lock_guard<std::mutex> lock(noting);
    return *noted;
}

void noteRename(const char* from, const char* to, ino_t file) {
    const std::lock_guard<std::mutex> lock(noting);
    if (noted != nullptr)
        noted->append({DiskCall::Kind::rename, QFile::decodeName(from), QFile::decodeName(to), file});
}

} // namespace tallowmere::testing
