/*
 * Replaces stat, stat64, lstat, lstat64, statx, access and opendir for the whole test program so
 * that looks at chosen paths fail. Each FailingLook adds a numbered Rule to a shared vector. Each
 * replaced call asks failureOf, which walks the rules under a mutex and counts down the matching
 * rules. It then either sets errno and returns the failure value, or calls the next definition
 * found with dlsym(RTLD_NEXT). The vector is made by the first FailingLook and deleted with the
 * last.
 */
#include "platform/FailingLook.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <string>
#include <vector>

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The path is compared byte for byte with what the C call is given. `failed` counts the looks this
// rule has failed.
struct Rule {
    int number;
    std::string path;
    int errorNumber;
    int looksBefore;
    int looksFailing;
    int failed = 0;
};

// Made by the first FailingLook and gone with the last: a look made as the program loads finds none.
std::mutex looking;
std::vector<Rule>* rules = nullptr;
// Numbers are never reused, so removing one rule cannot make another FailingLook find the wrong
// one.
int nextRule = 0;

// The rule must be in the list, and the caller holds the lock.
Rule& ruleNumbered(int number) {
    return *std::find_if(rules->begin(), rules->end(),
                         [number](const Rule& rule) { return rule.number == number; });
}

// The error number a look at `path` is to fail with, counting the look, or 0.
int failureOf(const char* path) {
    // A null path matches no rule, so this returns before taking the lock.
    if (path == nullptr)
        return 0;
    const std::lock_guard<std::mutex> lock(looking);
    if (rules == nullptr)
        return 0;
    for (Rule& rule : *rules) {
        // An exhausted rule is skipped, so a later rule for the same path can fail the look.
        if (rule.path != path || rule.looksFailing == 0)
            continue;
        // A look counts down the skips of each matching rule it passes, but it fails with the
        // first rule that is past its skips. With looksBefore 1 and looksFailing 2, the first look
        // passes, the next two fail and the rest pass.
        if (rule.looksBefore > 0) {
            --rule.looksBefore;
            continue;
        }
        --rule.looksFailing;
        ++rule.failed;
        return rule.errorNumber;
    }
    return 0;
}

template <class Function> Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Fails the look at `path` where a rule says so; makes it with the library's function otherwise.
template <class Result, class Library, class... Arguments>
Result look(const char* path, Result failure, Library library, Arguments... arguments) {
    if (const int error = failureOf(path)) {
        errno = error;
        // The failure value is -1 for the stat family and access, and a null DIR* for opendir.
        return failure;
    }
    return library(arguments...);
}

} // namespace

extern "C" int stat(const char* path, struct stat* status) noexcept {
    static const auto library = next<int (*)(const char*, struct stat*)>("stat");
    return look(path, -1, library, path, status);
}

extern "C" int stat64(const char* path, struct stat64* status) noexcept {
    static const auto library = next<int (*)(const char*, struct stat64*)>("stat64");
    return look(path, -1, library, path, status);
}

extern "C" int lstat(const char* path, struct stat* status) noexcept {
    static const auto library = next<int (*)(const char*, struct stat*)>("lstat");
    return look(path, -1, library, path, status);
}

extern "C" int lstat64(const char* path, struct stat64* status) noexcept {
    static const auto library = next<int (*)(const char*, struct stat64*)>("lstat64");
    return look(path, -1, library, path, status);
}

// Only the path string is matched, not the folder it is relative to.
extern "C" int statx(int folder, const char* path, int flags, unsigned int mask,
                     struct statx* status) noexcept {
    static const auto library = next<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
    return look(path, -1, library, folder, path, flags, mask, status);
}

extern "C" int access(const char* path, int mode) noexcept {
    static const auto library = next<int (*)(const char*, int)>("access");
    return look(path, -1, library, path, mode);
}

extern "C" DIR* opendir(const char* path) {
    static const auto library = next<DIR* (*)(const char*)>("opendir");
    return look(path, static_cast<DIR*>(nullptr), library, path);
}

namespace tallowmere::testing {

FailingLook::FailingLook(const QString& path, int errorNumber, int looksBefore, int looksFailing) {
    const std::lock_guard<std::mutex> lock(looking);
    if (rules == nullptr)
        rules = new std::vector<Rule>;
    m_rule = nextRule++;
    // The path is encoded as the C calls will see it, so the comparison in failureOf matches.
    rules->push_back({m_rule, QFile::encodeName(path).toStdString(), errorNumber, looksBefore, looksFailing});
}

FailingLook::~FailingLook() {
    const std::lock_guard<std::mutex> lock(looking);
    const int number = m_rule;
    rules->erase(std::remove_if(rules->begin(), rules->end(),
                                [number](const Rule& rule) { return rule.number == number; }),
                 rules->end());
    // Deleting the empty vector lets failureOf return at once when no FailingLook lives.
    if (rules->empty()) {
        delete rules;
        rules = nullptr;
    }
}

int FailingLook::failed() const {
    const std::lock_guard<std::mutex> lock(looking);
    return ruleNumbered(m_rule).failed;
}

} // namespace tallowmere::testing
