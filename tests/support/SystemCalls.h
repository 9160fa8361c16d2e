#pragma once

#include <climits>
#include <functional>

namespace quorravel::SystemCalls {

/// The calls of the system through which a save finds its way to the disk, which a test can make fail, or do something
/// first, as a file system that refuses them or another program would.
enum class Call {
    /// renameat2 with RENAME_EXCHANGE.
    Swap,
    /// renameat2 with RENAME_NOREPLACE.
    MoveWhereNothingIs,
    /// renameat.
    Move,
    /// linkat.
    SecondName,
    /// fsync of a folder.
    FolderSync,
};

/// The next `times` calls fail with `error`, doing nothing.
void fail(Call call, int error, int times = INT_MAX);
/// `action` runs before each of the next `times` calls.
void before(Call call, std::function<void()> action, int times = 1);
/// How often the call was made since the rules were last cleared.
int count(Call call);
void clear();

/// Clears the rules when it goes.
struct Rules {
    Rules() { clear(); }
    Rules(const Rules&) = delete;
    ~Rules() { clear(); }
};

}  // namespace quorravel::SystemCalls
