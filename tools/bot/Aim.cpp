/*
 * Picks the angle of a throw by trying a fan of angles on a simplified copy of the board.
 * Monsters, boxes and stage objects become targets with an outline, a worth and a number of hits
 * they withstand. For each angle, bunches of swords are traced one after another through a copy of
 * those targets, bouncing off walls and solid outlines and leaving their hits behind. The angle
 * whose hits add up to the most worth wins. The board itself is only read.
 */
#include "bot/Aim.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/Game.h"
#include "core/GameManager.h"
#include "progression/WeaponManager.h"
#include "stage/BoardManager.h"
#include "stage/BoardObjectManager.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/BoardWeapon.h"
#include "stage/objects/Monster.h"
#include "stage/objects/StageObject.h"

namespace quorravel {
namespace {

// An odd number gives the vertical throw and 20 angles to either side of it.
constexpr int THROWS_CONSIDERED = 41;
constexpr int REBOUNDS_FORESEEN = 20;
/// The swords are imagined in this many bunches, each of which meets what the one before has left.
constexpr int MOST_BUNCHES = 5;
constexpr float STEP = 8;
constexpr float RADIUS = BoardWeapon::RADIUS;

/// Something on the board, as far as a throw is concerned.
struct Target {
    // In board coordinates. `box` is the object's rectangle widened by a sword's radius on every
    // side, so a sword whose centre is outside it cannot touch the rectangle.
    std::vector<Vec2> outline;
    Rect box;
    /// What it is worth to destroy or collect it, and how many hits of an average sword that takes.
    float worth = 0;
    float hits = 1;
    bool solid = true;
    // Counted in swords, may be fractional, and carried over from one bunch to the next.
    float hitsTaken = 0;

