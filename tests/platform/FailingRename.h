#pragma once

#include <climits>

namespace tallowmere::testing {

// While it lives, the C library's renameat2 (the rename that can refuse to replace) answers `errorNumber`
// as an older kernel (ENOSYS), a sandbox (EPERM) or a failing disk (EIO) answers: from the call after the
// first `renamesBefore`, for `renamesFailing` calls. A plain rename() goes on working. It stands in for
// the library's function in the whole test program, so the calls Qt makes fail too.
class FailingRename {
public:
    explicit FailingRename(int errorNumber, int renamesBefore = 0, int renamesFailing = INT_MAX);
    ~FailingRename();
    FailingRename(const FailingRename&) = delete;
    FailingRename& operator=(const FailingRename&) = delete;

    // How many calls it failed.
    int failed() const;
};

} // namespace tallowmere::testing
