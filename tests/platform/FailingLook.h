#pragma once

#include <QString>

#include <cerrno>
#include <climits>

namespace tallowmere::testing {

// While it lives, every look the program makes at `path` fails with `errorNumber`, as a failing disk (EIO)
// or a folder on the way that cannot be searched (EACCES) answers: from the look after the first
// `looksBefore`, for `looksFailing` looks. A look is a call of the C library's stat, lstat, statx, access
// or opendir with that very path, as given (the system does not resolve it); the calls Qt and SQLite make
// count too, as FailingRename's do. Several may live at once, for several paths.
class FailingLook {
public:
    explicit FailingLook(const QString& path, int errorNumber = EIO, int looksBefore = 0,
                         int looksFailing = INT_MAX);
    ~FailingLook();
    FailingLook(const FailingLook&) = delete;
    FailingLook& operator=(const FailingLook&) = delete;

    // How many looks it failed.
    int failed() const;

private:
    int m_rule;
};

} // namespace tallowmere::testing
