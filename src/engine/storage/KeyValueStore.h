#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Refusal.h"

struct sqlite3;

namespace quorravel {

/// The save folder cannot be used. The message is a sentence for the player.
struct StoreError : Refusal {
    using Refusal::Refusal;
};

/// What the store tells the player of, beside its log line.
struct StoreNotice {
    enum class Kind {
        /// Saving has begun to fail. `path` is the save folder.
        SaveFailing,
        /// The save was damaged when the game started, and is kept under `path`. A new game begins.
        DamagedSaveSetAside,
        /// A file found in the save's place while the game ran is kept under `path`, and the save is whole again.
        FoundFileKept,
    };
    Kind kind;
    std::string path;
    bool operator==(const StoreNotice&) const = default;
};

/// Texts under keys, kept in "save.db" in the save folder. Reads come from memory. What is flushed during one frame or
/// one lifecycle hook is committed as one transaction at its end, so a save is on disk whole or not at all.
class KeyValueStore {
public:
    /// Throws `StoreError` when the folder or its save cannot be read, or another copy of the game is using them.
    explicit KeyValueStore(const std::string& directory);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    bool has(const std::string& key) const { return values_.contains(key); }
    /// Each gives the fallback when the key holds nothing, or nothing of that type.
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInt(const std::string& key, int fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;

    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }
    void setDouble(const std::string& key, double value);
    void setFloat(const std::string& key, float value) { setDouble(key, value); }
    void setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }
    void erase(const std::string& key);

    /// Asks for everything set so far to be written at the end of this frame.
    void flush() { flushRequested_ = true; }
    /// Writes what was flushed. A failure is logged, and the values are tried again with the next flush.
    ///
    /// Before it writes, the store makes sure that the file is still the one it last wrote. One that was deleted,
    /// emptied, replaced or damaged since, or whose folder was made again, is written again whole, in one transaction,
    /// also when nothing has changed; a file found in its place is kept beside it.
    void commit();
    /// Tells what the player should know of the save: saving that begins to fail (at the first failure, and again
    /// after a save has succeeded), a damaged save set aside, a file found in the save's place and kept. What happened
    /// while nobody listened, such as a damaged save found at the start, is told as soon as someone does.
    void onNotice(std::function<void(const StoreNotice&)> tell);

    const std::unordered_map<std::string, std::string>& all() const { return values_; }
    /// The save file, where a link in the save folder leads.
    const std::string& path() const { return path_; }
    /// Where a damaged save was moved to when the store was opened; empty when it was sound.
    const std::string& damagedSavePath() const { return damagedSavePath_; }

private:
    struct FileId {
        std::uint64_t device = 0, inode = 0;
        bool operator==(const FileId&) const = default;
    };
    /// What stands at the save's path when a save is due.
    enum class Found {
        /// The file that the store last wrote, holding its mark.
        Own,
        /// Nothing, and nothing was ever written.
        Nothing,
        /// The file that the store found at the start, written before files were marked.
        Unmarked,
        /// Nothing, or an empty file, where a save was.
        Lost,
        Replaced,
        Damaged,
    };
    struct Outcome {
        Found found;
        std::optional<std::string> failure;
    };

    void load();
    /// SQLite's result code.
    int open();
    bool setDamagedSaveAside();
    /// What went wrong, if anything.
    std::optional<std::string> write();
    /// Writes the changes in one transaction, if the file is the store's own. Otherwise writes nothing, and says what
    /// stands in its place.
    Outcome writeChanges();
    /// Writes every value into a new file, and puts that in place of what was found, which is kept when it holds
    /// anything.
    std::optional<std::string> writeWhole(Found found);
    /// Locks the folder again when it has been deleted, and perhaps made again, since it was locked. Says what went
    /// wrong, if anything.
    std::optional<std::string> holdFolder();
    void rememberFile();
    std::uint32_t nextMark();

    std::string directory_;
    std::string path_;
    std::string damagedSavePath_;
    sqlite3* database_ = nullptr;
    int folderLock_ = -1;
    /// The lock on the folder that holds the save, when a link leads there from the save folder.
    int fileFolderLock_ = -1;
    /// The file that was last written, or that was found; none while nothing is kept on disk.
    std::optional<FileId> written_;
    /// What the file holds to say that the store wrote it last; none in a file written before there were marks.
    std::optional<std::uint32_t> mark_;
    std::uint32_t marks_ = 0;
    std::unordered_map<std::string, std::string> values_;
    std::map<std::string, std::optional<std::string>> unwritten_;
    bool flushRequested_ = false;
    bool failing_ = false;
    void tell(StoreNotice notice);

    std::function<void(const StoreNotice&)> tell_;
    std::vector<StoreNotice> untold_;
};

KeyValueStore& store();

}  // namespace quorravel
