/*
 * Measures the boxes of drawn images and text in a running battle, to check that they neither
 * cover the hero nor spill out of a cell.
 */
#include "BattleTest.h"
#include "stage/objects/HitPointGauge.h"

namespace quorravel {
namespace {

using Legibility = BattleTest;

TEST_F(Legibility, TheHeroNeverStandsBehindTheSwordCount) {
    ASSERT_TRUE(begin(0, {.monsters = monsterAt(8, 6)}));
    const float edge = game.findImage("UI/frame_sword.png")->getWorldBox().right();

    // This throw comes down by the left wall.
    ASSERT_TRUE(playRound(game, {-1, 6}));
    // Proves that the throw did bring the hero to the left; from the middle, the next check would
    // pass whatever the layout.
    ASSERT_LT(board().getHero()->getPositionX(), 160);
    EXPECT_GT(board().getHero()->getPositionX(), edge);
}

TEST_F(Legibility, LongHitPointsStayInTheirMonstersCell) {
    ASSERT_TRUE(begin(0, {.monsters = monsterAt(5, 3)}));
    const TrillionNumber huge = 1'234'567'890;
    game.find<HitPointGauge>()->setHitPoints(huge, huge);
    const float left = board().getBlockPosition(5, 3).x;
    const Rect number = game.findText("1234567890")->getWorldBox();
    EXPECT_GE(number.left(), left - 1);
    EXPECT_LE(number.right(), left + CELL);
}

}  // namespace
}  // namespace quorravel
