/*
 * Checks what survives in the save by playing in one process and reading in another, so that no
 * value can pass over in memory. The two describe functions turn the state into text, which a
 * child process writes to the sandbox and the parent compares with its own. Other tests put raw
 * keys into the store between boot() and play(), because the game has to find them when it loads.
 * A kill() ends one run before the next boot().
 */
#include "engine/base/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "progression/EndlessGameManager.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "stage/objects/Hero.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

constexpr auto NORMAL = CurrentGameMode::Normal;
constexpr auto ENDLESS = CurrentGameMode::Endless;

// Prints the values as one tuple, so line(1, true) gives "(1, true)" and a line break. Types that
// differ can then be compared as plain text, and a mismatch shows which value is off.
template <class... Values>
std::string line(const Values&... values) {
    return testing::PrintToString(std::tuple(values...)) + '\n';
}

// A value is covered by the comparison between processes only if it is listed here or in
// describeProgression().
std::string describeGame() {
    const GameManager& game = GameManager::getInstance();
    std::string text = line(game.getCoin(), game.getStageCoin(), game.getDiamond(), game.getScore(),
                            game.getHighestScore(), game.getMonsterKilledNumber(), game.getStageGetWeapon(),
                            game.getStagePartner(), game.getGameContinueAvailableCounts(), game.getPlayTimeMinute());
    // The second line starts with the round in endless mode and with the stage otherwise.
    text += line(game.isEndlessMode() ? game.getRound() : game.getStage(), game.getNextStage(),
                 EndlessGameManager::getInstance().getHighestRound(), game.getRewardTimerUI());
    return text + line(toInt(game.getGameControlMode()), game.isGameReviewed(), game.isEndlessModeUnlocked(),
                       game.isEndlessModeTitleNoticeShown(), game.isEndlessModeStageSelectNoticeShown(),
                       game.isControlChangeNoticeShown(), game.isLockPartnerSystemNoticeShown(),
                       game.isPolygonMonsterNoticeShown(), game.isNextStageAnimationPlayed());
}

std::string describeProgression() {
    const SkillManager& skills = SkillManager::getInstance();
    const WeaponManager& weapons = WeaponManager::getInstance();
    const ItemManager& items = ItemManager::getInstance();
    const DailyManager& daily = DailyManager::getInstance();
    std::string text =
        line(skills.getMp(), skills.getMaxMp(), joinInts(weapons.getWeaponList(), ","), daily.getLoginDay(),
             daily.isDailyBonusGot(), skills.isActiveSkillHasActivated(SummonKind::Golem));
    for (const WeaponEntry& partner : weapons.getSavedPartner()) text += line(partner.id, partner.locked);
    // Ids beyond a table give blank records, so one loop does for all.
    for (int id = 0; id < 160; ++id) {
        for (const SkillType type : {SkillType::Passive, SkillType::Active}) {
            text += line(skills.getTitle(type, id), skills.getSkillCost(type, id), skills.getEffectDisplay(type, id));
        }
        for (const WeaponType type : {WeaponType::Player, WeaponType::Partner}) {
            text += line(weapons.isEnabled(type, id), weapons.isUnlocked(type, id));
        }
        // Reads the achievements of both modes whichever one is being played, so a run that spoils
        // the other mode's records shows up.
        for (const CurrentGameMode mode : {NORMAL, ENDLESS}) {
            text += AchievementManager::getInstance().getAchievement(id, mode).getSaveData();
        }
        text += line(items.getItemEnabled(id), items.getItemLevelUI(id), items.getEffectUI(id), daily.getMissionID(id),
                     daily.getMissionDone(id), daily.isMissionFinished(id), daily.isMissionRewardGet(id));
    }
    return text;
}

