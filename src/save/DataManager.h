#pragma once

#include <string>
#include <string_view>

#include "core/GameConstant.h"
#include "engine/base/Json.h"
#include "engine/base/Singleton.h"

namespace quorravel {

class KeyValueStore;

/// The one door to saved data. Every value is a text under a key of the engine's store, encrypted unless the caller
/// says otherwise; the overloads fix each type's text form. The keys belong to the callers.
///
/// A key that holds nothing gives the fallback. One that holds something unreadable gives −1 for an integer, 0 for a
/// float, true for a bool and the empty text for a string.
class DataManager : public Singleton<DataManager> {
public:
    DataManager();

    void saveData(const std::string& key, const std::string& value, bool encrypt = true);
    void saveData(const std::string& key, const char* value, bool encrypt = true);
    void saveData(const std::string& key, int value, bool encrypt = true);
    /// A saved long has 32 bits, as it has on the phone.
    void saveData(const std::string& key, long value, bool encrypt = true);
    void saveData(const std::string& key, float value, bool encrypt = true);
    void saveData(const std::string& key, double value, bool encrypt = true);
    void saveData(const std::string& key, bool value, bool encrypt = true);

    std::string loadData(const std::string& key, const std::string& fallback, bool decrypt = true) const;
    std::string loadData(const std::string& key, const char* fallback, bool decrypt = true) const;
    int loadData(const std::string& key, int fallback, bool decrypt = true) const;
    long loadData(const std::string& key, long fallback, bool decrypt = true) const;
    float loadData(const std::string& key, float fallback, bool decrypt = true) const;
    double loadData(const std::string& key, double fallback, bool decrypt = true) const;
    bool loadData(const std::string& key, bool fallback, bool decrypt = true) const;

    /// Whether the key of the settings reads the save: some of the values that the game always encrypts decrypt, or
    /// none of them is encrypted. A save written under another key has them in the cipher's form, and not one decrypts.
    bool readsTheSave() const;
    /// The same, for a save that is open before the game has started.
    static bool readsTheSave(const KeyValueStore& save, const std::string& saveKey);

    /// A saved int that is trusted only from `lowest` to `highest`: anything else gives the fallback.
    int loadInRange(const std::string& key, int fallback, int lowest, int highest) const;
    /// The same for a counter, which is anything but negative.
    int loadCount(const std::string& key, int fallback = 0) const;

    /// The game services report on their saved games here. Progress itself is only ever kept on the device.
    void onSaveGameData(bool /*success*/) {}
    void onLoadGameData(const std::string& text) { cloudSave_ = Json::parse(text); }
    const Json& getCloudSave() const { return cloudSave_; }

private:
    void saveDataLocal(const std::string& key, const std::string& value, bool encrypt);
    std::string loadDataLocal(const std::string& key, const std::string& fallback, bool decrypt) const;

    std::string storeKey_;
    Json cloudSave_;
};

/// The key under which a mode keeps its own copy of a value.
std::string modeKey(CurrentGameMode mode, std::string_view key);

}  // namespace quorravel
