#pragma once

#include "platform/WriteAll.h"

#include <cerrno>
#include <utility>

namespace tallowmere::testing {

// While it lives, every written file's sync to the disk fails with `errorNumber` (EIO, ENOSPC), as a
// failing disk or a full network share answers.
class FailingSync {
public:
    explicit FailingSync(int errorNumber) : m_previous(std::exchange(syncFileData, &fail)) {
        s_errorNumber = errorNumber;
    }
    ~FailingSync() { syncFileData = m_previous; }
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;

private:
    static int fail(int) {
        errno = s_errorNumber;
        return -1;
    }
    static inline int s_errorNumber = 0;
    int (*m_previous)(int);
};

} // namespace tallowmere::testing
