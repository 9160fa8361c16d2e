#pragma once

#include "engine/base/Geometry.h"

// Angles are in degrees, from the right towards the top.

namespace quorravel {

class BoardManager;

/// The flattest throw that a drag across the screen gives from anywhere the hero may stand.
inline constexpr float FLATTEST_THROW = 10;

Vec2 heading(float degrees);

/// The most promising of a few dozen throws, as a practised player would judge them: each is followed in the mind
/// through its first rebounds, and the monsters near the end line count for most.
float chooseThrow(const BoardManager& board);

}  // namespace quorravel
