#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>

namespace quorravel::SaveFiles {

/// A file as the file system knows it, whatever its names.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

/// Far larger than any save, which is some tens of kilobytes: what is larger is no save, and is never read whole.
inline constexpr std::size_t LARGEST_SAVE = 16 << 20;

/// What stands under a name in a folder. Nothing that is found there is opened in a way that could wait: a pipe or a
/// device is looked at, never read.
struct Found {
    enum class What {
        Nothing,
        /// A file, read whole into `bytes`.
        File,
        /// Something else, or a file too large or that cannot be read, left unread. `failure` tells which.
        Unread,
    };
    What what = What::Nothing;
    FileId id;
    std::string bytes;
    std::string failure;

    /// A file that holds something: an empty one is as good as none.
    bool holdsBytes() const { return what == What::File && !bytes.empty(); }
    /// Whether both are the same file holding the same bytes, or both nothing.
    bool sameAs(const Found& other) const {
        return what == other.what && (what == What::Nothing || id == other.id) && bytes == other.bytes;
    }
};

/// What stands under `name` in the folder `folder` (a descriptor), reached through a link there only when `follow`.
Found find(int folder, const std::string& name, bool follow);

std::optional<FileId> idAt(int folder, const std::string& name);
std::optional<std::string> linkTarget(int folder, const std::string& name);

/// Whether the file system cannot do what was asked in that way at all, as opposed to failing at it.
bool unsupported(int error);
/// Moves `from` to `to` in the folder where nothing stands, without ever replacing what might come there meanwhile.
bool moveWhereNothingIs(int folder, const std::string& from, const std::string& to);

/// Writes all of the bytes, going on after an interruption.
bool writeAll(int file, const std::string& bytes);

/// The system's reason for the last failure, as a sentence's end.
std::string lastFailure();

}  // namespace quorravel::SaveFiles
