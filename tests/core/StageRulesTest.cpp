/*
 * Checks the rules of a stage: hit points, rounds, coins, clears, continues and notices. The hit
 * points come from plain functions and need no game, so a table of numbers does. The other tests
 * use a fixture that has already started a game, and they act through its public calls. Where a
 * result must outlast the session, they relaunch before they look.
 */
#include "data/GameDataManager.h"
#include "engine/base/Files.h"
#include "progression/AchievementManager.h"
#include "progression/SkillManager.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

using enum BoardObjectSizeType;

// The table counts rounds done, but stageMonsterHP() takes rounds left, hence the subtraction. In
// stage 0 a Small monster has 5, a Middle one twice and a Big one nine times as many, and 50
// rounds done raise Small from 5 to 55.
TEST(MonsterHitPoints, GrowWithStageRoundAndSize) {
    const struct {
        int stage, roundsDone;
        BoardObjectSizeType size;
        int hp;
    } cases[]{{0, 0, Small, 5},    {0, 0, Middle, 10},  {0, 0, Big, 45},      {0, 50, Small, 55}, {2, 0, Small, 375},
              {2, 10, Small, 495}, {2, 40, Small, 835}, {6, 0, Small, 13323}, {6, 0, Big, 507465}};
    for (const auto& [stage, roundsDone, size, hp] : cases) {
        EXPECT_EQ(stageMonsterHP(stage, STAGE_ROUNDS[stage] - roundsDone, size), hp) << stage << ", " << roundsDone;
    }
    EXPECT_EQ(endlessMonsterHP(1, Small), 7);
    EXPECT_EQ(endlessMonsterHP(30, Big), 3 * 129);
    // Two billion is close to the largest 32-bit number; a sum that overflowed or wrapped would
    // fall below the earlier round's.
    EXPECT_GT(endlessMonsterHP(2'000'000'000, Small), endlessMonsterHP(1'000'000, Small));
}

struct Stage : StateTest {
    Stage() { play(); }

    // The stage is chosen before its scene is entered, since the scene and the clear both work on
    // the current stage.
    void clear(int stage) {
        game().setStage(stage);
        enter(SCENE_TYPE::Stage);
        game().clearStage(0);
    }
    static void playRounds(int rounds) {
        for (int i = 0; i < rounds; ++i) game().addRound();
    }
};

TEST_F(Stage, RoundsCountDownToZeroAndTheFurthestIsRemembered) {
    game().setStage(1);
    playRounds(10);
    // The second stage has 80 rounds, and getRound() tells how many are left.
    EXPECT_EQ(game().getRound(), 70);
    EXPECT_TRUE(game().isHighestRound());

    game().setStage(0);
    playRounds(60);
    EXPECT_EQ(game().getRound(), 0);
    // Even the end of the first stage is not further than ten rounds into the second.
    EXPECT_FALSE(game().isHighestRound());

    game().saveGame();
    relaunch();
    game().setStage(1);
    playRounds(10);
    // Ten rounds only equal the record that was saved; the eleventh beats it.
    EXPECT_FALSE(game().isHighestRound());
    playRounds(1);
    EXPECT_TRUE(game().isHighestRound());
}

TEST_F(Stage, OnlyStageCoinsMakeTheScoreAndTheBonuses) {
    // These coins go to the purse alone. Were they counted for the stage, the score below would be
    // 102 and not 2.
    game().addCoin(1000000, false);
    game().addCoin(500, true);
    EXPECT_EQ(game().getAllKillBonusCoin(), 100);
    game().addCoin(24500, true);
    SkillManager::getInstance().upgradeSkill(SkillType::Passive, PassiveSkill::Coins);
    // The stage has brought 500 + 24500 = 25000 coins, and 10000 of them make one point. The offer
    // for a video is one and a half times the 25000.
    EXPECT_EQ(game().getScore(), 2);
    EXPECT_EQ(game().getAllKillBonusCoin(), 2757);
    EXPECT_EQ(game().getAdsCoin(), 37500);

    game().addCoin(TrillionNumber::largest(), true);
    // The score stops at 2147483647 / 10000, rounded down, however many coins there are.
    EXPECT_EQ(game().getScore(), 214748);
    EXPECT_TRUE(game().isHighestRecord());
    EXPECT_TRUE(game().isNewRecord());
    game().setStage(0);
    EXPECT_FALSE(game().isNewRecord());
    game().addCoin(TrillionNumber::largest(), true);
    // The same top score again equals the record and does not beat it.
    EXPECT_FALSE(game().isHighestRecord());
}

TEST_F(Stage, NothingIsSpentBelowZero) {
    game().addCoin(5, false);
    game().addDiamond(5);
    game().useCoin(7);
    game().useDiamond(7);
    EXPECT_EQ(game().getCoin(), 0);
    // Relaunches first, so that the saved number of diamonds is checked as well.
    relaunch();
    EXPECT_EQ(game().getDiamond(), 0);
}

TEST_F(Stage, OnlyTheFirstClearPaysAndTheThirdStageOpensEndlessMode) {
    for (const int stage : {0, 1, 1}) clear(stage);
    // Two diamonds for the first stage and three for the second; the repeated clear adds neither
    // diamonds nor an event.
    EXPECT_EQ(game().getDiamond(), 2 + 3);
    EXPECT_EQ(host->phone().trackedEvents(), (std::vector<std::string>{"Stage1Finish", "Stage2Finish"}));
    EXPECT_FALSE(game().isEndlessModeUnlocked());
    clear(2);
    EXPECT_TRUE(game().isEndlessModeUnlocked());
    EXPECT_EQ(game().getNextStage(), 3);
}

// Stages 6 and 7 share achievement 6, which is finished only by the clear of 7.
TEST_F(Stage, TheCastlesAchievementComesWithItsSecondHalf) {
    clear(6);
    EXPECT_FALSE(AchievementManager::getInstance().isFinished(6, CurrentGameMode::Normal));
    clear(7);
    EXPECT_TRUE(AchievementManager::getInstance().isFinished(6, CurrentGameMode::Normal));
}

TEST_F(Stage, ARepeatedClearKeepsWhatTheBossPaid) {
    clear(0);
    enter(SCENE_TYPE::Stage);
    game().addCoin(900, false);
    game().clearStage(0);
    visitTitle();
    EXPECT_EQ(game().getCoin(), 900);
    EXPECT_FALSE(game().isBattleSaved());
}

// Three continues are used in the first stage and one in the second, so clearing a stage gives
// none back. Giving up restores all four and the 80 rounds and wipes the stage coins, score and
// kills, but the 30000 coins stay in the purse.
TEST_F(Stage, FourContinuesAreRestoredOnlyByGivingUp) {
    game().setStage(0);
    playRounds(20);
    for (int i = 0; i < 3; ++i) game().gameOver(true);
    EXPECT_EQ(game().getRound(), 36);

    clear(0);
    game().setStage(1);
    playRounds(20);
    game().addCoin(30000, true);
    game().addMonsterKilled();
    game().gameOver(true);
    EXPECT_FALSE(game().isContinueAvailable());

    game().gameOver(false);
    EXPECT_EQ(game().getGameContinueAvailableCounts(), 4);
    EXPECT_EQ(game().getRound(), 80);
    EXPECT_EQ(std::tuple(game().getCoin(), game().getStageCoin(), game().getScore()), std::tuple(30000, 0, 0));
    EXPECT_EQ(game().getMonsterKilledNumber(), 0);
}

TEST_F(Stage, EveryFourthAllKillOffersAVideoAndAFifthOfTheOthersPayMP) {
    // The constructor has already started a game, so it is ended and started again with the
    // artwork in reach; findImage() below looks for pictures.
    kill();
    options = sandbox.options();
    boot();
    files().addSearchPath("artworks");
    play();
    GameDataManager::getInstance().loadGameTexture(TexturePlist::UI);

    int paidMP = 0;
    for (int allKill = 1; allKill <= 400; ++allKill) {
        // Enters anew for each reward, so that a dialog of the one before is not found again.
        enter(SCENE_TYPE::Stage);
        game().roundClearReward([] {});
        ASSERT_EQ(host->findImage("UI/bg_dialog_all_kill_movie.png") != nullptr, allKill % 4 == 0) << allKill;
        paidMP += host->findImage("UI/bg_dialog_all_kill_mp.png") ? 1 : 0;
    }
    // Of 400 rewards 100 are videos, so 300 remain and about 63 should pay. Independent draws
    // spread by about 7, which makes a margin of 20 wide enough for ordinary luck.
    EXPECT_NEAR(paidMP, 300 * 0.21, 20);
}

TEST_F(Stage, OneTimeNoticesWaitForTheirMomentAndComeOnce) {
    EXPECT_TRUE(game().isGameOverNoticeShow());
    game().reviewGameEnable();
    EXPECT_FALSE(game().isGameReviewed());
    clear(0);
    game().reviewGameEnable();
    EXPECT_TRUE(game().isGameReviewed());

    EXPECT_FALSE(game().isPolygonMonsterNoticeCouldShown());
    EXPECT_FALSE(game().isLockPartnerSystemNoticeCouldShow());
    game().setStage(FIRST_CASTLE_STAGE);
    // The notice about locking partners waits for this help, and the one about polygon monsters
    // for the castle stage.
    for (int i = 0; i < 3; ++i) AchievementManager::getInstance().helpPartner(1);
    EXPECT_TRUE(game().isPolygonMonsterNoticeCouldShown());
    EXPECT_TRUE(game().isLockPartnerSystemNoticeCouldShow());
    game().showLockPartnerSystemNotice();

    relaunch();
    EXPECT_FALSE(game().isGameOverNoticeShow());
    EXPECT_FALSE(game().isLockPartnerSystemNoticeCouldShow());
}

TEST_F(Stage, TheDebugResetStartsOverOneLevelStronger) {
    clear(0);
    enter(SCENE_TYPE::CastleMap);
    game().addCoin(500, true);
    game().reset();
    // Shows that the reset itself is in the save and not just in memory.
    relaunch();
    EXPECT_EQ(std::tuple(game().getResetLevel(), game().getNextStage(), game().getCoin()), std::tuple(1, 0, 0));
    EXPECT_TRUE(SkillManager::getInstance().isSkillEnabled(SkillType::Passive, PassiveSkill::Coffin));
}

}  // namespace
}  // namespace quorravel
