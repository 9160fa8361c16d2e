// The busiest that the game gets: a full board, with 100 swords and 12 partners' weapons in flight.

#include <chipmunk/chipmunk.h>

#include "bench/Bench.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "progression/DailyManager.h"
#include "stage/BoardObjectManager.h"
#include "stage/objects/BoardWeapon.h"
#include "stage/objects/Hero.h"
#include "stage/objects/Monster.h"
#include "support/Journey.h"

namespace quorravel {
namespace {

constexpr int FRAMES = 1200;

cpVect native(Vec2 vector) {
    return {vector.x, vector.y};
}

// The board's swords come first and the partners' weapons after them. BareBoard pairs its bodies
// with this list by position, so the order has to stay the same from call to call.
std::vector<BoardWeapon*> allWeapons() {
    std::vector<BoardWeapon*> weapons(board().getWeapons().begin(), board().getWeapons().end());
    for (const auto& partner : board().getPartners()) weapons.push_back(partner->getPartnerWeapon());
    return weapons;
}

/// In play, the first swords are home long before the last have left. Here each goes out again at once.
void keepAllFlying() {
    for (BoardWeapon* weapon : allWeapons()) {
        // A weapon that has neither hit the edge nor broken is still under way and keeps its
        // course.
        if (!weapon->isHittedEdge() && !weapon->isBroken()) continue;
        weapon->recoverDurability();
        weapon->setPosition(board().getThrowStart());
        // A draw of 200 gives the direction (100, 60), about 31 degrees above the horizontal.
        // Normalizing first makes the speed 1500 whatever the draw.
        weapon->throwWeapon(Vec2{randomBelow(201) - 100, 60}.normalized() * 1500, 1);
    }
}

/// Six rows of monsters, with a lane that lets swords in. One that has died is replaced.
void keepBoardFull() {
    for (int row = 3; row <= 8; ++row) {
        for (int column = 0; column < 7; ++column) {
            const auto livesHere = [&](const Monster* monster) {
                return !monster->isDead() && monster->getPosition() == board().getBlockPosition(row, column);
            };
            // Column 3 stays open in rows 3 to 7 and is closed only by row 8, so a full board has
            // 6 * 7 - 5 = 37 monsters. A cell counts as taken only while a living monster stands
            // exactly on its position.
            if ((column == 3 && row < 8) || std::ranges::any_of(board().getMonsters(), livesHere)) continue;
            board().placeMonster({positionAt({row, column})})->setCollisionEnable(true);
        }
    }
}

void keepBusy() {
    keepAllFlying();
    keepBoardFull();
}

/// Until the throw has launched everything.
bool startFullThrow(HeadlessGame& game) {
    // The layout needs just one monster, because keepBoardFull adds the rest while the throw is
    // starting.
    const BattleLayout layout{
        .monsters = monsterAt(8, 3), .swords = BoardManager::MAX_WEAPONS, .partners = BoardManager::MAX_PARTNERS};
    if (!startStage(game, 7) || !layOut(game, layout)) return false;
    // Or the log-in bonus would open over the battle, and be drawn with it.
    DailyManager::getInstance().cancelSchedule();
    aimAndThrow(game, {1, 2});
    // The condition does work as well as testing: weapons that have finished are thrown again on
    // each check, so that early ones are still flying when the last one leaves. Without that,
    // there might be no moment at which all fly together.
    return game.runUntil([] {
        keepBusy();
        return std::ranges::all_of(allWeapons(), &BoardWeapon::isFlying);
    });
}

/// The board's bodies in a space of the physics library's alone: no nodes, and nobody listening to contacts.
class BareBoard {
public:
    // Takes a snapshot of the living monsters as fixed shapes. Those that die later are not
    // removed here, which matches a board where keepBoardFull refills the same cells.
    BareBoard() {
        for (const auto& monster : board().getMonsters()) {
            if (monster->isDead()) continue;
            std::vector<cpVect> outline;
            // Each monster gets the small outline of monster 0, whatever its own kind. The points
            // are moved to board coordinates, since the static body stays at the origin.
            for (const Vec2 point : BoardObjectManager::getInstance().getMonsterBody(0, BoardObjectSizeType::Small)) {
                outline.push_back(native(monster->getPosition() + point));
            }
            add(cpPolyShapeNew(cpSpaceGetStaticBody(space_), static_cast<int>(outline.size()), outline.data(),
                               cpTransformIdentity, 0));
        }
        // The walls are segments with a radius of 10, so their faces lie that far inside these
        // lines: at x = 5, at 5 short of the screen's width, and at the ceiling itself.
        const double left = -5, right = Game::SCREEN_SIZE.width + 5, top = board().getCeiling() + 10;
        const cpVect corners[] = {{left, 0}, {left, top}, {right, top}, {right, 0}};
        for (int i = 0; i < 4; ++i)
            add(cpSegmentShapeNew(cpSpaceGetStaticBody(space_), corners[i], corners[(i + 1) % 4], 10));

        for (std::size_t i = 0; i < allWeapons().size(); ++i) {
            // An infinite moment of inertia keeps contacts from setting the sword spinning, so no
            // work goes into rotation.
            swords_.push_back(cpSpaceAddBody(space_, cpBodyNew(1, INFINITY)));
            add(cpCircleShapeNew(swords_.back(), BoardWeapon::RADIUS, cpvzero));
            // Swords are in category 1 and their mask leaves that category out, so they pass
            // through one another. Monsters and walls keep the default filter, which is in every
            // category, and are still hit.
            cpShapeSetFilter(shapes_.back(), {CP_NO_GROUP, 1, ~1u});
        }
    }
    BareBoard(const BareBoard&) = delete;
    ~BareBoard() {
        // The space does not own what was added to it, so the shapes and bodies are freed
        // separately, after the space that refers to them.
        cpSpaceFree(space_);
        for (cpShape* shape : shapes_) cpShapeFree(shape);
        for (cpBody* sword : swords_) cpBodyFree(sword);
    }

