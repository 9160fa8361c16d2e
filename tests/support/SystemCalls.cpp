// The calls are taken over by defining them in the test program itself, where the program's own code finds them first;
// each goes on to the system's own unless a rule says otherwise. No system header declares them here, so that the
// definitions need not repeat their declarations' attributes.

#include "support/SystemCalls.h"

#include <dlfcn.h>
#include <linux/fs.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <mutex>

namespace quorravel::SystemCalls {

namespace {

struct Rule {
    int error = 0;
    int failures = 0;
    std::function<void()> action;
    int actions = 0;
    int made = 0;
};

std::mutex guard;
std::array<Rule, 5> rules;

/// Applies the rule of the call. Says whether the call should go on, having set errno where it should not.
bool allowed(Call call) {
    std::function<void()> action;
    {
        const std::lock_guard lock(guard);
        Rule& rule = rules[static_cast<std::size_t>(call)];
        ++rule.made;
        if (rule.actions > 0) {
            --rule.actions;
            action = rule.action;
        }
    }
    if (action) action();
    const std::lock_guard lock(guard);
    Rule& rule = rules[static_cast<std::size_t>(call)];
    if (rule.failures <= 0) return true;
    --rule.failures;
    errno = rule.error;
    return false;
}

template <class Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void fail(Call call, int error, int times) {
    const std::lock_guard lock(guard);
    rules[static_cast<std::size_t>(call)].error = error;
    rules[static_cast<std::size_t>(call)].failures = times;
}

void before(Call call, std::function<void()> action, int times) {
    const std::lock_guard lock(guard);
    rules[static_cast<std::size_t>(call)].action = std::move(action);
    rules[static_cast<std::size_t>(call)].actions = times;
}

int count(Call call) {
    const std::lock_guard lock(guard);
    return rules[static_cast<std::size_t>(call)].made;
}

void clear() {
    const std::lock_guard lock(guard);
    rules = {};
}

}  // namespace quorravel::SystemCalls

using quorravel::SystemCalls::allowed;
using quorravel::SystemCalls::Call;
using quorravel::SystemCalls::real;

extern "C" {

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    static auto* const system = real<int(int, const char*, int, const char*, unsigned int)>("renameat2");
    const Call call = flags & RENAME_EXCHANGE ? Call::Swap : Call::MoveWhereNothingIs;
    if (flags & (RENAME_EXCHANGE | RENAME_NOREPLACE) && !allowed(call)) return -1;
    return system(fromFolder, from, toFolder, to, flags);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    static auto* const system = real<int(int, const char*, int, const char*)>("renameat");
    return allowed(Call::Move) ? system(fromFolder, from, toFolder, to) : -1;
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    static auto* const system = real<int(int, const char*, int, const char*, int)>("linkat");
    return allowed(Call::SecondName) ? system(fromFolder, from, toFolder, to, flags) : -1;
}

int fsync(int file) {
    static auto* const system = real<int(int)>("fsync");
    struct stat status {};
    if (fstat(file, &status) == 0 && S_ISDIR(status.st_mode) && !allowed(Call::FolderSync)) return -1;
    return system(file);
}

}  // extern "C"
