#pragma once

#include <optional>
#include <string>

namespace quorravel::OlderWrite {

/// What SQLite, as older versions of the game used it, kept beside the save: the pages that a change replaced, to be
/// put back should the change be cut short, and in another tool's mode, the changes not yet in the file.
inline constexpr const char* JOURNAL = "-journal";
inline constexpr const char* LOG = "-wal";

/// Whether what stands beside the save `name` in the folder (a descriptor) still has to be played into it: a journal
/// of a change that was cut short, or a log of changes. Older versions kept a journal there at all times, emptied.
bool pending(int folder, const std::string& name);

/// Plays it into the save at `path`, as SQLite does when it opens the file. Says what went wrong, if anything: then
/// the save may be half written.
std::optional<std::string> finish(const std::string& path);

}  // namespace quorravel::OlderWrite
