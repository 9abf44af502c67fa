#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tallowmere::testing {

constexpr uid_t ordinaryUser = 65534; // nobody
constexpr gid_t ordinaryGroup = 65534;

// Runs `check` as an ordinary user, whose file permissions apply, and gives its result. As root the
// check runs in a child process that drops to "nobody"; the folder and its direct entries are handed to
// that user first.
inline bool asOrdinaryUser(const QString& folder, const std::function<bool()>& check) {
    if (geteuid() != 0) {
        return check();
    }
    for (const QFileInfo& info :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        EXPECT_EQ(lchown(QFile::encodeName(info.filePath()).constData(), ordinaryUser, ordinaryGroup), 0);
    }
    EXPECT_EQ(chown(QFile::encodeName(folder).constData(), ordinaryUser, ordinaryGroup), 0);
    const pid_t child = fork();
    if (child == 0) {
        const bool dropped =
            setgroups(0, nullptr) == 0 && setgid(ordinaryGroup) == 0 && setuid(ordinaryUser) == 0;
        // Whatever happens, the child ends here: it never goes on with the tests of its parent.
        bool passed = false;
        try {
            passed = dropped && check();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "threw as an ordinary user: %s\n", error.what());
        } catch (...) {
            std::fprintf(stderr, "threw as an ordinary user\n");
        }
        _exit(passed ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace tallowmere::testing
