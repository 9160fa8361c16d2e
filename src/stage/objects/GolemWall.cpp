/*
 * Builds the golem's wall, shakes it when a weapon strikes, and swaps it for rubble when it
 * breaks. `hit` reports whether uses remain but leaves the wall standing, so its caller has to
 * call `breakWall`.
 */
#include "stage/objects/GolemWall.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "progression/SkillManager.h"
#include "stage/BoardPhysics.h"

namespace quorravel {
namespace {

/// Weapons rebound this far above the picture's foot. The body below is thick enough that the fastest cannot skip it.
constexpr float FACE_HEIGHT = 2.5f;
constexpr float THICKNESS = 20;

}  // namespace

void GolemWall::setup() {
    sprite_ = add<Sprite>("Skills/summon_02_00.png");
    sprite_->runAction(animate("Skills/summon_02_%02d.png", 0, 5, 0.1f));
    setCascadeOpacityEnabled(true);

    const auto body = PhysicsBody::createBox({sprite_->width(), THICKNESS});
    // Puts the body's upper face at the rebound height. For a picture 100 high, the body's middle
    // lies at -57.5 and its top at -47.5, which is 2.5 above the foot at -50.
    body->setPositionOffset({0, FACE_HEIGHT - (sprite_->height() + THICKNESS) / 2});
    makeTarget(*body, ColisionType::GolemWall, CollisionCategory::BOUND);
    setPhysicsBody(body);
}

bool GolemWall::hit() {
    auto& skills = SkillManager::getInstance();
    // Asked before `useGolem`, so the answer does not yet count this hit.
    if (skills.isGolemWallHalf()) sprite_->setSpriteFrame("Skills/summon_02_damage_01.png");
    sprite_->runAction(shake({{0, -2}, {0, 2}}, 0.05f));
    return skills.useGolem();
}

void GolemWall::breakWall() {
    if (std::exchange(broken_, true)) return;
    // The rubble belongs to the parent because the wall itself leaves the scene at once.
    auto* rubble = getParent()->add<Sprite>("Skills/summon_02_break_00.png");
    rubble->setPosition(getPosition());
    rubble->runAction(sequence(delay(0.1f), animate("Skills/summon_02_break_%02d.png", 0, 2, 0.2f), removeSelf()));
    setPhysicsBody(nullptr);
    removeFromParent();
}

}  // namespace quorravel
