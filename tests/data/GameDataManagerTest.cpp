/*
 * Checks that game data follows the chosen language, and that bad indexes or broken JSON give
 * empty results instead of failures. A test may first write files into the sandbox, then starts
 * the game with boot or play and questions the manager singletons. Expected strings such as JP
 * 52.1 name the language, row and column of a text, so a wrong table or index shows in the value
 * itself.
 */
#include "data/GameDataManager.h"

#include "engine/base/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "services/LocaleManager.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

struct GameData : StateTest {
    static GameDataManager& data() { return GameDataManager::getInstance(); }
};

TEST_F(GameData, TheSavedIndexChoosesLanguageAndFont) {
    // Index 3 lies past the three languages and falls back to Japanese, text and font alike.
    const struct {
        int index;
        LanguageType language;
        const char *text, *font;
    } cases[]{{0, LanguageType::Japanese, "JP 1.0", FONT_JAPANESE},
              {1, LanguageType::TraditionalChinese, "ZH 1.0", FONT_CHINESE},
              {2, LanguageType::SimplifiedChinese, "SH 1.0", FONT_CHINESE},
              {3, LanguageType::Japanese, "JP 1.0", FONT_JAPANESE}};
    for (const auto& [index, language, text, font] : cases) {
        boot();
        // Saved before the manager is asked for the language in this round; kill then ends the
        // round, so the next index meets a fresh start.
        saves().saveData("SAVE_GAME_LANGUAGE_SETTING_KEY", index);
        EXPECT_EQ(data().getCurrentLanguage(), language);
        EXPECT_EQ(data().getItemText(1, 0), text);
        EXPECT_EQ(data().getFontType(), font);
        kill();
    }
}

TEST_F(GameData, SwitchingTheLanguageReachesEveryManagerAndIsRemembered) {
    play();
    // Runs before the switch, so the bonus description checked below has to change for a bonus
    // that was already handled.
    DailyManager::getInstance().bonusController();
    data().setCurrentLanguage(LanguageType::SimplifiedChinese);

    EXPECT_EQ(SkillManager::getInstance().getDescription(SkillType::Active, 2), "SH 2.1");
    EXPECT_EQ(ItemManager::getInstance().getItemName(39), "SH 39.0");
    EXPECT_EQ(AchievementManager::getInstance().getTitle(24, CurrentGameMode::Endless), "SH 0.0");
    EXPECT_EQ(DailyManager::getInstance().getMissionTitle(3), "SH 10.0");
    EXPECT_EQ(DailyManager::getInstance().getCurrentDailyBonusDescription(), "SH day 1");
    EXPECT_EQ(LocaleManager::getInstance().getLanguage(), LanguageType::SimplifiedChinese);
    // After a restart the language can only come from what the switch saved.
    relaunch();
    EXPECT_EQ(data().getCurrentLanguage(), LanguageType::SimplifiedChinese);
}

TEST_F(GameData, SwitchingTheLanguageSwapsOnlyTheSheetsWithWords) {
    options = sandbox.options();
    boot();
    files().addSearchPath("artworks");
    data().loadGameTexture(TexturePlist::UI);
    // An ASSERT, because the later check that this sheet is gone would prove nothing if it had
    // never been loaded.
    ASSERT_TRUE(spriteFrames().isSpriteFramesWithFileLoaded("Plist/JP/UI-1.plist"));

    data().setCurrentLanguage(LanguageType::TraditionalChinese);
    EXPECT_FALSE(spriteFrames().isSpriteFramesWithFileLoaded("Plist/JP/UI-1.plist"));
    // The shared sheet has to survive the switch, while the ZH sheets take the place of the
    // Japanese ones.
    for (const char* sheet : {"Common/UI", "ZH/UI-0", "ZH/UI-1", "ZH/BossCutIn", "ZH/DailyBonus"}) {
        EXPECT_TRUE(spriteFrames().isSpriteFramesWithFileLoaded(format("Plist/%s.plist", sheet))) << sheet;
    }
}

TEST_F(GameData, TextsOutsideTheirTablesAreEmpty) {
    boot();
    // The last Normal row still answers, so the empty results below come from the limits and not
    // from a table that failed to load.
    EXPECT_EQ(data().getAchievementText(52, 1, CurrentGameMode::Normal), "JP 52.1");
    // The file has all of these rows, but the game does not.
    EXPECT_EQ(data().getAchievementText(53, 0, CurrentGameMode::Normal), "");
    // Endless has a lower limit than Normal: its last row is 24.
    EXPECT_EQ(data().getAchievementText(25, 0, CurrentGameMode::Endless), "");
    EXPECT_EQ(data().getSkillText(4, 0, false), "");
    EXPECT_EQ(data().getItemText(40, 0), "");
    EXPECT_EQ(data().getItemText(0, 2), "");

    EXPECT_EQ(data().getText("DAILY_TEXT_DATA"), "");
    EXPECT_EQ(data().getText("DAILY_TEXT_DATA", -1), "");
    EXPECT_TRUE(data().getStageClearStoryText(0).empty());
    // A bad index gives an empty text but is still reported, under the key and the index that was
    // asked for.
    EXPECT_TRUE(files().missing().contains("DAILY_TEXT_DATA[-1]"));
}

TEST_F(GameData, ReadsTheBoardsTablesFromAFileParsedOnce) {
    sandbox.write("assets/data/gameData.json", R"({
        "STAGE_MONSTER_DATA": [[0, [1, 2], [3], [40, 60]]], "STAGE_MONSTER_BIG_SHAPE": [[], [[[0, 0], [3, 1]]]],
        "STAGE_OBJECT_SPAWN_DATA": [[[5, 2, 1, 80]]], "STAGE_MONSTER_MIDDLE_HP_RATIO": [[30, 1.5]]})");
    boot();
    EXPECT_EQ(data().getStageColorData(0), (std::vector{1, 2}));

    // The first read above has parsed the whole file, so the other tables must still answer from
    // memory. Reading the file again for each table would fail from here on.
    sandbox.write("assets/data/gameData.json", "broken");
    EXPECT_EQ(data().getStageMonster(0), std::vector{3});
    EXPECT_EQ(data().getStageColorRate(0), (std::vector{40, 60}));
    // The outer index is the size: size 0 has no shapes, and size 1 has one shape whose second
    // point is (3, 1).
    EXPECT_EQ(data().getBossMonsterShape().at(1).at(0).points.at(1), (Vec2{3, 1}));
    EXPECT_EQ(data().getStageObjectData().at(0).at(0).cumulativePercent, 80);
    EXPECT_EQ(data().getMonsterHpRatio(BoardObjectSizeType::Middle), (std::vector{std::pair(30, 1.5f)}));
    EXPECT_TRUE(data().getStageMonster(-1).empty());

    kill();
    // A new start does parse the file again and finds it broken. Lists then come back empty and
    // numbers as 0.
    boot();
    EXPECT_TRUE(data().getStageMonster(0).empty());
    EXPECT_EQ(data().getWeaponClassPropability(1, 0), 0);
}

TEST_F(GameData, ATextIsNeverTrustedAsAFormat) {
    // Written before play, so that the game starts with it. As a printf format, %s would read
    // arguments nobody passed and %n would write through one, so the text has to come out letter
    // for letter.
    sandbox.write("assets/data/gameText_JP.json", R"({"PASSIVE_SKILL_TEXT_DATA": [["", "", "%s%s%n"]]})");
    play();
    EXPECT_EQ(SkillManager::getInstance().getEffectDisplay(SkillType::Passive, 0), "%s%s%n");
}

}  // namespace
}  // namespace quorravel
