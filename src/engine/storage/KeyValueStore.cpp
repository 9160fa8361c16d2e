/*
 * Holds a game's texts in memory, filled from the save at construction and written back as one
 * whole image. Setters only change values_ and mark changed_; commit acts on a requested flush by
 * calling write, which holds the folder, compares what stands on disk with onDisk_, has a
 * differing file kept, and then puts the new image in place. A save that cannot be read at the
 * start goes through recover. What the player should know passes through tell, which queues it
 * until a listener is set.
 */
#include "engine/storage/KeyValueStore.h"

#include <charconv>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/SaveImage.h"
#include "engine/storage/SavePlace.h"

namespace quorravel {

namespace {

template <class Number>
Number parseOr(const std::string& text, Number fallback) {
    // The whole text has to be the number: "12" gives 12, while "", "12px", "1.5" read as an int,
    // and a number out of the type's range all give the fallback.
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

/// How a file found in the save's place is kept.
std::string kindOf(const std::string& bytes) {
    std::unordered_map<std::string, std::string> values;
    // The values are thrown away, as only the verdict counts. A database without the store's table
    // reads as Foreign, and so is "damaged" here too.
    return SaveImage::read(bytes, values) == SaveImage::Reading::Sound ? "replaced" : "damaged";
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& directory)
    : directory_(directory), place_(std::make_unique<SavePlace>(directory)) {
    load();
}

// Defined here because the header only declares SavePlace, and its unique_ptr needs the full type
// to delete it. Nothing is written on destruction: changes not yet committed are lost.
KeyValueStore::~KeyValueStore() = default;

const std::string& KeyValueStore::path() const {
    return place_->path();
}

void KeyValueStore::load() {
    SaveFiles::Found found = place_->read();
    if (found.what == SaveFiles::Found::What::File && place_->olderWritePending()) {
        // An older version of the game was stopped in the middle of a save, or another tool left its changes beside.
        if (const auto failed = place_->finishOlderWrite())
            return recover("its last change cannot be played back (" + *failed + ")");
        // Playing the change in alters the file, so the bytes read before no longer match what is
        // on disk.
        found = place_->read();
    }
    switch (found.what) {
        case SaveFiles::Found::What::Nothing: place_->clearEarlier(); return;
        case SaveFiles::Found::What::Unread: return recover(found.failure);
        case SaveFiles::Found::What::File: break;
    }
    if (SaveImage::read(found.bytes, values_) != SaveImage::Reading::Sound) return recover("it is damaged");
    // An empty file reads as sound, with no values. onDisk_ then stays unset, just as when there
    // is no file, which is how write compares it.
    if (!found.bytes.empty()) onDisk_ = found.bytes;
    place_->clearEarlier();
}

void KeyValueStore::recover(const std::string& why) {
    // Only a save that the game wrote whole, with the seal of every value, is taken up in its place.
    const SaveFiles::Found earlier = place_->readEarlier();
    // Read into a map of its own, so that values_ takes these up only once the earlier save is
    // back in place.
    std::unordered_map<std::string, std::string> values;
    bool sealed = false;
    const bool usable =
        earlier.holdsBytes() && SaveImage::read(earlier.bytes, values, &sealed) == SaveImage::Reading::Sound && sealed;
    // Playing on without a save that may be sound would end in writing over it. Another program's database is no save
    // of the game either.
    std::string aside;
    if (const auto failed = place_->keep("damaged", KeptFile::How::Away, aside)) {
        throw StoreError(Refusal::Kind::DamagedSaveStuck, path(),
                         "The save " + path() + " is damaged, and cannot be set aside (" + *failed + ").");
    }
    damagedSavePath_ = aside;
    values_.clear();
    if (usable) {
        // On failure, values_ stays empty and onDisk_ unset, and the code falls through to the
        // notice of a new game.
        if (const auto failed = place_->restoreEarlier()) {
            // Left where it is, it is kept at the first save.
            logWarning("store", "The save before could not be put in its place (" + *failed + ").");
        } else {
            values_ = std::move(values);
            // The first write must know the restored file as the store's own, or it would keep it
            // as a stranger's.
            onDisk_ = earlier.bytes;
            logWarning("store", "The save could not be read: " + why + ". It is kept as " + aside +
                                    ", and the game goes on from the save before it.");
            tell({StoreNotice::Kind::EarlierSaveRestored, aside});
            return;
        }
    } else {
        place_->clearEarlier();
    }
    logWarning("store", "The save could not be read: " + why + ". It is kept as " + aside + ", and a new game begins.");
    tell({StoreNotice::Kind::DamagedSaveSetAside, aside});
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    return parseOr(getString(key), fallback);
}

double KeyValueStore::getDouble(const std::string& key, double fallback) const {
    return parseOr(getString(key), fallback);
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    const std::string text = getString(key);
    // Only the two exact words decide. A missing key reads as "", and like "1" it gives the
    // fallback.
    return text == "true" || (text != "false" && fallback);
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    // A new key counts as a change even when its value is empty, since has() now finds it. Setting
    // the same value again does not, which spares a write.
    const auto [entry, isNew] = values_.try_emplace(key);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    changed_ = true;
}

void KeyValueStore::setDouble(const std::string& key, double value) {
    char text[32];
    // Gives the shortest text that reads back as the same double, at most 24 characters. The float
    // 0.1f arrives widened and is stored as "0.10000000149011612", which getFloat narrows to 0.1f
    // again.
    setString(key, {text, std::to_chars(text, text + sizeof text, value).ptr});
}

void KeyValueStore::erase(const std::string& key) {
    if (values_.erase(key) > 0) changed_ = true;
}

void KeyValueStore::commit() {
    // Several flushes become one write. The request is cleared before writing, so a failed save
    // waits for the next flush instead of being tried at every commit.
    if (!std::exchange(flushRequested_, false)) return;
    const std::optional<std::string> failure = write();
    if (!failure) {
        failing_ = false;
        return;
    }
    logError("store", "Could not write " + path() + ": " + *failure);
    // Told once for each run of failures: with fail, fail, success, fail, the first and the fourth
    // are told.
    if (!std::exchange(failing_, true)) tell({StoreNotice::Kind::SaveFailing, directory_});
}

void KeyValueStore::onNotice(std::function<void(const StoreNotice&)> tell) {
    tell_ = std::move(tell);
    if (!tell_) return;
    // The queue is emptied before the listener runs, so each notice is told once.
    for (const StoreNotice& notice : std::exchange(untold_, {})) tell_(notice);
}

void KeyValueStore::tell(StoreNotice notice) {
    if (tell_) {
        tell_(notice);
    } else {
        untold_.push_back(std::move(notice));
    }
}

std::optional<std::string> KeyValueStore::write() {
    if (auto failed = place_->hold()) return failed;
    std::vector<std::string> linkKept;
    const auto linkFailed = place_->holdLink(linkKept);
    for (const std::string& kept : linkKept) tellKept(kept, directory_ + "/save.db was no longer the link to the save");
    if (linkFailed) return linkFailed;

    const SaveFiles::Found found = place_->read();
    const bool unread = found.what == SaveFiles::Found::What::Unread;
    // Compared by content: the same bytes, or nothing (or an empty file) where nothing was on
    // disk. If the save was deleted, onDisk_ is still set, so it is written again even with no
    // value changed.
    const bool own = found.holdsBytes() ? onDisk_ == found.bytes : !unread && !onDisk_;
    if (own && !changed_) return std::nullopt;
    if (!own && (found.holdsBytes() || unread)) {
        if (auto failed = keepFound(found)) return failed;
    }

    const std::string image = SaveImage::write(values_);
    // A store without values still gives a database with its table, so an empty image means
    // failure.
    if (image.empty()) return "the save cannot be made in memory";
    // What could not be read has been moved aside.
    const SaveFiles::Found nothing;
    const SavePlace::Put put = place_->put(image, unread ? nothing : found, kindOf);
    // onDisk_, changed_ and the kept_ fields stay as they were, so the next try starts from the
    // same state.
    if (!put.placed) return put.failure;
    // Worked out before onDisk_ is replaced below.
    const bool lost = onDisk_ && !found.holdsBytes() && kept_.empty();
    onDisk_ = image;
    changed_ = false;

    if (lost) logWarning("store", path() + " was deleted or emptied while the game ran, and is whole again.");
    if (!kept_.empty()) tellKept(kept_, path() + " was " + keptKind_);
    kept_.clear();
    keptFound_.reset();
    for (const auto& [kept, what] : put.kept) tellKept(kept, what);
    // In place but perhaps not lasting, the save is made again at the next flush.
    if (!put.failure.empty()) changed_ = true;
    // The new image is already in onDisk_, so the next write takes the file for its own, and
    // changed_ makes it write again.
    return put.failure.empty() ? std::nullopt : std::optional(put.failure);
}

std::optional<std::string> KeyValueStore::keepFound(const SaveFiles::Found& found) {
    // Kept when a save was tried before, which failed.
    if (!kept_.empty() && keptFound_ && keptFound_->sameAs(found)) return std::nullopt;
    // What cannot be read is no save, and goes aside at once. A file stays until the save takes its place.
    const bool file = found.what == SaveFiles::Found::What::File;
    const std::string kind = file ? kindOf(found.bytes) : "replaced";
    std::string kept;
    if (auto failed = place_->keep(kind, file ? KeptFile::How::SecondName : KeptFile::How::Away, kept)) {
        return "what was found in its place cannot be kept: " + *failed;
    }
    // Set only once keeping has succeeded, and held until a save is placed: only then does write
    // tell of it.
    kept_ = kept;
    keptKind_ = file ? kind : "replaced by what is no save (" + found.failure + ")";
    keptFound_ = found;
    return std::nullopt;
}

void KeyValueStore::tellKept(const std::string& kept, const std::string& what) {
    logWarning("store",
               what + " while the game ran, and is whole again. What was found in its place is kept as " + kept + ".");
    tell({StoreNotice::Kind::FoundFileKept, kept});
}

}  // namespace quorravel