    bool isGone() const { return hitsTaken >= hits; }
};

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Target targetOf(const BoardManager& board, const BoardObject& object, std::vector<Vec2> outline = {}) {
    const Vec2 corner = board.getBlockPosition(object.getCell().row, object.getCell().column);
    const auto [width, height] = object.getSize();
    // Without an outline of its own, the object is taken as a rectangle of its full size.
    if (outline.empty()) outline = {{0, 0}, {0, height}, {width, height}, {width, 0}};
    for (Vec2& point : outline) point = point + corner;
    return {std::move(outline), {corner - Vec2{RADIUS, RADIUS}, {width + 2 * RADIUS, height + 2 * RADIUS}}};
}

float worthOf(const Monster& monster) {
    // Indexed by row, so the row must be below BOARD_ROWS. The value climbs steeply towards the
    // bottom: a boss in row 2 is worth 16 * 15 = 240, and in row 8 only 15.
    constexpr float BY_ROW[BOARD_ROWS] = {0, 60, 16, 6, 3, 2, 1.4f, 1.1f, 1};
    const float bulk = monster.isBoss() ? 15 : static_cast<float>(toInt(monster.getObjectSizeType()));
    return BY_ROW[monster.getCell().row] * bulk;
}

float worthOf(const BoardBuff& box, int swords) {
    // Another sword matters less the more there are: 3 with 8 swords, 1.2 with 98.
    if (box.getBuffType() == BuffType::Sword) return 1 + 20 / static_cast<float>(swords + 2);
    return box.isCoffin() || box.getBuffType() == BuffType::Diamond ? 3 : 1.5f;
}

std::vector<Target> targetsOn(const BoardManager& board) {
    const auto& shapes = BoardObjectManager::getInstance();
    const int swords = static_cast<int>(board.getWeapons().size());
    TrillionNumber attack;
    for (const BoardWeapon* sword : board.getWeapons()) attack += sword->getAttack();
    // `attack` is the sum over all swords and a divisor below, so it is kept at 1 or more even
    // when there are none.
    attack = std::max<TrillionNumber>(attack, 1);

    std::vector<Target> targets;
    for (const Monster* monster : board.getMonsters()) {
        // Also keeps the row within the table that worthOf reads.
        if (!monster->isInPlay() || monster->getCell().row > TOP_ROW) continue;
        const MonsterData data = monster->getMonsterData();
        Target& target = targets.emplace_back(
            targetOf(board, *monster,
                     monster->isBoss() ? shapes.getBossBody(data.monsterId, data.version)
                                       : shapes.getMonsterBody(data.monsterId, monster->getObjectSizeType())));
        target.worth = worthOf(*monster);
        // Health divided by the average sword's attack, rounded up. With 10 swords of total attack
        // 50, a monster of 100 health takes 100 / 50 * 10 = 20 hits.
        target.hits = std::ceil(monster->getHP() / attack * static_cast<float>(std::max(swords, 1)));
    }
    for (const BoardBuff* box : board.getBoxes()) {
        if (box->isSpent()) continue;
        Target& target = targets.emplace_back(targetOf(board, *box));
        target.worth = worthOf(*box, swords);
        // Other boxes are collected in passing and do not turn a sword aside.
        target.solid = box->isCoffin();
        if (box->isCoffin()) target.hits = std::ceil(TrillionNumber(10) / attack * static_cast<float>(swords));
    }
    for (const StageObject* object : board.getStageObjects()) {
        if (!object->isEnabledPhysics()) continue;
        // The worth stays 0 except for bombs, so the other objects count only as obstacles that
        // bend the path.
        Target& target = targets.emplace_back(targetOf(board, *object));
        switch (object->getObjectType()) {
            case StageObjectType::Surprise: break;
            case StageObjectType::Crumbling: target.hits = 30; break;
            case StageObjectType::Bomb: target.hits = 10, target.worth = 2; break;
            // Never gone, however many swords hit it.
            default: target.hits = INFINITY;
        }
    }
    return targets;
}

/// The way out of a target, for a sword at this point that touches it.
std::optional<Vec2> contactNormal(const Target& target, Vec2 point) {
    if (!target.box.contains(point)) return std::nullopt;
    Vec2 nearest = point - target.outline.front();
    // Starting from the last point makes the first edge the one that closes the outline.
    Vec2 from = target.outline.back();
    for (const Vec2 to : target.outline) {
        const Vec2 edge = to - from;
        // The clamp keeps the nearest point on the edge itself. For the edge from (0, 0) to (10,
        // 0) and a sword at (4, 3), the share is 0.4 and `away` is (0, 3). Neighbouring points
        // must differ, since the edge's squared length is the divisor.
        const Vec2 away = point - (from + edge * std::clamp(dot(point - from, edge) / dot(edge, edge), 0.f, 1.f));
        if (dot(away, away) < dot(nearest, nearest)) nearest = away;
        from = to;
    }
    return nearest.length() < RADIUS ? std::optional(nearest.normalized()) : std::nullopt;
}

void followBunch(const BoardManager& board, std::vector<Target>& targets, Vec2 way, float swords) {
    const float left = GameManager::getInstance().getPedding() + RADIUS;
    const float right = Game::SCREEN_SIZE.width - left;
    int rebounds = 0;
    // The path ends when it drops below the starting height or has used up its rebounds. The
    // second limit is what stops a path that keeps bouncing between side walls or targets.
    for (Vec2 point = board.getThrowStart(); point.y >= board.getThrowStart().y && rebounds < REBOUNDS_FORESEEN;) {
        point = point + way * STEP;
        // Turned only while still heading outwards, or a point that is beyond the wall for two
        // steps would be turned back into it.
        if ((point.x < left && way.x < 0) || (point.x > right && way.x > 0)) {
            way.x = -way.x;
            ++rebounds;
        }
        if (point.y > board.getCeiling() - RADIUS) way.y = -std::abs(way.y);
        for (Target& target : targets) {
            const auto normal = target.isGone() ? std::nullopt : contactNormal(target, point);
            // A sword already moving away is ignored, so one bounce is not counted again while the
            // sword is still within reach.
            if (!normal || dot(*normal, way) >= 0) continue;
            // The whole bunch strikes at once. If 20 swords meet a fresh target that needs 5 hits,
            // 15 are left over, more than half, and the bunch flies on; if it needs 12, only 8 are
            // left and the bunch bounces.
            target.hitsTaken += swords;
            // Most of a bunch flies on through what its first swords have destroyed.
            if (!target.solid || target.hitsTaken - target.hits > swords / 2) continue;
            // Mirrors the direction and keeps its length: (0.6, 0.8) against the normal (0, -1)
            // becomes (0.6, -0.8).
            way = way - *normal * (2 * dot(*normal, way));
            ++rebounds;
        }
    }
}

// `targets` is taken by value, so that the hits of one angle do not weaken the targets for the
// next.
float promiseOf(const BoardManager& board, std::vector<Target> targets, float degrees) {
    const int swords = std::max(static_cast<int>(board.getWeapons().size()), 1);
    const int bunches = std::min(swords, MOST_BUNCHES);
    for (int i = 0; i < bunches; ++i) {
        // Seven swords make five bunches of 1.4 each; fewer than five fly singly.
        followBunch(board, targets, heading(degrees), static_cast<float>(swords) / static_cast<float>(bunches));
    }
    float promise = 0;
    for (const Target& target : targets) {
        // Damage that does not destroy earns at most 0.7 of the worth: half the hits on a target
        // worth 60 bring 21.
        promise += target.worth * (target.isGone() ? 1 : 0.7f * target.hitsTaken / target.hits);
    }
    return promise;
}

}  // namespace

// Zero degrees points right and 90 straight up. The length is 1, so followBunch moves exactly STEP
// at a time.
Vec2 heading(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

float chooseThrow(const BoardManager& board) {
    const std::vector<Target> targets = targetsOn(board);
    float best = 90;
    float bestPromise = 0;
    for (int i = 0; i < THROWS_CONSIDERED; ++i) {
        // From the middle outwards, so that of two equal throws the steeper and quicker is taken.
        const int stepsAside = i % 2 == 0 ? i / 2 : -(i + 1) / 2;
        // The steps run 0, -1, 1, -2, 2 and so on to -20 and 20. At 20 the share is 20 / 40, which
        // gives 180 - FLATTEST_THROW; at -20 it gives FLATTEST_THROW.
        const float degrees =
            90 + (180 - 2 * FLATTEST_THROW) * static_cast<float>(stepsAside) / (THROWS_CONSIDERED - 1);
        const float promise = promiseOf(board, targets, degrees);
        // A tie keeps the earlier angle, and if no angle promises anything the throw goes straight
        // up.
        if (promise <= bestPromise) continue;
        best = degrees;
        bestPromise = promise;
    }
    return best;
}

}  // namespace quorravel