struct SavedGameTest : StateTest {
    /// Changes everything that a mode has of its own; `effort` makes the modes differ.
    void makeProgress(int effort) {
        // Comes first because the heroes made further down need a running scene.
        enter(SCENE_TYPE::Stage);
        for (int i = 0; i < effort * 60; ++i) game().updateTime();
        for (int i = 0; i < effort; ++i) {
            // The amount is far beyond 64 bits, so the save has to keep big numbers whole. The
            // first one is not a stage coin: with an effort of 3 the purse gets three payments and
            // the stage coins two, which keeps the two sums apart.
            game().addCoin(TrillionNumber("123456789012345678901234567890"), i > 0);
            game().addRound();
            game().addMonsterKilled();
            game().addStagePartner(2);
            WeaponManager::getInstance().addDrawnWeapons(12);
            SkillManager::getInstance().addMP();
            for (int id = 0; id < 7; ++id) SkillManager::getInstance().upgradeSkill(SkillType::Active, id);
            for (const int id : {0, 1, 3, 4, 5, 6}) SkillManager::getInstance().upgradeSkill(SkillType::Passive, id);
        }
        Scene* scene = director().getRunningScene();
        WeaponManager::getInstance().updatePartner({create<Hero>(effort, scene)}, {create<Hero>(12, scene)});
        WeaponManager::getInstance().lockPartner(1);
        SkillManager::getInstance().activateActiveSkill(SummonKind::Golem);
        // The answer is dropped; the call is made for the record that it stores.
        game().isHighestRecord();
        // Has to be true, a game over with a continue. With false the stage coins, the score and
        // the kills would go back to zero and leave little to compare.
        game().gameOver(true);
    }

    // Changes what both modes have in common, so one run in normal mode is enough and the endless
    // run finds it in the save.
    void makeSharedProgress() {
        DailyManager::getInstance().bonusController();
        DailyManager::getInstance().getDailyBonus();
        DailyManager::getInstance().dailyBonusObtainController(true);
        DailyManager::getInstance().getMissionReward(1);
        for (int i = 0; i < 25; ++i) ItemManager::getInstance().getItem();
        for (int i = 0; i < 70; ++i) game().updateRewardTimer();
        // The stage is set first because clearStage() works on the current one, and a review
        // counts only after a clear. The clear of stage 2 also unlocks endless mode.
        for (const int stage : {0, 1, 2}) {
            game().setStage(stage);
            game().clearStage(0);
            game().reviewGameEnable();
        }
        game().stageOpeningAnimationWatched(3);
        // Differs from Reverse, the mode that an unreadable save falls back to.
        game().setGameControlMode(ControlMode::Follow);
        game().endlessModeTitleNoticeIsShown();
        game().endlessModeStageSelectNoticeIsShown();
        game().controlChangeNoticeIsShown();
        game().showLockPartnerSystemNotice();
        game().showPolygonMonsterNotice();
    }
};

TEST_F(SavedGameTest, AnotherProcessFindsEveryValueOfBothModes) {
    // Returns whether the child succeeded. The text is written after saveGame(), so it describes
    // the state that was saved.
    const auto playInChild = [this](CurrentGameMode mode, int effort) {
        return runInChildProcess([&] {
            play(mode);
            if (mode == NORMAL) makeSharedProgress();
            makeProgress(effort);
            game().saveGame();
            sandbox.write("expected", describeGame() + describeProgression());
            kill();
        });
    };
    // Normal mode goes first, so the endless child starts from a save that already holds the
    // shared progress. The efforts differ, so values taken from the wrong mode do not match.
    for (const auto& [mode, effort] : {std::pair(NORMAL, 3), {ENDLESS, 2}}) {
        ASSERT_TRUE(playInChild(mode, effort));
        play(mode);
        EXPECT_EQ(describeGame() + describeProgression(), readFile(sandbox.path("expected")).value());
        kill();
    }

    play(NORMAL);
    // Three comes from the normal run's effort. A counter shared by both modes would read 5, and
    // one overwritten by the endless run 2.
    EXPECT_EQ(game().getMonsterKilledNumber(), 3) << "the endless run left the stage's counters alone";
    EXPECT_EQ(SkillManager::getInstance().getSkillLevel(SkillType::Passive, PassiveSkill::Durability), 2);
}

