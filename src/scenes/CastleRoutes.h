#pragma once

#include <array>
#include <vector>

#include "core/GameConstant.h"

namespace quorravel {

/// The hero is at no castle before the first clear: he stands at the foot of the map.
inline constexpr int NO_CASTLE = -1;

/// Where the middle of each castle's base lies, with x counted from the road that runs up the middle of the map.
inline constexpr std::array<Vec2, STAGE_COUNT> CASTLE_BASES{
    {{-185, 340}, {220, 480}, {-130, 730}, {165, 970}, {-215, 1350}, {168, 1620}, {-180, 1745}, {-180, 1955}}};

/// One straight stretch of a walk.
struct RouteLeg {
    Vec2 destination;
    float seconds = 0;
};

/// The castles' middles and the main road's x, on the map.
struct CastleLayout {
    std::array<Vec2, STAGE_COUNT> castles;
    float roadX = 0;
};

/// The way along the paths from `start`, just outside one castle, to the gate of another. Empty when they are the same.
std::vector<RouteLeg> castleRoute(const CastleLayout& map, int from, int to, Vec2 start);

}  // namespace quorravel
