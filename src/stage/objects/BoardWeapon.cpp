/*
 * Carries one weapon through a round of throws. `setup` gives it its picture and a circular body
 * and leaves it hidden, `throwWeapon` launches it, and `rest` or `breakWeapon` brings it to a stop
 * through `halt`. Wear outlasts a flight: a broken weapon ignores throws until `recoverDurability`
 * mends it. `setup` has to come first, since the later steps use the sprite that it adds.
 */
#include "stage/objects/BoardWeapon.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/scene/Sprite.h"
#include "progression/AchievementManager.h"
#include "progression/WeaponManager.h"
#include "services/AudioManager.h"
#include "stage/BoardPhysics.h"

namespace quorravel {
namespace {

constexpr float VELOCITY_LIMIT = 800;

}  // namespace

void BoardWeapon::setup(WeaponType type, int weaponId) {
    type_ = type;
    weaponId_ = weaponId;
    durability_ = maxDurability_ = WeaponManager::getInstance().getDurability();
    updateAttack();

    // The weapon's number moves with its type: number 3 gives `Weapon/00_sword_03_` for the player
    // and `Weapon/03_sword_` for a partner.
    pictures_ = format(type == WeaponType::Player ? "Weapon/00_sword_%02d_" : "Weapon/%02d_sword_", weaponId);
    spin_ = repeatForever(animate(pictures_ + "%02d.png", 0, 2, 0.05f));
    sprite_ = add<Sprite>(pictures_ + "00.png");
    setCascadeOpacityEnabled(true);
    setBody(PhysicsBody::createCircle(RADIUS, {.density = 0, .restitution = 1, .friction = 0}));
    // This comes last because it stops the sprite and switches off the body, so both must exist.
    rest();
}

void BoardWeapon::setBody(PhysicsBody* body) {
    body->setTag(ColisionType::Weapon);
    body->setRotationEnable(false);
    setFilter(*body, CollisionCategory::WEAPON, CollisionCategory::BOUND | CollisionCategory::OBJECT);
    setPhysicsBody(body);
}

float BoardWeapon::getCritical() const {
    return WeaponManager::getInstance().getCritical(type_, weaponId_);
}

void BoardWeapon::throwWeapon(Vec2 force, float speed) {
    if (broken_ || !getBody()) return;
    flying_ = true;
    cameBack_ = false;
    // Zero makes the next `keepPace` measure this throw's speed instead of holding it to the
    // previous one's.
    pace_ = 0;
    setVisible(true);
    sprite_->runAction(spin_);
    getBody()->setEnabled(true);
    getBody()->setVelocityLimit(VELOCITY_LIMIT * speed);
    getBody()->applyForce(force);
}

void BoardWeapon::keepPace() {
    const Vec2 velocity = getBody()->getVelocity();
    const float speed = velocity.length();
    if (pace_ == 0) {
        // The first moving call after a throw records the speed; while the weapon stands still,
        // this stays 0 and is measured again.
        pace_ = speed;
    } else if (std::abs(speed - pace_) > pace_ / 100) {
        // Drift of up to one percent is left alone. With a pace of 800, a speed of 795 stays,
        // while 790 is scaled back to 800 along the same direction. A weapon that has lost its
        // whole speed has no direction, so it is sent straight down.
        getBody()->setVelocity((speed > 0 ? velocity / speed : Vec2{0, -1}) * pace_);
    }
}

void BoardWeapon::resetHitEndEdgeCount() {
    cameBack_ = false;
    passedGolemWall_ = false;
}

void BoardWeapon::halt() {
    flying_ = false;
    sprite_->stopAllActions();
    if (PhysicsBody* body = getBody()) {
        body->setVelocity({});
        body->setVelocityLimit(VELOCITY_LIMIT);
        body->setEnabled(false);
    }
}

void BoardWeapon::rest() {
    halt();
    setVisible(false);
}

void BoardWeapon::reduceDurability(Direction direction) {
    if (--durability_ <= 0) breakWeapon(direction);
}

void BoardWeapon::breakWeapon(Direction direction) {
    durability_ = 0;
    // A second break in the same round would count twice for the achievement.
    if (broken_) return;
    broken_ = true;
    // Stopping the spin first keeps its next frame from replacing the broken picture. The weapon
    // stays visible here, unlike in `rest`, until the hiding below.
    halt();
    AchievementManager::getInstance().breakWeapon();
    sprite_->setSpriteFrame(format("%sbreak_%s.png", pictures_, BREAK_DIRECTION.at(toInt(direction))));
    AudioManager::getInstance().playSfx(SOUND_SFX_WEAPON_BREAK);
    runAction(sequence(delay(0.3f), hide()));
}

void BoardWeapon::recoverDurability() {
    // The wear is reported before it is reset: 50 at most and 20 left make 30 rebounds, and a
    // broken weapon reports its full durability.
    AchievementManager::getInstance().checkOneWeaponRebouns(maxDurability_ - durability_);
    // Or the end of its breaking could hide it in its next flight.
    stopAllActions();
    broken_ = false;
    durability_ = maxDurability_;
}

void BoardWeapon::addDurability() {
    const std::int64_t upgraded = WeaponManager::getInstance().getDurability();
    // Adds just the gain, so wear is kept: 20 left of 50 becomes 30 left of 60.
    durability_ += upgraded - maxDurability_;
    maxDurability_ = upgraded;
}

void BoardWeapon::updateAttack() {
    attack_ = WeaponManager::getInstance().getAttack(type_, weaponId_);
}

void BoardWeapon::stageClear() {
    rest();
    stopAllActions();
}

void BoardWeapon::deleteContent() {
    halt();
    setPhysicsBody(nullptr);
    removeFromParent();
}

}  // namespace quorravel