// The older form has one key for each field and id; the newer one has a single string, with a
// semicolon after each id and commas between its fields. The position in the string is the id.
TEST_F(SavedGameTest, TheOlderKeysForEachIdAreReadAndWrittenAsLists) {
    ASSERT_TRUE(runInChildProcess([this] {
        // No play() here: the child only fills the store, and the parent is the first to load it.
        boot();
        const std::pair<const char*, int> older[]{{"SAVE_GAME_PASSIVE_SKILL_LEVEL_KEY_01_ID", 4},
                                                  {"SAVE_GAME_PASSIVE_SKILL_ENABLE_KEY_01_ID", 1},
                                                  {"ENDLESS_GAME_SAVE_GAME_PASSIVE_SKILL_ENABLE_KEY_00_ID", 1},
                                                  {"SAVE_GAME_ACTIVE_SKILL_LEVEL_KEY_00_ID", 2},
                                                  {"SAVE_GAME_ACTIVE_SKILL_ENABLE_KEY_00_ID", 1},
                                                  {"SAVE_GAME_ACTIVE_SKILL_HAS_ACTIVED_KEY_00_ID", 1},
                                                  {"SAVE_GAME_ITEM_LEVEL_KEY_01_ID", 3},
                                                  {"SAVE_GAME_ITEM_ENABLE_KEY_01_ID", 1},
                                                  {"SAVE_GAME_PLAYER_WEAPON_ENABLE_KEY_00_ID", 1},
                                                  {"SAVE_GAME_PLAYER_WEAPON_UNLOCKED_KEY_01_ID", 1},
                                                  {"SAVE_GAME_PARTNER_WEAPON_UNLOCKED_KEY_00_ID", 1},
                                                  {"SAVE_GAME_PARTNER_WEAPON_ENABLE_KEY_01_ID", 1},
                                                  {"SAVE_GAME_ACHIEVEMENT_FINISH_KEY_ID_00", 1},
                                                  {"SAVE_GAME_ACHIEVEMENT_REWARD_GET_KEY_ID_00", 1},
                                                  {"SAVE_GAME_ACHIEVEMENT_POPUP_KEY_ID_01", 1},
                                                  {"ENDLESS_GAME_SAVE_GAME_ACHIEVEMENT_DONE_KEY_ID_00", 7}};
        for (const auto& [key, value] : older) saves().saveData(key, value);
        kill();
    }));
    // One save in endless mode is expected to write the lists of both modes.
    play(ENDLESS);
    game().saveGame();

    // Passive skill 1 has level 4 and is enabled, so it reads "4,1;" after the "0,0;" of skill 0,
    // which has no keys. A missing item level counts as 1, hence "1,0;". The endless achievement
    // reads "7,0,1,0;": its reward flag comes from the key without the prefix, while the finish
    // flag set there does not carry over.
    const std::pair<const char*, std::string> lists[]{{"SAVE_GAME_PASSIVE_SKILL_DATA_KEY", "0,0;4,1;"},
                                                      {"ENDLESS_GAME_SAVE_GAME_PASSIVE_SKILL_DATA_KEY", "0,1;0,0;"},
                                                      {"SAVE_GAME_ACTIVE_SKILL_DATA_KEY", "2,1,1;"},
                                                      {"SAVE_GAME_ITEM_DATA_KEY", "1,0;3,1;"},
                                                      {"SAVE_GAME_PLAYER_WEAPON_DATA_KEY", "1,0;0,1;"},
                                                      {"SAVE_GAME_PARTNER_WEAPON_DATA_KEY", "0,1;1,0;"},
                                                      {"SAVE_GAME_ACHIEVEMENT_DATA_KEY", "0,1,1,0;0,0,0,1;"},
                                                      {"ENDLESS_GAME_SAVE_GAME_ACHIEVEMENT_DATA_KEY", "7,0,1,0;"}};
    // Only the start is compared, because the lists go on with further ids. A list that was never
    // written loads as empty and fails.
    for (const auto& [key, start] : lists) EXPECT_EQ(saves().loadData(key, "").substr(0, start.size()), start) << key;
}

