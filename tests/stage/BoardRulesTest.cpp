/*
 * Checks the arithmetic of a battle through plain function calls, without starting a game. Where a
 * rule depends on a roll, the test passes the roll in, so nothing is left to chance. Only the
 * input locks have state, kept in one shared manager.
 */
#include "stage/BoardRules.h"

#include <gtest/gtest.h>

#include <map>

#include "stage/InputManager.h"
#include "stage/objects/PointingArrow.h"

namespace quorravel {
namespace {

using Shares = std::map<BuffType, int>;

// Calls the draw once for each roll from 0 up, so the counts are exact shares and add up to
// `rolls`. A type that is never drawn has no entry, so an unexpected type fails the comparison
// too.
template <class Draw>
Shares sharesOf(int rolls, Draw draw) {
    Shares shares;
    for (int roll = 0; roll < rolls; ++roll) ++shares[draw(roll)];
    return shares;
}

TEST(BoardRules, ThrowKeepsItsDirectionAndGoesStraightUpWithoutOne) {
    EXPECT_EQ(throwForce({}, WeaponMagnitudeLevel::Normal), Vec2(0, 1500));
    // (-3, 4) has length 5 and the fast throw 2400, so each coordinate grows 480 times.
    EXPECT_LT(throwForce({-3, 4}, WeaponMagnitudeLevel::Fast).distance({-1440, 1920}), 0.01f);
}

TEST(BoardRules, HeroSwingsFasterWithMoreSwordsUpToALimit) {
    EXPECT_FLOAT_EQ(throwPace(5), 1.5f);
    EXPECT_FLOAT_EQ(throwPace(100), 10);
}

TEST(BoardRules, BlastIsCutOffAtTheEdgesOfTheBoard) {
    using Cells = std::vector<BoardCell>;
    EXPECT_EQ(blastArea({4, 0}, BoomType::Horizontal), (Cells{{4, 0}, {4, 1}}));
    EXPECT_EQ(blastArea({4, 3}, BoomType::Vertical), (Cells{{3, 3}, {4, 3}, {5, 3}}));
    // Of the nine cells of a round blast, those in row 9 and column 7 are off the board.
    EXPECT_EQ(blastArea({8, 6}, BoomType::Round), (Cells{{7, 5}, {7, 6}, {8, 5}, {8, 6}}));
}

TEST(BoardRules, BoostedBoxesAreCappedAndPaidForInCoins) {
    EXPECT_EQ(balanced({.itemBox = 180}).coins, 300);
    const BoxWeights most = balanced({.itemBox = 900, .coffin = 251, .mp = 99});
    EXPECT_EQ(std::tuple(most.itemBox, most.coffin, most.mp, most.coins), std::tuple(250, 250, 70, 180));
}

TEST(BoardRules, EveryKindOfBoxGetsItsShareOfTheRolls) {
    using enum BuffType;
    EXPECT_EQ(sharesOf(1000, [](int roll) { return spawnedBoxType({}, roll); }),
              (Shares{{Diamond, 11}, {ItemBox, 100}, {Partner, 100}, {MP, 50}, {Coins, 340}, {Sword, 399}}));
    EXPECT_EQ(sharesOf(100, itemBoxContent), (Shares{{Diamond, 6}, {Coins, 10}, {MP, 30}, {Partner, 20}, {Sword, 34}}));
    EXPECT_EQ(sharesOf(100, surpriseContent),
              (Shares{{Diamond, 6}, {Coins, 10}, {ItemBox, 5}, {MP, 20}, {Partner, 15}, {Sword, 44}}));
}

TEST(BoardRules, MiddleMonstersComeOnlyEveryFifteenthRound) {
    EXPECT_TRUE(isMidBossDue(0, 35, 9));
    EXPECT_FALSE(isMidBossDue(0, 35, 10));
    EXPECT_FALSE(isMidBossDue(0, 36, 0));
}

TEST(AimingDots, LieOnTheLineWhereItsLongerCoordinateIsAMultipleOfForty) {
    EXPECT_EQ(dotsBetween({205, 7}, {35, 7}), (std::vector<Vec2>{{40, 7}, {80, 7}, {120, 7}, {160, 7}, {200, 7}}));
    // Height changes by 100 and x by only 50, so the dots go by height: at 40, a tenth of the way,
    // x is 95.
    EXPECT_EQ(dotsBetween({100, 30}, {50, 130}), (std::vector<Vec2>{{95, 40}, {75, 80}, {55, 120}}));
    // Both ends are multiples of 40, which would make 26 dots, but one end gets none.
    EXPECT_EQ(dotsBetween({5, 0}, {5, 1000}).size(), 25u);
    EXPECT_TRUE(dotsBetween({41, 0}, {79, 0}).empty());
    EXPECT_TRUE(dotsBetween({40, 40}, {40, 40}).empty());
}

TEST(InputLocks, DoNotNestAndLeavePopUpsCounted) {
    auto& input = InputManager::getInstance();
    input.erasePopUI();
    input.lock(InputLockingType::Summon);
    // The second lock of the same type adds nothing, so one release undoes both.
    input.lock(InputLockingType::Summon);
    EXPECT_FALSE(input.isInputEnable());
    input.release(InputLockingType::Summon);
    EXPECT_TRUE(input.isInputEnable());

    input.addPopUI();
    input.releaseAll();
    EXPECT_FALSE(input.isInputEnable());
    input.erasePopUI();
    EXPECT_TRUE(input.isInputEnable());
}

}  // namespace
}  // namespace quorravel
