#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/base/Json.h"
#include "engine/base/Object.h"
#include "engine/base/Singleton.h"
#include "engine/render/Texture.h"

namespace quorravel {

class Sprite;

/// The few strings that leave the game, such as the share link and the help mail, in the player's language.
class LocaleManager : public Singleton<LocaleManager> {
public:
    enum class Region { Other, Japan, China };

    LocaleManager();

    /// A string that the table lacks gives the fallback or, when that is empty, its key.
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    /// The indices walk down nested arrays.
    std::string getString(const std::string& key, const std::vector<int>& indices, const std::string& fallback) const;
    int getStringArraySize(const std::string& key) const { return strings_[key].size(); }
    /// The picture that a string names, if there is such a string.
    Ref<Sprite> getSprite(const std::string& key) const;
    std::optional<SpriteFrame> getSpriteFrame(const std::string& key) const;

    LanguageType getLanguage() const { return language_; }
    /// Whether the language was a saved choice at launch, rather than the device's.
    bool isSpecified() const { return specified_; }
    /// False for a language that has no table, and for the specified one again.
    bool setLanguage(LanguageType language);
    std::string getLanguageString() const;

    Region getRegion() const;
    std::string getRegionString() const;

private:
    void loadStrings();

    LanguageType language_;
    bool specified_;
    Json strings_;
};

inline std::string LocalizedString(const std::string& key, const std::string& fallback = {}) {
    return LocaleManager::getInstance().getString(key, fallback);
}

}  // namespace quorravel
