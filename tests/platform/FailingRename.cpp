/*
 * Replaces renameat2 for the whole test program. While a FailingRename is set up, the calls after
 * the first renamesBefore fail with its error for renamesFailing calls. Any other call runs the
 * next renameat2. A rename that succeeds is passed to noteRename with the inode read before it.
 */
#include "platform/FailingRename.h"

#include "platform/DiskCallLog.h"

#include <cerrno>
#include <cstdio>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

int errorToAnswer = 0;
int renamesLeftBefore = 0;
int renamesLeftFailing = 0;
int renamesFailed = 0;

} // namespace

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags) noexcept {
    // An errorToAnswer of 0 means no rename fails.
    if (errorToAnswer != 0 && renamesLeftFailing > 0) {
        if (renamesLeftBefore > 0) {
            --renamesLeftBefore;
        } else {
            --renamesLeftFailing;
            ++renamesFailed;
            errno = errorToAnswer;
            return -1;
        }
    }
    using Rename = int (*)(int, const char*, int, const char*, unsigned int);
    static const auto library = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "renameat2"));
    // The inode is read before the rename, while `from` still names the item. AT_SYMLINK_NOFOLLOW
    // makes it a link's own inode, and it stays 0 if the look fails.
    struct stat renamed {};
    ::fstatat(fromFolder, from, &renamed, AT_SYMLINK_NOFOLLOW);
    const int result = library(fromFolder, from, toFolder, to, flags);
    if (result == 0)
        tallowmere::testing::noteRename(from, to, renamed.st_ino);
    return result;
}

namespace tallowmere::testing {

FailingRename::FailingRename(int errorNumber, int renamesBefore, int renamesFailing) {
    errorToAnswer = errorNumber;
    renamesLeftBefore = renamesBefore;
    renamesLeftFailing = renamesFailing;
    renamesFailed = 0;
}

FailingRename::~FailingRename() {
    // Only the error is cleared, so failed() still answers afterwards. The constructor resets
    // every count.
    errorToAnswer = 0;
}

int FailingRename::failed() const {
    return renamesFailed;
}

} // namespace tallowmere::testing
