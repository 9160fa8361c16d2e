/*
 * Builds a walk leg by leg from the hero's position: Walk remembers where the last leg ended, and
 * castleRoute chooses the legs by start and goal, along the main road and a side path unless a
 * shorter case applies.
 */
#include "scenes/CastleRoutes.h"

namespace quorravel {
namespace {

constexpr float WALKING_SPEED = 200;
/// The side path to a castle runs this far below its middle.
constexpr float SIDE_PATH = 130;
/// The throne is reached only through the halls, which lie straight below it.
constexpr int HALLS = 6;
constexpr int THRONE = 7;

class Walk {
public:
    explicit Walk(Vec2 start) : here_(start) {}

    Walk& to(Vec2 point, float seconds) {
        legs_.push_back({here_ = point, seconds});
        return *this;
    }
    Walk& to(Vec2 point) { return to(point, here_.distance(point) / WALKING_SPEED); }
    Walk& toX(float x) { return to({x, here_.y}); }
    Walk& toY(float y) { return to({here_.x, y}); }
    Walk& up(float distance) { return toY(here_.y + distance); }
    Walk& down(float distance) { return up(-distance); }

    operator std::vector<RouteLeg>() const { return legs_; }

private:
    Vec2 here_;
    std::vector<RouteLeg> legs_;
};

}  // namespace

std::vector<RouteLeg> castleRoute(const CastleLayout& map, int from, int to, Vec2 start) {
    const Vec2 castle = map.castles[to];
    Walk walk(start);
    if (from == to) return walk;
    if (from == NO_CASTLE) {
        // This leg stops 130 short of the height that its time is counted for, so it is slower
        // than WALKING_SPEED.
        return walk.to({start.x, castle.y - 200}, (castle.y - 70 - start.y) / WALKING_SPEED)
            .to(castle - Vec2{0, 200}, 0.6f)
            .to(castle - Vec2{0, 50}, 0.6f);
    }
    if (from == HALLS && to == THRONE) return walk.to(castle - Vec2{0, 70});

    from == THRONE ? walk.to(start - Vec2{0, 250}, 1) : walk.down(80);
    // From the throne, the step down is already the whole way to the halls.
    if (from == THRONE && to == HALLS) return walk;
    // The throne is entered by the halls' side path: with the halls' middle at 1800, the walk
    // turns in at 1670 and climbs to 2030.
    const float sidePathY = map.castles[to == THRONE ? HALLS : to].y - SIDE_PATH;
    return walk.toX(map.roadX).toY(sidePathY).toX(castle.x).up(to == THRONE ? 360 : SIDE_PATH);
}

}  // namespace quorravel
