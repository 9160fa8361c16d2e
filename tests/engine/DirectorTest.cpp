/*
 * Exercises the scene stack, fades, touch delivery and the view's scaling. Scene changes are
 * requested from the director and followed by frames, after which the tests look at the running
 * scene, the pixels, or the letters that listeners left in trace. Weak references and the live
 * node count show whether replaced scenes were really let go.
 */
#include "engine/EngineTest.h"
#include "engine/scene/DrawNode.h"

namespace quorravel {
namespace {

struct Scenes : EngineTest {
    /// Marks each phase of every touch with its initial.
    void listen(Node& node) {
        const auto phase = [this](char letter) { return [this, letter](const Touch&) { trace += letter; }; };
        // The comma notes the letter and then returns true, which claims the touch; the later
        // phases go to a node that has claimed it.
        node.setTouchListener(
            {[this](const Touch&) { return trace += 'b', true; }, phase('m'), phase('e'), phase('c')});
    }
};

TEST_F(Scenes, ActionsAndTimersWaitForTheirSceneAndPauseWhileItIsCovered) {
    const Ref<Node> node = create<Node>();
    int ticks = 0;
    node->runAction(moveBy(1, {60, 0}));
    node->schedule("tick", 0, [&] { ++ticks; });
    // These 5 frames must not count, because the node is in no scene yet.
    host->frames(5);
    scene->addChild(node);
    host->frames(9);
    director().pushScene(create<Scene>());
    host->frames(30);
    director().popScene();
    // Nine frames before the cover and one after make 10 ticks; the 30 frames underneath add none.
    // The move covers one point a frame, so 20 counted frames put it at 20.
    host->frames();
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_EQ(ticks, 10);
    host->frames(10);
    EXPECT_EQ(ticks, 20);
    EXPECT_TRUE(near(node->getPosition(), {20, 0}));
}

TEST_F(Scenes, PopAndReplaceInOneFrameBothTakeEffect) {
    for (const float fadeSeconds : {0.0f, 0.5f}) {
        const Weak<Scene> below = director().getRunningScene();
        const Ref<Scene> next = create<Scene>();
        // The lambda's own reference ends with it, so only the director keeps the pushed scene
        // alive and the weak one can show its release.
        const Weak<Scene> above = [&] {
            const Ref<Scene> pushed = create<Scene>();
            director().pushScene(pushed);
            return pushed.get();
        }();
        // Both steps are instant and run in the same frame. The pop takes away the upper scene, so
        // the replacement has to hit the one below and not the scene that is already going.
        above->runAction(
            sequence(call([] { director().popScene(); }), call([&] { director().replaceScene(next, fadeSeconds); })));
        host->seconds(1);
        EXPECT_EQ(director().getRunningScene(), next);
        EXPECT_FALSE(below);
        EXPECT_FALSE(above);
        director().popScene();
        host->frames();
        EXPECT_EQ(director().getRunningScene(), next) << "the last scene is never popped";
    }
}

TEST_F(Scenes, FadeGoesThroughBlackAndTakesNoTouch) {
    const Weak<Scene> old = scene;
    const Ref<Scene> next = create<Scene>();
    scene->add<DrawNode>()->drawSolidRect({{}, {SIDE, SIDE}}, Color::RED);
    next->add<DrawNode>()->drawSolidRect({{}, {SIDE, SIDE}}, Color::BLUE);
    listen(*scene);
    listen(*next);
    // Put down before the fade starts, so that the change of scene has a touch to cancel.
    host->touch(TouchPhase::Began, {9, 9});

    director().replaceScene(next, 1);
    // The old scene darkens during the first half second and the new one lights up during the
    // second. The samples fall near a quarter, half and three quarters of the way.
    host->frames(16);
    EXPECT_EQ(host->sceneName(), "Fade");
    EXPECT_TRUE(near(pixel(9, 9), {128, 0, 0}));
    host->tap({9, 9});
    host->frames(13);
    EXPECT_TRUE(near(pixel(9, 9), Color::BLACK));
    host->frames(15);
    EXPECT_TRUE(near(pixel(9, 9), {0, 0, 128}));
    host->frames(15);
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_FALSE(old);
    host->touch(TouchPhase::Ended, {9, 9});
    EXPECT_EQ(trace, "bc") << "the finger that was down is cancelled, and nothing else is heard";
}

TEST_F(Scenes, ReplacingDuringAFadeEndsOnTheLastSceneAndLeavesNoOther) {
    const int before = Node::liveCount();
    director().replaceScene(create<Scene>(), 1);
    host->frames(10);
    const Ref<Scene> last = create<Scene>();
    director().replaceScene(last, 1);
    // Long enough for a whole fade counted from the second request. The count must match because
    // one scene has replaced another, with the one in between gone too.
    host->seconds(1.1f);
    EXPECT_EQ(director().getRunningScene(), last);
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(Scenes, TouchesGoToTheNodeDrawnLastUntilOneSwallows) {
    // The digits give the expected order of hearing, which is the drawing order reversed: overlay,
    // raised node, children from the top down, the scene itself, then its negative child. The
    // invisible x must stay silent.
    const auto hears = [&](Node* node, char letter, bool swallows = false) {
        node->setTouchListener(
            {.began = [=, this](const Touch&) { return trace += letter, true; }, .swallows = swallows});
        return node;
    };
    hears(scene->addAt<Node>(-1), '6');
    hears(scene, '5');
    hears(scene->addAt<Node>(1), '3');
    Node* lower = hears(scene->add<Node>(), '4');
    hears(scene->addAt<Node>(-2), '2')->setGlobalZOrder(1);
    hears(director().getOverlay().add<Node>(), '1');
    hears(scene->add<Node>(), 'x')->setVisible(false);
    host->tap({9, 9});
    // Replaces the earlier listener instead of joining it. It now swallows, so 5 and 6 miss the
    // second tap.
    hears(lower, '4', true);
    host->tap({9, 9});
    EXPECT_EQ(trace, "1234561234");
}

TEST_F(Scenes, RemovedNodeHearsNoMoreOfItsTouch) {
    Node* node = scene->add<Node>();
    listen(*node);
    // The drag arrives as one b, four m and one e. The last b is from the touch after it, whose
    // end goes unheard, with no c either, since its node has been removed.
    host->drag({0, 0}, {40, 0});
    host->touch(TouchPhase::Began, {9, 9});
    node->removeFromParent();
    host->touch(TouchPhase::Ended, {9, 9});
    EXPECT_EQ(trace, "bmmmmeb");
}

TEST(View, KeepsOneSideOfTheDesignAndStretchesTheOther) {
    View tall({1080, 2340}), wide({1536, 2048});
    // Keeping the width gives 2340 * 640 / 1080 = 1386.7, rounded to 1387. Keeping the height
    // below gives 1536 * 1136 / 2048 = 852.
    tall.setDesignResolutionSize({640, 1136}, ResolutionPolicy::FixedWidth);
    wide.setDesignResolutionSize({640, 1136}, ResolutionPolicy::FixedHeight);
    EXPECT_EQ(tall.getVisibleSize(), Size(640, 1387));
    EXPECT_EQ(wide.getVisibleSize(), Size(852, 1136));
}

}  // namespace
}  // namespace quorravel
