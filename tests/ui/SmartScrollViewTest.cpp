/*
 * Drives a SmartScrollView with simulated fingers and checks its offset, its zoom and who gets the
 * touches. The tests share one fixture, and their numbers follow from its sizes: with 1000 in a
 * view of 200, an offset runs from -800 to 0 at scale 1. Time passes only through the host's
 * frames, so glides and easings can be checked to the frame.
 */
#include "ui/widgets/SmartScrollView.h"

#include "engine/EngineTest.h"
#include "engine/scene/DrawNode.h"

namespace quorravel {
namespace {

/// A view of 200 × 200 in the screen's corner, on the middle of a container of 1000 × 1000.
struct PanAndZoom : EngineTest {
    PanAndZoom() {
        view->setContentSize({1000, 1000});
        view->setContentOffset({-400, -400});
    }
    // This initialiser runs before the constructor's body, which already uses the view.
    SmartScrollView* view = scene->add<SmartScrollView>();
};

// The first move is 6 along the allowed axis and does nothing; the second makes it 20, and all 20
// count, while the 50 sideways never do. The glide starts with that last step of 20: 20 × (1 -
// 0.85^19) / 0.15 = 127.25, which takes -380 to -252.75. A 20th step would be only 0.91.
TEST_F(PanAndZoom, IgnoresATremblingFingerThenPansAlongItsDirectionAndGlides) {
    view->setDirection(SmartScrollView::Direction::Vertical);
    host->touch(TouchPhase::Began, {100, 100});
    host->touch(TouchPhase::Moved, {150, 106});
    EXPECT_EQ(view->getContentOffset(), Vec2(-400, -400));
    host->touch(TouchPhase::Moved, {150, 120});
    EXPECT_EQ(view->getContentOffset(), Vec2(-400, -380));
    host->touch(TouchPhase::Ended, {150, 120});
    host->seconds(1);
    EXPECT_TRUE(near(view->getContentOffset(), {-400, -252.75f}, 0.1f)) << "19 frames, each 85 % of the last";
}

// At x = 0 the container is already at its limit. The finger then goes 110 further to the right,
// which pulls an elastic edge 45 out and a hard one not at all. A cancelled touch has to bring the
// container back just as a lifted finger does.
TEST_F(PanAndZoom, EdgeIsElasticOrHardAndTheContainerReturnsToIt) {
    for (const auto& [bounces, ending] :
         {std::pair{true, TouchPhase::Ended}, {true, TouchPhase::Cancelled}, {false, TouchPhase::Ended}}) {
        view->setBounceable(bounces);
        view->setContentOffset({0, -400});
        host->touch(TouchPhase::Began, {10, 100});
        for (const int x : {20, 120}) host->touch(TouchPhase::Moved, {x, 100});
        EXPECT_TRUE(near(view->getContentOffset(), {bounces ? 45 : 0, -400}));
        host->touch(ending, {120, 100});
        host->seconds(0.2f);
        EXPECT_TRUE(near(view->getContentOffset(), {0, -400}));
    }
}

TEST_F(PanAndZoom, PinchZoomsAboutTheFingersAndEasesBackFromAboveTheMaximum) {
    const Vec2 between = view->getContainer()->convertToNodeSpace({50, 50});
    host->touch(TouchPhase::Began, {30, 50}, 0);
    host->touch(TouchPhase::Began, {70, 50}, 1);
    // The fingers start 40 apart. At 50 apart the scale is 50 / 40 = 1.25; at 5 it would be 0.125
    // but stops at 0.5; at 160 it would be 4 but stops at 1.8, above the resting maximum of 1.5.
    // The point first between the fingers stays at {50, 50}, although their middle moves.
    for (const auto& [x, scale] : {std::pair{80, 1.25f}, {35, 0.5f}, {190, 1.8f}}) {
        host->touch(TouchPhase::Moved, {x, 50}, 1);
        EXPECT_FLOAT_EQ(view->getZoomScale(), scale);
        EXPECT_TRUE(near(view->getContainer()->convertToWorldSpace(between), {50, 50}));
    }
    host->touch(TouchPhase::Ended, {30, 50}, 0);
    host->touch(TouchPhase::Ended, {190, 50}, 1);
    EXPECT_GT(view->getZoomScale(), 1.7f);
    host->seconds(0.15f);
    EXPECT_EQ(view->getZoomScale(), 1.5f);
}

// The scene's listener notes an "s" for each touch that the view lets through: the tap outside it,
// the finger with index 2, and the tap after switching off. Switching off also ends the drag that
// finger 0 has just begun.
TEST_F(PanAndZoom, LeavesAloneTouchesOutsideItFromAThirdFingerOrWhileSwitchedOff) {
    scene->setTouchListener({[&](const Touch&) { return trace += 's', true; }});
    host->tap({100, 100});
    EXPECT_EQ(trace, "");
    host->tap({300, 100});
    host->touch(TouchPhase::Began, {100, 100}, 2);
    host->touch(TouchPhase::Began, {100, 100});
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isDragging());
    host->tap({100, 100});
    EXPECT_EQ(trace, "sss");
}

TEST_F(PanAndZoom, AnimatedScrollTellsTheDelegateAndCanBePausedOrStopped) {
    view->setDelegate({.didScroll = mark('s')});
    Node* child = view->add<Node>();
    child->schedule("tick", 0, mark('t'));
    view->setContentOffsetInDuration({-400, -340}, 1);
    host->frames(2);
    EXPECT_EQ(std::exchange(trace, ""), "tsts");
    view->pause();
    host->frames(9);
    EXPECT_EQ(trace.find('t'), trace.npos);
    view->resume();
    host->frames();
    view->stopAnimatedContentOffset();
    trace.clear();
    host->frames(2);
    EXPECT_EQ(trace, "tt");
    // 60 units in a second are one a frame, and only three frames counted: two before the pause
    // and one after it. The nine paused frames add nothing.
    EXPECT_TRUE(near(view->getContentOffset(), {-400, -397}));
}

TEST_F(PanAndZoom, ShowsOnlyWhatIsInTheView) {
    DrawNode* square = view->add<DrawNode>();
    square->setContentSize({100, 100});
    square->setPosition({580, 500});
    square->drawSolidRect({{}, {100, 100}}, Color::RED);
    EXPECT_TRUE(view->isNodeVisible(square));
    EXPECT_EQ(pixel(199, 150), Color::RED);
    EXPECT_EQ(pixel(200, 150), Color::BLACK);
    // The zoom stops at 1.5 and is centred on the view, so the square's left edge goes from 180 to
    // 100 + 80 × 1.5 = 220, beyond the view's 200. Without clipping it is drawn there all the
    // same.
    view->setZoomScale(9);
    EXPECT_FALSE(view->isNodeVisible(square));
    view->setClippingToBounds(false);
    EXPECT_EQ(pixel(220, 150), Color::RED);
}

}  // namespace
}  // namespace quorravel
