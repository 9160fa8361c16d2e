#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/SaveFiles.h"
#include "engine/storage/StoreError.h"

namespace quorravel {

class SavePlace;

/// What the store tells the player of, beside its log line.
struct StoreNotice {
    enum class Kind {
        /// Saving has begun to fail. `path` is the save folder.
        SaveFailing,
        /// The save was damaged when the game started, and is kept under `path`. A new game begins.
        DamagedSaveSetAside,
        /// The save was damaged when the game started, and is kept under `path`. The game goes on from the save before.
        EarlierSaveRestored,
        /// A file found in the save's place while the game ran is kept under `path`, and the save is whole again.
        FoundFileKept,
    };
    Kind kind;
    std::string path;
    bool operator==(const StoreNotice&) const = default;
};

/// Texts under keys, kept in "save.db" in the save folder. Reads come from memory. What is flushed during one frame or
/// one lifecycle hook is written at its end as one whole save, so a save is on disk whole or not at all.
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
    /// Every save writes the whole file anew and puts it in place, so that after it the file holds exactly what the
    /// game holds, whatever was done to it since the last save. What the store finds in its place that is not what it
    /// last wrote is kept beside it first.
    void commit();
    /// Tells what the player should know of the save: saving that begins to fail (at the first failure, and again
    /// after a save has succeeded), a damaged save set aside, a file found in the save's place and kept. What happened
    /// while nobody listened, such as a damaged save found at the start, is told as soon as someone does.
    void onNotice(std::function<void(const StoreNotice&)> tell);

    /// Whether the last save that was tried failed: what was flushed before it is not all on disk.
    bool failing() const { return failing_; }

    const std::unordered_map<std::string, std::string>& all() const { return values_; }
    /// The save file, where a link in the save folder leads.
    const std::string& path() const;
    /// Where a damaged save was moved to when the store was opened; empty when it was sound.
    const std::string& damagedSavePath() const { return damagedSavePath_; }

private:
    void load();
    /// What went wrong, if anything.
    std::optional<std::string> write();
    /// Takes up the save before the last when the save cannot be, or else begins anew, keeping the save aside.
    void recover(const std::string& why);
    /// Keeps what was found in the save's place, once. Says what went wrong, if anything.
    std::optional<std::string> keepFound(const SaveFiles::Found& found);
    void tellKept(const std::string& kept, const std::string& what);
    void tell(StoreNotice notice);

    std::string directory_;
    std::unique_ptr<SavePlace> place_;
    std::string damagedSavePath_;
    /// What the file in the save's place holds, as the store last wrote or found it; none while nothing is on disk.
    std::optional<std::string> onDisk_;
    /// What was found in the save's place and kept, until the save is in its place, so that a save tried again does not
    /// keep it twice.
    std::string kept_, keptKind_;
    std::optional<SaveFiles::Found> keptFound_;
    std::unordered_map<std::string, std::string> values_;
    bool changed_ = false;
    bool flushRequested_ = false;
    bool failing_ = false;

    std::function<void(const StoreNotice&)> tell_;
    std::vector<StoreNotice> untold_;
};

KeyValueStore& store();

}  // namespace quorravel
