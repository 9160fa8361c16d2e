/*
 * Runs actions on nodes of a live scene and checks where they stand after an exact number of
 * frames. The host steps 60 frames a second, so 0.2 seconds are 12 frames. Instant steps leave
 * letters in trace through mark, which makes their order and their frame visible.
 */
#include "engine/EngineTest.h"
#include "engine/scene/Sprite.h"

namespace quorravel {
namespace {

struct Actions : EngineTest {
    Node* node = scene->add<Node>();
};

TEST_F(Actions, TimedStepsPassTheirMiddleAndEndExactlyOnTime) {
    // Every row starts from x 10, scale 2 and rotation 10. A By step builds on that, so scaleBy 4
    // ends at 8 and passes 5, while rotateTo 350 takes the short way from 10 to -10 and passes 0.
    // The jump is at its full height of 50 halfway, plus half of its rise of 10.
    const struct {
        Action action;
        float (*read)(const Node&);
        float middle, end;
    } cases[] = {
        {moveBy(0.2f, {100, 0}), [](const Node& n) { return n.getPositionX(); }, 60, 110},
        {moveTo(0.2f, {100, 0}), [](const Node& n) { return n.getPositionX(); }, 55, 100},
        {jumpBy(0.2f, {0, 10}, 50, 1), [](const Node& n) { return n.getPositionY(); }, 55, 10},
        {scaleTo(0.2f, 1, 4), [](const Node& n) { return n.getScaleY(); }, 3, 4},
        {scaleBy(0.2f, 4), [](const Node& n) { return n.getScaleX(); }, 5, 8},
        {rotateBy(0.2f, 720), [](const Node& n) { return n.getRotation(); }, 370, 730},
        {rotateTo(0.2f, 350), [](const Node& n) { return n.getRotation(); }, 0, -10},
        {fadeTo(0.2f, 55), [](const Node& n) { return 1.0f * n.getOpacity(); }, 155, 55},
        {tintTo(0.2f, {255, 55, 0}), [](const Node& n) { return 1.0f * n.getColor().g; }, 155, 55},
        {eased(Ease::In, moveBy(0.2f, {0, 100})), [](const Node& n) { return n.getPositionY(); }, 25, 100},
        {eased(Ease::BackOut, moveBy(0.2f, {0, 100})), [](const Node& n) { return n.getPositionY(); }, 108.77f, 100},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        // A new node for each row, so that nothing from the row before adds to the result.
        node = scene->add<Node>();
        node->setPositionX(10);
        node->setScale(2);
        node->setRotation(10);
        node->runAction(test.action);
        host->frames(6);
        EXPECT_NEAR(test.read(*node), test.middle, 0.01);
        // Eleven of twelve frames: the action must still be running. The next frame has to end it
        // on the exact value, hence EQ and not NEAR.
        host->frames(5);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1);
        host->frames();
        EXPECT_EQ(test.read(*node), test.end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    }
}

TEST_F(Actions, StepsShorterThanAFrameLoseNoTime) {
    // A spawn lasts as long as its longest part, here 0.01 seconds, so a hundred rounds take 60
    // frames. Each round is shorter than a frame, and its unused time must pass to the next;
    // starting one round a frame would take 100 frames.
    node->runAction(sequence(repeat(spawn(moveBy(0.01f, {1, 0}), delay(0.005f)), 100), call(mark('e'))));
    host->frames(59);
    EXPECT_EQ(trace, "");
    host->frames();
    EXPECT_EQ(trace, "e");
    EXPECT_TRUE(near(node->getPosition(), {100, 0}));
}

TEST_F(Actions, MovesAddUpSoAShakeDoesNotDisturbAWalk) {
    node->runAction(moveBy(1, {100, 0}));
    // The offsets add up to zero, so complete rounds leave no trace, provided both actions add to
    // the position instead of setting it.
    node->runAction(shake({{5, 5}, {-10, 0}, {5, -5}}, 0.05f, 3));
    host->seconds(1);
    EXPECT_TRUE(near(node->getPosition(), {100, 0}));
}

TEST_F(Actions, InstantStepsFollowARemovalButTimedOnesDoNot) {
    // Keeps the node alive after it has left the scene, so that it can still be examined.
    const Ref<Node> kept = node;
    // The steps up to hide take no time and finish along with the removal. The move needs time,
    // which a node outside the scene does not get, so b is never reached.
    node->runAction(sequence(removeSelf(), call(mark('a')), hide(), moveBy(0.01f, {9, 0}), call(mark('b'))));
    host->frames(3);
    EXPECT_EQ(trace, "a");
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2());
}

TEST_F(Actions, LoopThatStopsItselfLeavesTheNodeAsItPutIt) {
    const auto stop = [&] {
        node->stopAllActions();
        node->setOpacity(255);
    };
    // The round lasts 0.06 seconds, or 3.6 frames, so the callback fires with part of a frame
    // left. Spending that rest on a new round would fade the node again after the callback had set
    // it to 255.
    node->runAction(repeatForever(sequence(fadeTo(0.04f, 100), fadeOut(0.02f), call(stop))));
    host->seconds(1);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(Actions, StopByTagLeavesTheOthersAndAnInstantLoopRunsOnceAFrame) {
    // A loop without duration has to yield after one round, or the frame would never end.
    node->runAction(repeatForever(call(mark('a'))), 1);
    node->runAction(repeatForever(call(mark('b'))), 2);
    host->frames(2);
    node->stopActionByTag(1);
    host->frames();
    EXPECT_EQ(trace, "ababb");
    EXPECT_FALSE(node->hasActionWithTag(1));
    EXPECT_TRUE(node->hasActionWithTag(2));
}

TEST_F(Actions, TargetThatIsGoneOnlyTakesItsTime) {
    Node* stays = scene->add<Node>();
    Node* goes = scene->add<Node>();
    node->runAction(
        sequence(targeted(stays, moveBy(0.1f, {5, 0})), targeted(goes, moveBy(0.1f, {5, 0})), call(mark('e'))));
    // The test holds no reference to this node, so the pointer is not used from here on.
    goes->removeFromParent();
    // The two moves take 12 frames together. The one without a target still uses up its 6, which
    // keeps later steps on time.
    host->frames(11);
    EXPECT_EQ(trace, "");
    host->frames();
    EXPECT_EQ(trace, "e");
    EXPECT_EQ(stays->getPositionX(), 5);
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(Actions, AnimationShowsEachPictureInTurnAndKeepsTheLast) {
    for (const std::string& name : frameNames("%d.png", 1, 3)) writePicture(name, {2, 2}, {Color::RED});
    Sprite* sprite = scene->add<Sprite>();
    // Counts down from picture 3 to 1 at 3.6 frames each, so the picture changes in frames 4 and
    // 8. The run of 13 frames goes past the end at 10.8 and shows that the last picture stays.
    sprite->runAction(animate("%d.png", 3, 1, 0.06f));
    for (int frame = 0; frame < 13; ++frame) {
        host->frames();
        trace += sprite->getImageName().substr(0, 1);
    }
    EXPECT_EQ(trace, "3332222111111");
}

}  // namespace
}  // namespace quorravel
