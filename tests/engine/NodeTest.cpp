#include "engine/EngineTest.h"

namespace quorravel {
namespace {

using Nodes = EngineTest;

struct Hooked : Node {
    void onEnter() override {
        Node::onEnter();
        if (entered) entered();
    }
    void onExit() override {
        Node::onExit();
        if (left) left();
    }
    std::function<void()> entered, left;
};

TEST_F(Nodes, PositionPlacesTheAnchorAndChildrenStartAtTheCorner) {
    Node* parent = scene->add<Node>();
    parent->setContentSize({40, 20});
    parent->placeAt(Anchor::Center, {100, 100});
    Node* child = parent->add<Node>();
    child->setPosition({40, 10});
    EXPECT_TRUE(near(child->convertToWorldSpace({}), {120, 100}));

    parent->setScale(2);
    parent->setRotation(90);
    EXPECT_TRUE(near(child->convertToWorldSpace({}), {100, 60})) << "clockwise, about the anchor";
    EXPECT_TRUE(near(parent->convertToNodeSpace({100, 60}), {40, 10}));
    EXPECT_TRUE(near(parent->getBoundingBox().origin, {80, 60}));
}

TEST_F(Nodes, LayerIsPlacedByItsCornerAndScalesAboutItsMiddle) {
    Layer* layer = scene->add<Layer>();
    layer->setPosition({10, 20});
    EXPECT_EQ(layer->getWorldBox(), (Rect{{10, 20}, {SIDE, SIDE}}));
    layer->setScale(0.5f);
    EXPECT_EQ(layer->getWorldBox(), (Rect{{110, 120}, {200, 200}}));
}

TEST_F(Nodes, RemovedNodeLastsUntilTheFrameEndsUnlessItIsKept) {
    const int before = Node::liveCount();
    const Weak<Node> watched = scene->add<Node>();
    const Ref<Node> kept = watched->add<Node>();
    watched->removeFromParent();
    EXPECT_FALSE(watched);
    EXPECT_EQ(Node::liveCount(), before + 2);
    host->frames();
    EXPECT_EQ(Node::liveCount(), before + 1);
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_FALSE(kept->isRunning());
}

TEST_F(Nodes, LeavingChildMayRemoveItsSibling) {
    Hooked* first = scene->add<Hooked>();
    Hooked* second = scene->add<Hooked>();
    first->left = [&] { second->removeFromParent(); };
    second->left = mark('x');
    scene->removeAllChildren();
    EXPECT_EQ(trace, "x");
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(Nodes, NothingRunsBelowAParentThatIsRemovedWhileItEnters) {
    const Ref<Node> parent = create<Node>();
    parent->add<Hooked>()->entered = [&] { parent->removeFromParent(); };
    const Node* later = parent->add<Node>();
    scene->addChild(parent);
    EXPECT_FALSE(later->isRunning());
}

TEST_F(Nodes, ShutdownFreesNodesThatTheirOwnActionsAndTimersHold) {
    {
        const Ref<Node> node = scene->add<Node>();
        node->runAction(sequence(delay(9), call([node] {})));
        node->schedule("hold", 9, [node] {});
    }
    host.reset();
    EXPECT_EQ(Node::liveCount(), 0);
}

using Timers = EngineTest;

TEST_F(Timers, FireAtTheirRateEvenWhenFasterThanTheFrames) {
    for (const auto& [interval, expected] : {std::pair{0.01f, 1000}, {0.0f, 600}, {0.2f, 50}, {1.0f, 10}}) {
        int calls = 0;
        scene->schedule("tick", interval, [&] { ++calls; });
        host->seconds(10);
        EXPECT_EQ(calls, expected) << interval;
    }
}

TEST_F(Timers, MayCancelOrReplaceThemselvesWhileCatchingUp) {
    scene->schedule("cancels", 0.001f, [&] {
        scene->unschedule("cancels");
        trace += 'c';
    });
    scene->schedule("replaces", 0.001f, [&] {
        scene->schedule("replaces", 0.001f, mark('n'), 2);
        trace += 'r';
    });
    host->frames();
    EXPECT_EQ(trace, "cr");
    host->frames(5);
    EXPECT_EQ(trace, "crnn");
    EXPECT_EQ(scheduler().timerCount(), 0u);
}

TEST_F(Timers, BelongToTheirTargetAndEndWithIt) {
    struct Manager final : TimerTarget {};
    std::optional<Manager> manager(std::in_place);
    Node* node = scene->add<Node>();
    manager->schedule("same", 0, mark('m'));
    node->schedule("same", 0, mark('n'));
    host->frames();
    manager.reset();
    host->frames();
    node->removeFromParent();
    host->frames();
    EXPECT_EQ(trace, "mnn");
}

}  // namespace
}  // namespace quorravel
