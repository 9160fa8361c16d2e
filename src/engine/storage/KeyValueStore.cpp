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
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

/// How a file found in the save's place is kept.
std::string kindOf(const std::string& bytes) {
    std::unordered_map<std::string, std::string> values;
    return SaveImage::read(bytes, values) == SaveImage::Reading::Sound ? "replaced" : "damaged";
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& directory)
    : directory_(directory), place_(std::make_unique<SavePlace>(directory)) {
    load();
}

KeyValueStore::~KeyValueStore() = default;

const std::string& KeyValueStore::path() const {
    return place_->path();
}

void KeyValueStore::load() {
    if (const auto failed = place_->finishOlderWrite()) {
        throw StoreError(Refusal::Kind::UnreadableSave, path(),
                         "The save " + path() + " cannot be read (" + *failed + ").");
    }
    const SavePlace::Found found = place_->read();
    if (!found.failure.empty())
        throw StoreError(Refusal::Kind::UnreadableSave, path(),
                         "The save " + path() + " cannot be read (" + found.failure + ").");
    if (!found.id) return;
    if (SaveImage::read(found.bytes, values_) == SaveImage::Reading::Sound) {
        if (!found.bytes.empty()) onDisk_ = found.bytes;
        return;
    }
    // Playing on without a save that may be sound would end in writing over it. Another program's database is no save
    // of the game either.
    std::string aside;
    if (const auto failed = place_->setAside("damaged", aside)) {
        throw StoreError(Refusal::Kind::DamagedSaveStuck, path(),
                         "The save " + path() + " is damaged, and cannot be set aside (" + *failed + ").");
    }
    damagedSavePath_ = aside;
    logWarning("store", "The save was damaged. It is kept as " + aside + ", and a new game begins.");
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
    return text == "true" || (text != "false" && fallback);
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    const auto [entry, isNew] = values_.try_emplace(key);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    changed_ = true;
}

void KeyValueStore::setDouble(const std::string& key, double value) {
    char text[32];
    setString(key, {text, std::to_chars(text, text + sizeof text, value).ptr});
}

void KeyValueStore::erase(const std::string& key) {
    if (values_.erase(key) > 0) changed_ = true;
}

void KeyValueStore::commit() {
    if (!std::exchange(flushRequested_, false)) return;
    const std::optional<std::string> failure = write();
    if (!failure) {
        failing_ = false;
        return;
    }
    logError("store", "Could not write " + path() + ": " + *failure);
    if (!std::exchange(failing_, true)) tell({StoreNotice::Kind::SaveFailing, directory_});
}

void KeyValueStore::onNotice(std::function<void(const StoreNotice&)> tell) {
    tell_ = std::move(tell);
    if (!tell_) return;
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
    std::string kept;
    if (auto failed = place_->holdLink(kept)) return failed;
    if (!kept.empty()) tellKept(kept, directory_ + "/save.db was no longer the link to the save");

    const SavePlace::Found found = place_->read();
    if (!found.failure.empty()) return "what stands in its place cannot be read: " + found.failure;
    const bool present = found.id && !found.bytes.empty();
    const bool own = present ? onDisk_ == found.bytes : !onDisk_;
    if (own && !changed_) return std::nullopt;
    const std::string kind = !own && present ? kindOf(found.bytes) : "";
    if (!kind.empty()) {
        if (auto failed = keepFound(found.bytes, kind)) return failed;
    }

    const std::string image = SaveImage::write(values_);
    if (image.empty()) return "the save cannot be made in memory";
    std::string movedIn;
    if (auto failed = place_->put(image, found.id, kindOf, movedIn)) return failed;
    const bool lost = onDisk_ && !present;
    onDisk_ = image;
    changed_ = false;

    if (lost) logWarning("store", path() + " was deleted or emptied while the game ran, and is whole again.");
    if (!kind.empty()) tellKept(kept_, path() + " was " + kind);
    kept_.clear();
    keptBytes_.clear();
    if (!movedIn.empty()) tellKept(movedIn, path() + " was replaced as it was saved");
    return std::nullopt;
}

std::optional<std::string> KeyValueStore::keepFound(const std::string& bytes, const std::string& kind) {
    // Kept when a save was tried before, which failed.
    if (!kept_.empty() && keptBytes_ == bytes) return std::nullopt;
    std::string name;
    if (auto failed = place_->keep(kind, name)) return failed;
    kept_ = name;
    keptBytes_ = bytes;
    return std::nullopt;
}

void KeyValueStore::tellKept(const std::string& kept, const std::string& what) {
    logWarning("store",
               what + " while the game ran, and is whole again. What was found in its place is kept as " + kept + ".");
    tell({StoreNotice::Kind::FoundFileKept, kept});
}

}  // namespace quorravel
