/*
 * Plays the castle map as a player would: tapping castles, turning the wheel and watching where
 * the map and the hero end up. Each test launches with chosen progress, opens the map and lets
 * time pass before it relies on positions, because castles cannot be tapped at once. Castles are
 * found by the name of their picture.
 */
#include "engine/widget/ScrollView.h"
#include "scenes/SceneTest.h"
#include "scenes/StageSelectScene.h"
#include "ui/widgets/Shield.h"

namespace quorravel {
namespace {

// Pads the stage to two digits, so 3 gives "Stage/castle_03.png".
std::string castle(int stage) {
    return format("Stage/castle_%02d.png", stage);
}

using CastleMap = SceneTest;

TEST_F(CastleMap, EveryRouteArrivesAtItsCastle) {
    launchWith(STAGE_COUNT, 0, true);
    for (int from = 0; from < STAGE_COUNT; ++from) {
        for (int to = 0; to < STAGE_COUNT; ++to) {
            SCOPED_TRACE(format("%d to %d", from, to));
            manager().setStage(from);
            // Holding the reference keeps the map alive after GameScene has replaced it, so the
            // hero's last position can still be read below.
            const Ref<StageSelectScene> map = open<StageSelectScene>();
            game.seconds(0.5f);
            // Stages 0 to 3 lie in the lower half of the map and the others in the upper. The
            // castle has to be scrolled into view before it can be tapped.
            game.find<ScrollView>()->jumpToPercentVertical(to < 4 ? 100 : 0);
            const Rect target = game.findImage(castle(to))->getBoundingBox();
            ASSERT_TRUE(game.tapButton(castle(to)));
            // Flipping the lowest bit picks the neighbour, 0 for 1 or 5 for 4, which is in the
            // same half and so just as much in view.
            EXPECT_FALSE(game.tapButton(castle(to ^ 1), 0.1f)) << "the choice is made";
            ASSERT_TRUE(waitForScene(game, "GameScene"));
            EXPECT_EQ(manager().getStage(), to);
            EXPECT_TRUE(target.contains(map->hero().getPosition()));
        }
    }
}

TEST_F(CastleMap, WithEverythingClearedItOpensAtTheEndWhereTheHeroIs) {
    launchWith(STAGE_COUNT, 0, true);
    // These are the first and last stages of each half of the map.
    for (const int stage : {0, 3, 4, 7}) {
        manager().setStage(stage);
        open<StageSelectScene>();
        game.seconds(2);
        const auto* map = game.find<ScrollView>();
        // The content is taller than the view, so this is negative: a view of 1000 over content of
        // 1800 would give -800, with the upper edges level.
        const float top = map->height() - map->getInnerContainerSize().height;
        EXPECT_NEAR(map->getInnerContainerPosition().y, stage < 4 ? 0 : top, 0.5f) << stage;
        EXPECT_FALSE(game.findImage("Stage/next_arrow.png"));
    }
}

TEST_F(CastleMap, TheWheelMovesTheMapButNotFromUnderTheWayBackToTheTitle) {
    launchWith(STAGE_COUNT, 0, true);
    open<StageSelectScene>();
    game.seconds(2);
    const auto* map = game.find<ScrollView>();
    const Vec2 middle = Game::SCREEN_CENTER;
    ASSERT_EQ(map->getInnerContainerPosition().y, 0) << "it opens on the first castle, at the bottom";
    // At the bottom the map has nowhere further to go in this direction, so the position stays at
    // 0. Two notches the other way then move it by 240, or 120 each.
    game.wheel(middle, -1);
    EXPECT_EQ(map->getInnerContainerPosition().y, 0);
    game.wheel(middle, 2);
    EXPECT_EQ(map->getInnerContainerPosition().y, -240);
    keepShot(game, "castles-wheeled");

    ASSERT_TRUE(game.tapButton("Stage/btn_titleback_select.png"));
    game.seconds(0.5f);
    ASSERT_EQ(game.findAll<Shield>().size(), 1u);
    // The same turn that moved the map before has no effect while the shield is up.
    game.wheel(middle, 2);
    EXPECT_EQ(map->getInnerContainerPosition().y, -240);
}

class NextCastle : public SceneTest, public testing::WithParamInterface<int> {};

TEST_P(NextCastle, IsWhollyInViewAndTheOnesBeyondAreHidden) {
    const int next = GetParam();
    // With `next` stages cleared, castle `next` is the first one still to be won, and the hero
    // comes from the one before. For stage 0 the last stage is -1.
    launchWith(next, next - 1, true);
    open<StageSelectScene>();
    EXPECT_FALSE(game.canTap(game.findImage(castle(next)))) << "not before the hero is out";
    game.seconds(2);
    keepShot(game, format("castles-%d", next));
    const Node* button = game.findImage(castle(next));
    EXPECT_TRUE(game.canTap(button));
    EXPECT_LE(button->getWorldBox().top(), Game::SCREEN_SIZE.height);
    // For the last stage the number one further on belongs to no castle, so this holds there in
    // any case.
    EXPECT_FALSE(game.findImage(castle(next + 1)));
}

INSTANTIATE_TEST_SUITE_P(Stages, NextCastle, testing::Range(0, STAGE_COUNT));

}  // namespace
}  // namespace quorravel
