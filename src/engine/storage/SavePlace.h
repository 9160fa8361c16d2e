#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/KeptFile.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/SaveLink.h"

namespace quorravel {

/// What stands where the save belongs: "save.db" in the save folder, or the file that a link there led to when the game
/// started. It reads and keeps what it finds, and puts a whole new file in its place. Every file is reached from its
/// folder's descriptor, so that a folder's path may be as long as the system allows, and nothing found is opened in a
/// way that could wait.
class SavePlace {
public:
    using Found = SaveFiles::Found;

    /// Throws `StoreError` when the folder cannot be made or opened, or another copy of the game is using it.
    explicit SavePlace(const std::string& directory);

    /// The save file, where a link in the save folder leads.
    const std::string& path() const { return path_; }
    /// Whether a link in the save folder leads to the save.
    bool linked() const { return link_.has_value(); }

    /// Opens the folders again when they have been deleted, and perhaps made again, since they were opened. Says what
    /// went wrong, if anything.
    std::optional<std::string> hold();
    /// Makes the link to the save again when it is no longer there as it was. Whatever stood in its place is kept
    /// beside it, and the paths of what was kept given in `kept`. Says what went wrong, if anything.
    std::optional<std::string> holdLink(std::vector<std::string>& kept);

    /// Whether an older version of the game left a change to the save half made, or another tool left changes beside
    /// it, which are to be played into it before it is read.
    bool olderWritePending() const;
    /// Plays them in. Says what went wrong, if anything.
    std::optional<std::string> finishOlderWrite();

    Found read() const;
    /// The save before the last, which each save leaves beside the new one ("save.db.writing").
    Found readEarlier() const;
    /// Moves the save before the last into the save's place, where nothing stands. Says what went wrong, if anything.
    std::optional<std::string> restoreEarlier();
    /// Clears what a save that was cut short may have left beside the save.
    void clearEarlier();

    /// Keeps what stands in the save's place as "save.db.KIND-N", with a journal beside it, and gives its path in
    /// `kept`. Says what went wrong, if anything.
    std::optional<std::string> keep(const std::string& kind, KeptFile::How how, std::string& kept);

    /// The kind to keep a file that was not expected as, given its bytes.
    using Judge = std::function<std::string(const std::string& bytes)>;
    struct Put {
        /// Whether the new save stands in the save's place.
        bool placed = false;
        /// What went wrong, if anything. A save in its place may still have failed to become lasting.
        std::string failure;
        /// What was kept on the way, each a path and what it was.
        std::vector<std::pair<std::string, std::string>> kept;
    };
    /// Writes the bytes into a file of their own beside the save and swaps it into the save's place, which takes a sync
    /// of the file and one of its folder. The save before is then kept beside it, to be written over by the next. What
    /// comes out of the save's place that is not `expected`, which `read` found, is kept as `judge` says.
    Put put(const std::string& bytes, const Found& expected, const Judge& judge);

private:
    /// A whole save is written under the save's name with this beside it, and then put in the save's place, so that a
    /// save is there at every moment.
    static constexpr const char* WRITING = ".writing";

    /// The folder that holds the file.
    int fileFolder() const { return (fileFolder_.held() ? fileFolder_ : folder_).descriptor(); }
    /// The path of a name beside the file.
    std::string besideFile(const std::string& name) const;
    /// Opens the file that a save is written into, keeping aside what stands there that is not the game's own.
    int openSpare(Put& put);
    /// Puts the written file in the save's place. Says whether it swapped it with what stood there.
    bool place(const Found& expected, const Judge& judge, Put& put);
    /// Keeps or clears what came out of the save's place.
    void lookAtSwappedOut(const Found& expected, const Judge& judge, bool synced, Put& put);
    /// Clears the game's own file `own` from where a save is written; what came there instead meanwhile is kept. Says
    /// whether nothing of the game's is left there.
    bool clearWriting(const SaveFiles::FileId& own, Put& put);
    /// Moves a journal beside the save along with the file, or deletes it when `to` is empty.
    void moveJournal(const std::string& to);

    SaveFolder folder_;
    /// The folder that holds the file, when a link leads out of the save folder.
    SaveFolder fileFolder_;
    /// The file's name in its folder.
    std::string name_ = "save.db";
    std::string path_;
    std::optional<SaveLink> link_;
    /// The file that the last save put in place, and the one before it, which waits beside it to be written over.
    std::optional<SaveFiles::FileId> lastPut_, spare_;
    /// Where the file system cannot swap two names.
    bool cannotSwap_ = false;
};

}  // namespace quorravel
