#include "OrdinaryUser.h"
#include "store/FaultyDisk.h"
#include "store/StoreTestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

// Opens the store in `folder`; true when it is refused with a message that holds `reason`.
bool refusedSaying(const QString& folder, const QString& reason) {
    try {
        ModelContainer container(folder, recordTypes(TallowmereSchema()));
        std::fprintf(stderr, "opened\n");
        return false;
    } catch (const StoreError& error) {
        if (!error.message().contains(reason))
            std::fprintf(stderr, "refused: %s\n", qPrintable(error.message()));
        return error.message().contains(reason);
    }
}

// Runs `check` in a process of its own, so that limits set there hold for it alone.
bool inProcessOfItsOwn(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child == 0)
        _exit(check() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A lock file that cannot be written says why in the system's words: in a folder the user may not write
// in, and when the file is cut short (here by a limit on the size of the files the process writes, which
// leaves room for a shorter file).
TEST(StoreLockFaults, ALockFileThatCannotBeWrittenSaysWhy) {
    const auto cannotBeWritten = [](const QString& folder, const char* reason) {
        return QStringLiteral("its lock file “%1/default.store.lock” cannot be written: %2")
            .arg(folder, QString::fromLatin1(reason));
    };
    QTemporaryDir readOnly;
    ASSERT_TRUE(QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_TRUE(asOrdinaryUser(readOnly.path(), [&] {
        return refusedSaying(readOnly.path(), cannotBeWritten(readOnly.path(), "Permission denied"));
    }));

    QTemporaryDir limited;
    EXPECT_TRUE(inProcessOfItsOwn([&] {
        const rlimit fileSize{64, 64};
        std::signal(SIGXFSZ, SIG_IGN);
        return ::setrlimit(RLIMIT_FSIZE, &fileSize) == 0 &&
               refusedSaying(limited.path(), cannotBeWritten(limited.path(), "File too large"));
    }));
    EXPECT_EQ(QDir(limited.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// A store that cannot be made, opened or read says why in the system's words, after SQLite's own where it
// has any.
TEST(StoreOpeningFaults, EachRefusalNamesTheReasonTheSystemGave) {
    const auto existingStore = [](const QString& folder) {
        ModelContainer(folder, recordTypes(TallowmereSchema()));
    };
    const auto withPermissions = [&](QFile::Permissions permissions) {
        return [=](const QString& folder) {
            existingStore(folder);
            QFile::setPermissions(QDir(folder).filePath(QStringLiteral("default.store")), permissions);
        };
    };
    const struct {
        const char* name;
        std::function<void(const QString& folder)> prepare;
        FaultyDisk::Fault fault;
        QString reason;
        bool asOrdinaryUser = false;
    } cases[] = {
        {"a new store that cannot be opened",
         {},
         FaultyDisk::Fault::openError,
         "(unable to open database file: Input/output error)"},
        {"a store that cannot be opened", existingStore, FaultyDisk::Fault::openError,
         "(unable to open database file: Input/output error)"},
        {"a new store on a failing disk", {}, FaultyDisk::Fault::writeError, ": Input/output error)"},
        {"a new store whose sync fails", {}, FaultyDisk::Fault::syncError, ": Input/output error)"},
        {"a new store on a full disk", {}, FaultyDisk::Fault::writeFull, ": No space left on device)"},
        {"a store the user may not write", withPermissions(QFile::ReadOwner | QFile::ReadOther),
         FaultyDisk::Fault::none, "(it cannot be opened for writing: Permission denied)", true},
        {"a store the user may not read", withPermissions({}), FaultyDisk::Fault::none,
         "(it cannot be read: Permission denied)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        if (c.prepare)
            c.prepare(folder.path());
        FaultyDisk disk;
        disk.inject(c.fault);
        const auto refused = [&] { return refusedSaying(folder.path(), c.reason); };
        EXPECT_TRUE(c.asOrdinaryUser ? asOrdinaryUser(folder.path(), refused) : refused());
    }
}

} // namespace
