#include <array>
#include <optional>

#include "engine/EngineTest.h"
#include "engine/physics/PhysicsWorld.h"

namespace quorravel {
namespace {

constexpr PhysicsMaterial ELASTIC{0, 1, 0};

/// A world set up as the board's is. Every begin marks a 'b', and every rebound an 'r'.
struct Physics : EngineTest {
    Physics() {
        world.setGravity({});
        world.setSpeed(5);
        world.setFixedUpdateRate(60);
        world.setContactListener({
            .begin = [this](const PhysicsContact&) { return trace += 'b', onBegin(); },
            .postSolve = [this](const PhysicsContact&) { trace += 'r', onRebound(); },
        });
    }

    Node* addNode(PhysicsBody* body, Vec2 position) {
        Node* node = scene->add<Node>();
        node->setPosition(position);
        node->setPhysicsBody(body);
        body->setContactTestBitmask(~0u);
        body->setRotationEnable(false);
        return node;
    }
    /// Of radius 10. The speed is in points a second of the player's time.
    Node* addBall(Vec2 position, Vec2 speed = {}) {
        Node* ball = addNode(PhysicsBody::createCircle(10, ELASTIC), position);
        ball->getPhysicsBody()->setVelocity(speed / 5);
        return ball;
    }
    /// 40 × 40.
    Node* addBlock(Vec2 position) {
        Node* block = addNode(PhysicsBody::createBox({40, 40}, ELASTIC), position);
        block->getPhysicsBody()->setDynamic(false);
        return block;
    }
    static Vec2 speedOf(const Node* node) { return node->getPhysicsBody()->getVelocity() * 5; }

    std::vector<Vec2> rayHits(Vec2 from, Vec2 to, std::size_t most = 99) {
        std::vector<Vec2> points;
        world.rayCast(from, to, [&](const RayHit& hit) { return points.push_back(hit.point), points.size() < most; });
        return points;
    }

