/*
 * Wraps SQLite's default file access in a copy that is registered as the new default, so stores
 * opened afterwards read and write through forwarding files that can be told to fail. Opens,
 * writes and syncs consult one static State holding the wrapped access, the current fault, how
 * many more calls it applies to, and the error number it last reported. File-control and
 * last-error queries report that number back, as the system's own file access would. Each wrapped
 * file's storage is a File header followed directly by the real file's storage. Files opened
 * before construction keep the real methods and never fail.
 */
#pragma once

#include <sqlite3.h>

#include <cerrno>

namespace tallowmere::testing {

// Makes the disk under every store opened while it lives fail on purpose: it wraps SQLite's own file
// access and answers opens, writes or syncs with the error a failing or full disk gives, as often as
// asked.
//   FaultyDisk disk;                 // before the store is opened
//   disk.inject(FaultyDisk::Fault::syncFull);
//   disk.inject(FaultyDisk::Fault::openError, 1); // only the next file opened fails
class FaultyDisk {
public:
    // Open faults hit xOpen, write faults xWrite and sync faults xSync. The Full variants report
    // ENOSPC where the others report EIO.
    enum class Fault { none, openError, writeError, writeFull, syncError, syncFull };

    // The whole real structure is copied, so every entry not replaced below, such as delete or
    // access, still goes straight to the real file access.
    FaultyDisk() {
        state().real = sqlite3_vfs_find(nullptr);
        state().vfs = *state().real;
        state().vfs.zName = "tallowmere-faulty-disk";
        // SQLite allocates szOsFile bytes for each file. Here that is the File header plus the
        // real file's own size, which File::real reaches at this + 1.
        state().vfs.szOsFile = int(sizeof(File)) + state().real->szOsFile;
        state().vfs.xOpen = open;
        state().vfs.xGetLastError = lastError;
        state().fault = Fault::none;
        // The second argument 1 makes this the default, so a store opened without naming a file
        // access uses it.
        sqlite3_vfs_register(&state().vfs, 1);
    }
    ~FaultyDisk() { sqlite3_vfs_unregister(&state().vfs); }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // The fault, for `times` calls, or until the next injection when that is -1.
    void inject(Fault fault, int times = -1) {
        state().fault = fault;
        state().remaining = times;
        // Clearing systemError makes file-control and last-error queries fall back to the real
        // answers until the new fault actually fires.
        state().systemError = 0;
    }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    struct State {
        sqlite3_vfs vfs;
        sqlite3_vfs* real = nullptr;
        Fault fault = Fault::none;
        int remaining = -1;
        int systemError = 0;
    };
    // The callbacks are plain function pointers with no user argument, so they reach the shared
    // state through this function-local static.
    static State& state() {
        static State instance;
        return instance;
    }
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real(); }
    // Whether the fault is `fault`, counting the call when it is.
    static bool faultIs(Fault fault) {
        if (state().fault != fault)
            return false;
        // The count works like this: with remaining at 2, the first matching call leaves 1 and the
        // second reaches 0 and clears the fault, so exactly two calls fail. With -1 the count
        // never reaches 0, so the fault stays.
        if (state().remaining > 0 && --state().remaining == 0)
            state().fault = Fault::none;
        return true;
    }
    static int fail(int systemError, int code) {
        state().systemError = systemError;
        // errno is set as well, so code that reads errno right after the failing call sees the
        // injected error.
        errno = systemError;
        return code;
    }

    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        if (faultIs(Fault::writeError))
            return fail(EIO, SQLITE_IOERR_WRITE);
        if (faultIs(Fault::writeFull))
            return fail(ENOSPC, SQLITE_FULL);
        // With no matching fault, the call goes to the real file's own methods on the real file's
        // storage.
        return real(file)->pMethods->xWrite(real(file), data, amount, offset);
    }
    static int sync(sqlite3_file* file, int flags) {
        if (faultIs(Fault::syncError))
            return fail(EIO, SQLITE_IOERR_FSYNC);
        // A full disk at sync time is still reported as SQLITE_IOERR_FSYNC; only the error number,
        // ENOSPC instead of EIO, tells it apart from a plain sync error.
        if (faultIs(Fault::syncFull))
            return fail(ENOSPC, SQLITE_IOERR_FSYNC);
        return real(file)->pMethods->xSync(real(file), flags);
    }
    // The error number of the last injected fault, as the system's file access keeps it.
    static int fileControl(sqlite3_file* file, int operation, void* argument) {
        // Once a fault has fired, SQLITE_FCNTL_LAST_ERRNO is answered with the injected error
        // number instead of asking the real file.
        if (operation == SQLITE_FCNTL_LAST_ERRNO && state().systemError != 0) {
            *static_cast<int*>(argument) = state().systemError;
            return SQLITE_OK;
        }
        return real(file)->pMethods->xFileControl(real(file), operation, argument);
    }
    static int lastError(sqlite3_vfs*, int size, char* text) {
        // While an injected error is recorded, it is returned without filling the text buffer.
        return state().systemError ? state().systemError
                                   : state().real->xGetLastError(state().real, size, text);
    }

    static const sqlite3_io_methods* methods() {
        // Version 3 tells SQLite that the shared-memory and fetch entries exist. The entries
        // follow the field order of sqlite3_io_methods, and lambdas without captures convert to
        // the function pointers it needs.
        static const sqlite3_io_methods forwarding = {
            3,
            [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
            [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
                return real(f)->pMethods->xRead(real(f), data, amount, offset);
            },
            write,
            [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
            sync,
            [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
            [](sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); },
            [](sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); },
            [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); },
            fileControl,
            [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
            [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
            [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
            },
            [](sqlite3_file* f, int offset, int n, int flags) {
                return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
            },
            [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
            [](sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); },
            [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return real(f)->pMethods->xFetch(real(f), offset, amount, out);
            },
            [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return real(f)->pMethods->xUnfetch(real(f), offset, page);
            },
        };
        return &forwarding;
    }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* wrapper = reinterpret_cast<File*>(file);
        // SQLite does not call xClose on a file whose pMethods is still null after xOpen, so a
        // refused or failed open leaves nothing to close.
        wrapper->base.pMethods = nullptr;
        // As SQLite's own file access answers an open that the system refuses.
        if (faultIs(Fault::openError))
            return fail(EIO, SQLITE_CANTOPEN);
        const int result = state().real->xOpen(state().real, name, wrapper->real(), flags, outFlags);
        // Forwarding methods are attached only when the real open set methods of its own. The
        // result is passed back unchanged, even when it is an error.
        if (wrapper->real()->pMethods != nullptr)
            wrapper->base.pMethods = methods();
        return result;
    }
};

} // namespace tallowmere::testing
