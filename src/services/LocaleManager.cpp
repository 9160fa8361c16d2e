/*
 * Picks the player's language, loads that language's strings and answers lookups from them. The
 * constructor takes the saved language or the device's, and setLanguage() saves a new one; both
 * end in loadStrings(), which replaces the table that the text and sprite lookups read. The region
 * is separate: it follows the country code from the Java side, not the chosen language.
 */
#include "services/LocaleManager.h"

#include <algorithm>
#include <array>

#include "core/SaveKeys.h"
#include "engine/base/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "save/DataManager.h"
#include "services/CommonFunction.h"

namespace quorravel {

namespace {

constexpr int NOT_SAVED = -1;

struct StringTable {
    LanguageType language;
    const char* file;
    /// Where the language stands in "TEXT_LANGUAGES".
    int nameIndex;
};

constexpr StringTable ENGLISH{LanguageType::English, "localized_en.json", 0};
constexpr StringTable JAPANESE{LanguageType::Japanese, "localized_ja.json", 1};
constexpr std::array TABLES{ENGLISH, JAPANESE, StringTable{LanguageType::TraditionalChinese, "localized_zh.json", 2},
                            StringTable{LanguageType::SimplifiedChinese, "localized_sh.json", 3}};

// A language without a table gets the English entry, so a caller that must tell the two apart
// compares the entry's language with the one it asked for.
const StringTable& tableFor(LanguageType language) {
    const auto found = std::ranges::find(TABLES, language, &StringTable::language);
    return found != TABLES.end() ? *found : ENGLISH;
}

}  // namespace

LocaleManager::LocaleManager() {
    const int saved = DataManager::getInstance().loadData(SaveKey::LANGUAGE, NOT_SAVED);
    specified_ = saved != NOT_SAVED;
    language_ = specified_ ? static_cast<LanguageType>(saved) : tableFor(platform().deviceLanguage()).language;
    loadStrings();
}

void LocaleManager::loadStrings() {
    const char* file = tableFor(language_).file;
    strings_ = Json::load(files().exists(file) ? file : JAPANESE.file);
}

bool LocaleManager::setLanguage(LanguageType language) {
    // A mismatch means that the language has no table. With nothing saved at launch, picking the
    // current language still goes on, so that the device's language becomes a saved choice.
    if (tableFor(language).language != language || (specified_ && language == language_)) return false;
    language_ = language;
    DataManager::getInstance().saveData(SaveKey::LANGUAGE, static_cast<int>(language));
    loadStrings();
    return true;
}

std::string LocaleManager::getString(const std::string& key, const std::string& fallback) const {
    return getString(key, {}, fallback);
}

std::string LocaleManager::getString(const std::string& key, const std::vector<int>& indices,
                                     const std::string& fallback) const {
    Json value = strings_[key];
    if (value.isArray()) {
        // A plain string ignores the indices. In an array, {1, 0} takes the second element and
        // then the first one inside it.
        for (const int index : indices) value = value[index];
    }
    return value.asString(fallback.empty() ? key : fallback);
}

std::optional<SpriteFrame> LocaleManager::getSpriteFrame(const std::string& key) const {
    // Checked here because getString() would give the key itself for a missing entry, and that
    // would be looked up as a frame name.
    if (!strings_[key].isString()) return std::nullopt;
    return spriteFrames().get(strings_[key].asString());
}

Ref<Sprite> LocaleManager::getSprite(const std::string& key) const {
    const auto frame = getSpriteFrame(key);
    return frame ? create<Sprite>(*frame) : nullptr;
}

std::string LocaleManager::getLanguageString() const {
    return getString("TEXT_LANGUAGES", {tableFor(language_).nameIndex}, {});
}

LocaleManager::Region LocaleManager::getRegion() const {
    const std::string country = java().getCountryCode();
    if (country == "JP") return Region::Japan;
    return country == "CN" ? Region::China : Region::Other;
}

// The enum has Other first and the list has it last: Japan, 1, becomes 0, China, 2, becomes 1, and
// Other, 0, becomes 2.
std::string LocaleManager::getRegionString() const {
    const Region region = getRegion();
    // The names are listed as Japan, China and the rest of the world.
    return getString("TEXT_REGIONS", {region == Region::Other ? 2 : static_cast<int>(region) - 1}, {});
}

}  // namespace quorravel
