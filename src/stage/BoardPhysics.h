#pragma once

#include <cstdint>

#include "core/GameConstant.h"
#include "engine/physics/PhysicsBody.h"

// Who meets whom on the board: weapons meet everything but one another, and nothing else meets anything.

namespace quorravel {

namespace CollisionCategory {
inline constexpr std::uint32_t NONE = 0, WEAPON = 1, BOUND = 2, OBJECT = 4;
}

/// Gives back all of a weapon's speed.
inline constexpr PhysicsMaterial BOUNCY{.density = 10, .restitution = 1, .friction = 0};

inline ColisionType kindOf(const PhysicsBody& body) {
    return static_cast<ColisionType>(body.getTag());
}

/// Makes a body collide with, and be reported with, the categories that it `meets`.
inline void setFilter(PhysicsBody& body, std::uint32_t category, std::uint32_t meets) {
    body.setCategoryBitmask(category);
    body.setCollisionBitmask(meets);
    body.setContactTestBitmask(meets);
}

/// Makes a body something fixed for weapons to hit.
inline void makeTarget(PhysicsBody& body, ColisionType kind, std::uint32_t category) {
    body.setTag(kind);
    body.setDynamic(false);
    body.setRotationEnable(false);
    setFilter(body, category, CollisionCategory::WEAPON);
}

}  // namespace quorravel