TEST_F(SavedGameTest, NothingIsSavedOnTheTitleBetweenScenesOrInTheTutorial) {
    play();
    enter(SCENE_TYPE::Title);
    game().addDiamond(1);
    // Leaves the game without a scene, the state between two scenes.
    game().releaseScene();
    game().addDiamond(1);
    // Asks the store and not getDiamond(), which could answer from memory.
    EXPECT_FALSE(store().has("SAVE_GAME_DIAMOND_KEY"));

    kill();
    boot();
    // Written before play(), so that the game starts inside the tutorial.
    saves().saveData("SAVE_GAME_TUTORIAL_FINISHED_KEY", false);
    play();
    game().addDiamond(1);
    EXPECT_FALSE(store().has("SAVE_GAME_DIAMOND_KEY"));
}

TEST_F(SavedGameTest, TheTitleNamesTheStageOfASavedBattle) {
    // Stages count from 0 and their names from 1, so 5 is "in 6". Stages 6 and 7 are the two
    // halves of the seventh, and 8 is no stage but the map.
    for (const auto& [stage, notice] : {std::pair(5, "in 6"), {6, "in 7-1"}, {7, "in 7-2"}, {8, "on the map"}}) {
        boot();
        saves().saveData("SAVE_GAME_SAVE_STAGE_KEY", stage);
        saves().saveData("SAVE_GAME_BATTLE_KEY", true);
        saves().saveData("SAVE_GAME_ROUND_KEY", 33);
        play();
        game().getSceneTransition();
        EXPECT_EQ(game().getEnteringSceneNotice(), notice);
        // The saved round of 33 is taken over only where there are rounds; on the map it is
        // dropped.
        EXPECT_EQ(game().getRound(), isStage(stage) ? 33 : 0);
        game().saveGame();
        EXPECT_FALSE(game().isBattleSaved()) << "the castle map has no battle";
        kill();
    }
}

// Replaces the values of a well-filled save with nonsense, one kind at a time, and plays on in
// both modes.
TEST_F(SavedGameTest, WildValuesFallBackAndTheRestOfTheSaveIsKept) {
    play();
    makeSharedProgress();
    makeProgress(2);
    // Taken after the progress was made, so that it holds the keys that a played game writes. Only
    // the keys are used below.
    const auto healthy = store().all();

    // The largest and the smallest 32-bit number, a word that is no number, and a list with too
    // many fields, negative numbers and a strange separator.
    for (const char* wild : {"2147483647", "-2147483648", "garbage", "2147483647,1;-9,1,1;99|1"}) {
        SCOPED_TRACE(wild);
        kill();
        boot();
        for (const auto& entry : healthy) saves().saveData(entry.first, wild);
        // Has to come after the loop, which may have put the wild value under this key too. It is
        // the one good value, and it must survive among the bad ones.
        saves().saveData("SAVE_GAME_DIAMOND_KEY", 77);

        for (const CurrentGameMode mode : {NORMAL, ENDLESS}) {
            play(mode);
            game().getSceneTransition();
            EXPECT_EQ(game().getDiamond(), 77);
            EXPECT_LT(game().getStage(), STAGE_COUNT);
            EXPECT_GE(game().getRound(), 0);
            // Four is the full number of continues, so a wild count is replaced and not cut to the
            // nearest limit.
            EXPECT_EQ(game().getGameContinueAvailableCounts(), 4);
            EXPECT_EQ(game().getGameControlMode(), ControlMode::Reverse);
            EXPECT_LE(game().getDiamondAdsTimeMin(), 10);
            EXPECT_LE(SkillManager::getInstance().getMp(), SkillManager::getInstance().getMaxMp());
            EXPECT_LE(DailyManager::getInstance().getLoginDay(), 7);
            // A wild round or level must not make the hit points overflow to zero or below.
            EXPECT_GT(game().getMonsterHP(BoardObjectSizeType::Big), 0);
            // Plays with the values that were fallen back to; the second mode then loads what this
            // leaves.
            makeProgress(1);
        }
    }
}

}  // namespace
}  // namespace quorravel
