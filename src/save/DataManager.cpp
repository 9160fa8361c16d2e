/*
 * Stores typed values as text in the key-value store, encrypted on request, and reads them back.
 * Each overload turns its type into text and ends in `saveDataLocal`, and loading runs the same
 * way back through `loadDataLocal`. Fallbacks travel as text too, so an absent key and a stored
 * value are parsed by the same code. `readsTheSave` tests whether a key fits a store, without
 * changing it.
 */
#include "save/DataManager.h"

#include <cmath>
#include <limits>

#include "core/SaveKeys.h"
#include "engine/base/Cipher.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "engine/storage/KeyValueStore.h"
#include "save/DataEncryptor.h"
#include "save/SaveText.h"

namespace quorravel {

namespace {

std::string textOf(float value) {
    return format("%.7g", value);
}

std::string textOf(double value) {
    return format("%.16g", value);
}

template <class Real>
Real realOf(const std::string& text) {
    const double value = leadingDouble(text).value_or(0);
    // Text without a number gives 0, and so does a value too large for the type: 1e39 does not fit
    // a float. The comparison is also false for a NaN, which therefore becomes 0.
    return std::abs(value) <= std::numeric_limits<Real>::max() ? static_cast<Real>(value) : 0;
}

}  // namespace

// The key is read once, so the settings must be in place before the first use of this singleton.
DataManager::DataManager() : storeKey_(settings().getString("saveKey")) {}

void DataManager::saveDataLocal(const std::string& key, const std::string& value, bool encrypt) {
    store().setString(key, encrypt ? DataEncryptor::encrypt(value, storeKey_) : value);
    // Flushed after each value, so saving many values one by one costs a flush for each.
    store().flush();
}

std::string DataManager::loadDataLocal(const std::string& key, const std::string& fallback, bool decrypt) const {
    const std::string stored = store().getString(key, fallback);
    // The fallback comes back in plain text when the key is absent, so a result equal to it must
    // not be decrypted.
    return decrypt && stored != fallback ? DataEncryptor::decrypt(stored, storeKey_) : stored;
}

void DataManager::saveData(const std::string& key, const std::string& value, bool encrypt) {
    saveDataLocal(key, value, encrypt);
}

// Without this overload a string literal would choose the one for bool, since a pointer converts
// to bool before it converts to a string.
void DataManager::saveData(const std::string& key, const char* value, bool encrypt) {
    saveDataLocal(key, value, encrypt);
}

void DataManager::saveData(const std::string& key, int value, bool encrypt) {
    saveData(key, std::to_string(value), encrypt);
}

void DataManager::saveData(const std::string& key, long value, bool encrypt) {
    saveData(key, static_cast<int>(value), encrypt);
}

void DataManager::saveData(const std::string& key, float value, bool encrypt) {
    saveData(key, textOf(value), encrypt);
}

void DataManager::saveData(const std::string& key, double value, bool encrypt) {
    saveData(key, textOf(value), encrypt);
}

void DataManager::saveData(const std::string& key, bool value, bool encrypt) {
    saveData(key, value ? 1 : 0, encrypt);
}

std::string DataManager::loadData(const std::string& key, const std::string& fallback, bool decrypt) const {
    return loadDataLocal(key, fallback, decrypt);
}

std::string DataManager::loadData(const std::string& key, const char* fallback, bool decrypt) const {
    return loadDataLocal(key, fallback, decrypt);
}

int DataManager::loadData(const std::string& key, int fallback, bool decrypt) const {
    // An absent key yields the fallback, but stored text without a leading number yields -1.
    return leadingInt(loadData(key, std::to_string(fallback), decrypt)).value_or(-1);
}

long DataManager::loadData(const std::string& key, long fallback, bool decrypt) const {
    return loadData(key, static_cast<int>(fallback), decrypt);
}

float DataManager::loadData(const std::string& key, float fallback, bool decrypt) const {
    return realOf<float>(loadData(key, textOf(fallback), decrypt));
}

double DataManager::loadData(const std::string& key, double fallback, bool decrypt) const {
    return realOf<double>(loadData(key, textOf(fallback), decrypt));
}

bool DataManager::loadData(const std::string& key, bool fallback, bool decrypt) const {
    return loadData(key, fallback ? 1 : 0, decrypt) != 0;
}

bool DataManager::readsTheSave() const {
    return readsTheSave(store(), storeKey_);
}

// One value that opens is enough for true. The answer is false only if something looked encrypted
// and nothing opened, so a store without encrypted values counts as readable.
bool DataManager::readsTheSave(const KeyValueStore& save, const std::string& saveKey) {
    // What the cipher writes: at least two words, whole ones. A value that the player or a tool has written by hand may
    // look like that, so only the keys that the game encrypts are read.
    constexpr std::size_t SHORTEST = 8, WORD = 4;
    bool encrypted = false;
    for (const char* key : SaveKey::ALWAYS_ENCRYPTED) {
        if (!save.has(key)) continue;
        const auto bytes = base64Decode(save.getString(key));
        // Values of another shape are no evidence either way: 12 bytes are tried, while 4 or 10
        // are passed over.
        if (!bytes || bytes->size() < SHORTEST || bytes->size() % WORD != 0) continue;
        if (xxteaDecrypt(*bytes, saveKey)) return true;
        encrypted = true;
    }
    return !encrypted;
}

int DataManager::loadInRange(const std::string& key, int fallback, int lowest, int highest) const {
    const int value = loadData(key, fallback);
    // A value outside the range is replaced, not clamped: 500 with a highest of 100 gives the
    // fallback, not 100. With a lowest of 0, this also catches the -1 of unreadable text.
    return value >= lowest && value <= highest ? value : fallback;
}

int DataManager::loadCount(const std::string& key, int fallback) const {
    return loadInRange(key, fallback, 0, std::numeric_limits<int>::max());
}

std::string modeKey(CurrentGameMode mode, std::string_view key) {
    // The mode's number picks the prefix, so each mode needs an entry at its place in
    // `MODE_KEY_PREFIX`.
    return std::string(MODE_KEY_PREFIX[toInt(mode)]).append(key);
}

}  // namespace quorravel