    /// Puts every sword where the game's is, at its speed.
    void follow() {
        // Walks both lists in step, so there must be no more weapons now than when the constructor
        // ran.
        auto sword = swords_.begin();
        for (const BoardWeapon* weapon : allWeapons()) {
            cpBodySetPosition(*sword, native(weapon->getPhysicsBody()->getPosition()));
            cpBodySetVelocity(*sword++, native(weapon->getPhysicsBody()->getVelocity()));
        }
    }
    void step() { cpSpaceStep(space_, 5.0 / 60); }

private:
    void add(cpShape* shape) {
        // Chipmunk multiplies the elasticities of two touching shapes, so 1 on both sides means
        // that a bounce loses no speed.
        cpShapeSetElasticity(shape, 1);
        shapes_.push_back(cpSpaceAddShape(space_, shape));
    }

    // A new space has no gravity, so swords fly straight between contacts.
    cpSpace* space_ = cpSpaceNew();
    std::vector<cpBody*> swords_;
    std::vector<cpShape*> shapes_;
};

void describeBoard(benchmark::State& state) {
    // Refilled first, so that monsters killed in the last frame do not lower the count.
    keepBoardFull();
    state.counters["weapons"] = static_cast<double>(allWeapons().size());
    state.counters["monsters"] =
        static_cast<double>(std::ranges::count(board().getMonsters(), false, &Monster::isDead));
}

void FullBoardLogicAgainstBarePhysics(benchmark::State& state) {
    // Declared before the game, so that the folder is removed only after the game has been
    // destroyed.
    const ScratchSave save;
    HeadlessGame game(save.options());
    if (!startFullThrow(game)) return state.SkipWithError("The throw did not start.");

    BareBoard bareBoard;
    Timings logic, bare;
    for (auto _ : state) {
        keepBusy();
        // Copying the game's state stays outside the timing. It also comes before either side
        // moves, so both start each frame from the same positions and speeds.
        bareBoard.follow();
        bare.time([&] { bareBoard.step(); });
        logic.time([&] { game.frames(); });
    }
    describeBoard(state);
    state.counters["logic_ms"] = logic.median();
    state.counters["bare_ms"] = bare.median();
    state.counters["ratio"] = logic.median() / bare.median();
}
BENCHMARK(FullBoardLogicAgainstBarePhysics)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

void FullBoardDrawn(benchmark::State& state) {
    const ScratchSave save;
    HeadlessGame game(save.options());
    if (!startFullThrow(game)) return state.SkipWithError("The throw did not start.");
    // One frame is drawn untimed, so that work done only for the first drawing stays out of the
    // samples.
    drawFrame(game);

    Timings frames;
    for (auto _ : state) {
        keepBusy();
        frames.time([&] {
            game.frames();
            drawFrame(game);
        });
    }
    describeBoard(state);
    state.counters["median_ms"] = frames.median();
    // Of 1200 sorted samples this takes index 1187, as 0.99 * 1199 is cut down to a whole number,
    // which leaves 12 samples above it.
    state.counters["p99_ms"] = frames.percentile(0.99);
}
BENCHMARK(FullBoardDrawn)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorravel
