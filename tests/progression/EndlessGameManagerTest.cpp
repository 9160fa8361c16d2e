/*
 * Checks how the boss of endless mode holds up the round count, and what a continue, a relaunch or
 * giving up does to it. The tests ask for rounds and compare where the count really stops, because
 * rounds are refused while a boss is due or alive. They report the boss's arrival and death
 * themselves.
 */
#include "progression/EndlessGameManager.h"

#include "progression/SkillManager.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

struct Endless : StateTest {
    Endless() { play(CurrentGameMode::Endless); }
    static EndlessGameManager& endless() { return EndlessGameManager::getInstance(); }

    static std::int64_t roundAfter(int rounds) {
        for (int i = 0; i < rounds; ++i) game().addRound();
        return game().getRound();
    }
    static void meetBoss() {
        roundAfter(26);
        endless().bossIsSpawned();
        endless().showBoss(true);
    }
};

TEST_F(Endless, TheRoundsWaitForTheBossToComeAndToDie) {
    EXPECT_EQ(roundAfter(25), 26);
    EXPECT_FALSE(endless().isBossShouldSpawn());
    // Four rounds are asked for, but the count stops at 27, where the boss is due. Its arrival
    // frees two more, up to 29, and from there only its death lets the count go on.
    EXPECT_EQ(roundAfter(4), 27);
    EXPECT_TRUE(endless().isBossShouldSpawn());

    endless().bossIsSpawned();
    EXPECT_EQ(roundAfter(2), 29);
    EXPECT_TRUE(game().isHighestRound());
    EXPECT_EQ(roundAfter(3), 29);
    EXPECT_FALSE(game().isHighestRound());

    endless().bossIsKilled();
    endless().bossShouldSpawn(false);
    EXPECT_EQ(roundAfter(1), 30);
    EXPECT_FALSE(endless().isBossShouldSpawn());
}

TEST_F(Endless, ABossThatAContinueBringsEarlyIsStillTheOnlyOneOfItsInterval) {
    roundAfter(26);
    endless().bossIsSpawned();
    game().gameOver(true);
    EXPECT_EQ(game().getRound(), 25);
    EXPECT_EQ(roundAfter(2), 27);

    endless().bossIsKilled();
    endless().bossShouldSpawn(false);
    // The continue went back from 27 to 25, yet passing 27 again calls no second boss. The next
    // one is due 30 rounds after the first, at 57.
    for (int round = 28; round <= 57; ++round) {
        ASSERT_EQ(roundAfter(1), round);
        EXPECT_EQ(endless().isBossShouldSpawn(), round == 57) << round;
    }
}

TEST_F(Endless, ARelaunchDoesNotSlipPastTheBoss) {
    meetBoss();
    roundAfter(2);
    game().saveGame();
    relaunch(CurrentGameMode::Endless);
    endless().bossIsSpawned();
    EXPECT_EQ(roundAfter(1), 29);
}

TEST_F(Endless, AContinueGoesTwoRoundsBackUnlessTheBossIsInSight) {
    game().gameOver(true);
    // Two rounds back from the first would fall below 1, so the count stays there; from 10 it goes
    // to 8.
    EXPECT_EQ(game().getRound(), 1);
    roundAfter(9);
    game().gameOver(true);
    EXPECT_EQ(game().getRound(), 8);
    meetBoss();
    game().gameOver(true);
    EXPECT_EQ(game().getRound(), 27);
    // A run starts with four continues, and this test has used three.
    EXPECT_EQ(game().getGameContinueAvailableCounts(), 1);
}

TEST_F(Endless, GivingUpAtTheBossStartsAFreshRun) {
    game().addCoin(500, true);
    SkillManager::getInstance().upgradeSkill(SkillType::Passive, PassiveSkill::Coins);
    meetBoss();
    game().gameOver(true);
    game().gameOver(false);

    EXPECT_FALSE(endless().isBossShown());
    EXPECT_FALSE(endless().isBossShouldSpawn());
    EXPECT_EQ(roundAfter(1), 2);
    EXPECT_EQ(game().getCoin(), 0);
    EXPECT_EQ(game().getGameContinueAvailableCounts(), 4);
    EXPECT_EQ(SkillManager::getInstance().getCoinEffect(), 1);
    EXPECT_EQ(endless().getHighestRound(), 27);
}

}  // namespace
}  // namespace quorravel
