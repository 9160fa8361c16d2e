#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameConstant.h"
#include "engine/Platform.h"
#include "engine/base/Json.h"
#include "engine/base/Singleton.h"

namespace quorravel {

/// Knows the game's tables, its texts and stories in the chosen language, that language's font, and which sprite sheets
/// make up each group. A file is parsed once, when first needed. Whatever is missing or of the wrong type reads as
/// empty or 0; a missing text is also reported to `files()`.
class GameDataManager : public Singleton<GameDataManager> {
public:
    void onCreated();

    LanguageType getCurrentLanguage() const { return language_; }
    /// Saves the choice, swaps the sheets that show words, and has every manager read its texts again.
    void setCurrentLanguage(LanguageType language);
    std::string getFontType() const;
    /// The extra room between lines that the language's font needs at this size.
    float getFontPedding(float fontSize) const;
    /// 1 for yen, 0 for anything else.
    int getCurrentMoneyCurrency() const;

    void loadGameTexture(TexturePlist group);
    /// Unloads the sheets that belong to the current language.
    void dispatchGameTexture();

    std::string getText(std::string_view key) const;
    std::string getText(std::string_view key, int index) const;
    std::string getText(std::string_view key, int row, int column) const;
    std::string getAchievementText(int row, int column, CurrentGameMode mode) const;
    std::string getSkillText(int row, int column, bool passive) const;
    std::string getItemText(int row, int column) const;
    std::string getMaximumPopContent(int index) const;
    std::string getGoBackTitleText() const;

    std::vector<std::string> getOpeningText() const;
    std::vector<std::string> getTutorialText() const;
    std::vector<std::string> getStageOpeningStoryText(int stage) const;
    std::vector<std::string> getStageClearStoryText(int stage) const;

    /// A table of the game data, by name.
    Json getTable(std::string_view name) const;
    std::vector<int> getStageColorData(int stage) const;
    std::vector<int> getStageMonster(int stage) const;
    std::vector<int> getStageColorRate(int stage) const;
    std::vector<PhysicsBodyShape> getSmallMonsterShape() const;
    std::vector<PhysicsBodyShape> getMiddleMonsterShape() const;
    /// The polygons of each boss.
    std::vector<std::vector<PhysicsBodyShape>> getBossMonsterShape() const;
    /// The obstacles of each stage.
    std::vector<std::vector<BoardStageObjectData>> getStageObjectData() const;
    std::vector<std::pair<int, float>> getMonsterHpRatio(BoardObjectSizeType size) const;
    /// A draw of 0 to 99 below this number may give that class in that stage.
    int getWeaponClassPropability(int weaponClass, int stage) const;
    int getPartnerClassPropability(int partnerClass, int stage) const;

private:
    const char* languageCode() const;
    std::vector<std::string> localSheets(TexturePlist group) const;
    const Json& document(const std::string& name) const;
    const Json& texts() const;
    const Json& stories() const;

    LanguageType language_ = LanguageType::Japanese;
    mutable std::map<std::string, Json> documents_;
};

}  // namespace quorravel
