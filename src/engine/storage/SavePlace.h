#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace quorravel {

/// What stands where the save belongs: "save.db" in the save folder, or the file that a link there led to when the game
/// started. It holds the folders locked, reads and keeps what it finds, and puts a whole new file in its place. Every
/// file is reached from its folder's descriptor, so that a folder's path may be as long as the system allows.
class SavePlace {
public:
    /// Throws `StoreError` when the folder cannot be made or opened, another copy of the game is using it, or what
    /// stands in the save's place is neither a file nor a link to one.
    explicit SavePlace(const std::string& directory);
    SavePlace(const SavePlace&) = delete;
    SavePlace& operator=(const SavePlace&) = delete;
    ~SavePlace();

    struct FileId {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const FileId&) const = default;
    };
    struct Found {
        /// None when nothing stands there.
        std::optional<FileId> id;
        std::string bytes;
        /// Why it could not be read, when it could not.
        std::string failure;
    };

    /// The save file, where a link in the save folder leads.
    const std::string& path() const { return path_; }
    /// Whether a link in the save folder leads to the save.
    bool linked() const { return link_.has_value(); }

    /// Opens the folders again when they have been deleted, and perhaps made again, since they were opened. Says what
    /// went wrong, if anything.
    std::optional<std::string> hold();
    /// Makes the link to the save again when it is no longer there as it was. Whatever stood in its place is kept
    /// beside it, and its name is given in `kept`. Says what went wrong, if anything.
    std::optional<std::string> holdLink(std::string& kept);

    /// Plays back what an older version of the game left half written, if anything. Says what went wrong, if anything.
    std::optional<std::string> finishOlderWrite();
    Found read() const;
    /// Gives what stands in the save's place a second name beside it, "save.db.KIND-N", or where that cannot be, a
    /// copy of its own. Says what went wrong, if anything.
    std::optional<std::string> keep(const std::string& kind, std::string& name);
    /// Moves what stands in the save's place to "save.db.KIND-N".
    std::optional<std::string> setAside(const std::string& kind, std::string& name);

    /// What to do with the file that stood in the save's place and was not the one that `read` found: the kind to keep
    /// it as, given its bytes.
    using Judge = std::function<std::string(const std::string& bytes)>;
    /// Writes the bytes into a file of their own beside the save and swaps it into the save's place, which takes a sync
    /// of the file and one of its folder. The save before is then kept beside it, to be written over by the next.
    /// Should the file swapped out not be the one that `read` found as `expected`, it is kept as `judge` says, and its
    /// name given in `kept`. Says what went wrong, if anything; then the save's place is as it was.
    std::optional<std::string> put(const std::string& bytes, const std::optional<FileId>& expected, const Judge& judge,
                                   std::string& kept);

private:
    struct Folder {
        std::string path;
        int descriptor = -1;
    };
    struct Link {
        std::string target;
        FileId id;
    };

    /// A name beside the save that nothing has yet, such as "save.db.damaged-1".
    std::string freeName(const std::string& kind) const;
    /// Moves a journal beside the save along with the file, or deletes it when `to` is empty.
    void moveJournal(const std::string& to);

    Folder folder_;
    /// The folder that holds the file, when a link leads out of the save folder.
    Folder fileFolder_;
    /// The file's name in its folder.
    std::string name_ = "save.db";
    std::string path_;
    std::optional<Link> link_;
    /// The file that the last save put in place, and the one before it, which waits beside it to be written over.
    std::optional<FileId> lastPut_, spare_;
};

}  // namespace quorravel