    PhysicsWorld& world = scene->initWithPhysics();
    std::function<bool()> onBegin = [] { return true; };
    std::function<void()> onRebound = [] {};
};

TEST_F(Physics, PolygonIsTheHullOfItsOutlineWhateverItsOrderOrRepeats) {
    struct Case {
        const char* outline;
        std::vector<Vec2> points;
        /// Where rays from the left and from the right at y = 30, and from above at x = 60, meet it: none when hollow.
        std::optional<std::array<float, 3>> hits;
        float area;
    };
    const std::array<float, 3> triangle{30, 90, 60}, square{0, 90, 90};
    const std::vector<Case> cases{
        {"triangle given clockwise", {{0, 0}, {90, 90}, {90, 0}}, triangle, 4050},
        {"triangle given counter-clockwise", {{0, 0}, {90, 0}, {90, 90}}, triangle, 4050},
        {"triangle with repeated corners", {{90, 0}, {0, 0}, {90, 90}, {0, 0}, {90, 0}}, triangle, 4050},
        {"square", {{0, 0}, {90, 0}, {90, 90}, {0, 90}}, square, 8100},
        {"square given clockwise round a point inside", {{0, 0}, {0, 90}, {45, 45}, {90, 90}, {90, 0}}, square, 8100},
        {"points in a line", {{0, 0}, {45, 45}, {90, 90}}, std::nullopt, 0},
        {"two points", {{0, 0}, {90, 90}}, std::nullopt, 0},
        {"one point", {{0, 0}}, std::nullopt, 0},
        {"no point", {}, std::nullopt, 0},
    };
    constexpr PhysicsMaterial DENSE{1, 1, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outline);
        scene->removeAllChildren();
        Node* polygon = addNode(PhysicsBody::createPolygon(c.points, DENSE), {});
        const std::vector<Vec2> fromLeft = rayHits({-100, 30}, {200, 30}, 1),
                                fromRight = rayHits({200, 30}, {-100, 30}, 1),
                                fromAbove = rayHits({60, 200}, {60, -100}, 1);
        if (c.hits) {
            ASSERT_EQ(fromLeft.size() + fromRight.size() + fromAbove.size(), 3u);
            EXPECT_TRUE(near(fromLeft[0], {(*c.hits)[0], 30}));
            EXPECT_TRUE(near(fromRight[0], {(*c.hits)[1], 30}));
            EXPECT_TRUE(near(fromAbove[0], {60, (*c.hits)[2]}));
        } else {
            EXPECT_TRUE(fromLeft.empty() && fromRight.empty() && fromAbove.empty());
        }
        // Its mass is its area at a density of 1, and 1 when it has none: one step of 1500 per unit of mass moves it
        // at 625 points a second.
        polygon->getPhysicsBody()->applyForce({0, 1500 * std::max(c.area, 1.f)});
        host->frames();
        host->seconds(1);
        EXPECT_TRUE(near(polygon->getPosition(), {0, 625}, 0.5f)) << polygon->getPosition().y;
    }
}

TEST_F(Physics, ForceLastsOneStepUpToTheVelocityLimit) {
    for (const auto& [force, pointsASecond] : {std::pair{1500, 625}, {2400, 1000}, {99'000, 1500}}) {
        scene->removeAllChildren();
        Node* ball = addBall({});
        ball->getPhysicsBody()->setVelocityLimit(300);
        ball->getPhysicsBody()->applyForce({0, force});
        host->frames();
        host->seconds(1);
        EXPECT_TRUE(near(ball->getPosition(), {0, pointsASecond}, 0.1f)) << force;
    }
}

TEST_F(Physics, BodyThatWasParkedCanBeThrownAgain) {
    Node* ball = addBall({}, {300, 0});
    PhysicsBody& body = *ball->getPhysicsBody();
    body.setDynamic(false);
    host->frames();
    body.setEnabled(false);
    host->frames();
    ball->setPosition({50, 0});
    body.setEnabled(true);
    body.setDynamic(true);
    body.applyForce({0, 1500});
    host->frames(61);
    EXPECT_TRUE(near(ball->getPosition(), {50, 625}, 0.1f));
}

TEST_F(Physics, EveryReboundKeepsTheSpeedAndIsOneReport) {
    addNode(PhysicsBody::createEdgeBox({400, 100'000}, ELASTIC, 10), {});
    for (const Vec2 speed : {Vec2{625, 0}, Vec2{800, 600}, Vec2{150, 980}}) {
        Node* ball = addBall({}, speed);
        int turns = 0;
        trace.clear();
        for (int frame = 0; frame < 1200; ++frame) {
            const float before = speedOf(ball).x;
            host->frames();
            turns += before * speedOf(ball).x < 0;
            ASSERT_NEAR(speedOf(ball).length(), speed.length(), 0.1);
        }
        EXPECT_GT(turns, 5);
        EXPECT_EQ(std::ranges::count(trace, 'r'), turns);
        ball->removeFromParent();
    }
}

TEST_F(Physics, ReboundWhereTwoEdgesOfAWallMeetIsOneReport) {
    addNode(PhysicsBody::createEdgeBox({50, 200}, ELASTIC, 10), {0, 100});
    const Node* ball = addBall({200, 0}, {-625, 0});
    host->seconds(1);
    EXPECT_TRUE(near(speedOf(ball), {625, 0}, 1));
    EXPECT_EQ(std::ranges::count(trace, 'r'), 1);
}

TEST_F(Physics, MasksDecideSeparatelyWhatCollidesAndWhatIsReported) {
    const struct {
        std::uint32_t collision, contact;
        bool rebounds;
        const char* reports;
    } cases[] = {{1, 1, true, "br"}, {1, 2, true, ""}, {2, 1, false, "b"}, {2, 2, false, ""}};
    for (const auto& test : cases) {
        scene->removeAllChildren();
        const Node* ball = addBall({}, {625, 0});
        ball->getPhysicsBody()->setCategoryBitmask(1);
        PhysicsBody& block = *addBlock({100, 0})->getPhysicsBody();
        block.setCollisionBitmask(test.collision);
        block.setContactTestBitmask(test.contact);
        host->seconds(1);
        EXPECT_EQ(speedOf(ball).x < 0, test.rebounds) << &test - cases;
        EXPECT_EQ(std::exchange(trace, ""), test.reports) << &test - cases;
    }
}

TEST_F(Physics, RefusedBeginLetsThePairPassUntilItSeparates) {
    const Node* ball = addBall({}, {300, 0});
    addBlock({100, 0});
    onBegin = [&] { return trace != "b"; };
    host->seconds(1);
    EXPECT_TRUE(near(ball->getPosition(), {300, 0}));
    ball->getPhysicsBody()->setVelocity({-60, 0});
    host->seconds(1);
    EXPECT_EQ(trace, "bbr");
}

TEST_F(Physics, PreSolveDecidesTheRestitution) {
    world.setContactListener({.preSolve = [](const PhysicsContact&, ContactResponse& response) {
        return response.restitution = 0.5f, true;
    }});
    const Node* ball = addBall({}, {600, 0});
    addBlock({100, 0});
    host->seconds(1);
    EXPECT_TRUE(near(speedOf(ball), {-300, 0}));
}

TEST_F(Physics, ContactMayEmptyTheBoardAndFillItAgain) {
    Node* fresh = nullptr;
    const auto renew = [&] {
        scene->removeAllChildren();
        fresh = addBall({0, 500}, {60, 0});
        EXPECT_TRUE(rayHits({-500, 0}, {500, 0}).empty());
    };
    for (const bool inBegin : {true, false}) {
        scene->removeAllChildren();
        addBlock({});
        addBall({-100, 0}, {600, 0});
        addBall({100, 0}, {-600, 0});
        onBegin = [&] { return inBegin ? renew() : void(), true; };
        onRebound = renew;
        host->seconds(1);
        EXPECT_EQ(std::exchange(trace, ""), inBegin ? "b" : "bbr") << "what is gone is not reported";
        EXPECT_EQ(world.getAllBodies().size(), 1u);
        EXPECT_GT(fresh->getPositionX(), 40);
    }
}

TEST_F(Physics, BodyFollowsItsNodeButNotTheScenesShaking) {
    Node* block = addBlock({});
    Node* holder = scene->add<Node>();
    holder->addChild(block);
    holder->setPosition({100, 0});
    block->setContentSize({60, 60});
    block->getPhysicsBody()->setPositionOffset({5, -30});
    scene->setPosition({7, 7});
    EXPECT_EQ(rayHits({}, {500, 0}), (std::vector{Vec2{115, 0}}));

    block->runAction(moveBy(0.1f, {0, 300}));
    const Node* passes = addBall({-100, 0}, {600, 0});
    const Node* hits = addBall({-100, 300}, {600, 0});
    host->seconds(1);
    EXPECT_TRUE(near(passes->getPosition(), {500, 0}));
    EXPECT_TRUE(near(speedOf(hits), {-600, 0}));
}

TEST_F(Physics, CoveredSceneStandsStill) {
    const Node* ball = addBall({}, {60, 0});
    director().pushScene(create<Scene>());
    host->seconds(1);
    director().popScene();
    host->seconds(1);
    EXPECT_TRUE(near(ball->getPosition(), {60, 0}));
}

TEST_F(Physics, RayReportsEnabledBodiesNearestFirstUntilToldToStop) {
    addBlock({300, 0});
    addNode(PhysicsBody::createEdgeBox({50, 200}, ELASTIC, 10), {465, 0});
    addBlock({100, 0});
    addBlock({200, 0})->getPhysicsBody()->setEnabled(false);
    const std::vector<Vec2> hits = rayHits({}, {1000, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_TRUE(near(hits[0], {80, 0}));
    EXPECT_TRUE(near(hits[1], {280, 0}));
    EXPECT_TRUE(near(hits[2], {430, 0})) << "the border is a radius round the edge";
    EXPECT_EQ(rayHits({}, {1000, 0}, 2).size(), 2u);
}

TEST_F(Physics, ThickRayMeetsWhatAThinOneMisses) {
    addBlock({100, 0});
    EXPECT_TRUE(rayHits({0, 26}, {200, 26}).empty());
    Vec2 center;
    world.rayCast(
        {0, 26}, {200, 26}, [&](const RayHit& hit) { return center = hit.center, false; }, 10);
    EXPECT_TRUE(near(center, {72, 26}));
}

}  // namespace
}  // namespace quorravel
