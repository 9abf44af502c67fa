#pragma once

#include "platform/WriteAll.h"

#include <cerrno>
#include <utility>

namespace tallowmere::testing {

// While it lives, a written file's sync to the disk fails with `errorNumber` (EIO, ENOSPC), as a failing
// disk or a full network share answers: every sync, or every one after the first `syncsThatSucceed`.
class FailingSync {
public:
    explicit FailingSync(int errorNumber, int syncsThatSucceed = 0)
        : m_previous(std::exchange(syncFileData, &fail)) {
        s_errorNumber = errorNumber;
        s_syncsThatSucceed = syncsThatSucceed;
        s_realSync = m_previous;
    }
    ~FailingSync() { syncFileData = m_previous; }
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;

private:
    static int fail(int fileDescriptor) {
        if (s_syncsThatSucceed > 0) {
            --s_syncsThatSucceed;
            return s_realSync(fileDescriptor);
        }
        errno = s_errorNumber;
        return -1;
    }
    static inline int s_errorNumber = 0;
    static inline int s_syncsThatSucceed = 0;
    static inline int (*s_realSync)(int) = nullptr;
    int (*m_previous)(int);
};

} // namespace tallowmere::testing
