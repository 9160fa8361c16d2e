/*
 * Plays a character's poses, walks and sounds. Pose changes go through `strikePose`, which clears
 * the sprite's running animation first, while movement and timed steps run on the node itself.
 * Tags on those actions tell `isRunningAction` what counts as busy and let a new walk replace an
 * old one. A partner's weapon is a separate node that runs its own launch.
 */
#include "stage/objects/Hero.h"

#include <cmath>

#include "core/Game.h"
#include "core/ZOrder.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/scene/Sprite.h"
#include "services/AudioManager.h"
#include "stage/objects/BoardWeapon.h"

namespace quorravel {
namespace {

// Tags for the node's actions. Walk and Birth count as busy; March does not, and any new pose
// cancels it.
enum class Motion { Walk, Birth, March };

constexpr int THROW_FRAMES = 3;
constexpr float THROW_FRAME_SECONDS = 0.05f;

// The longer side of the way decides: (-50, 20) faces left and (30, -40) faces front. Equal sides
// count as vertical, and no movement at all gives the back.
const char* facingAlong(Vec2 way) {
    if (std::abs(way.x) > std::abs(way.y)) return way.x < 0 ? "left" : "right";
    return way.y < 0 ? "front" : "back";
}

Action footsteps(float seconds) {
    return AudioManager::getInstance().playSfxWithAction(SOUND_SFX_PARTNER_RUN, seconds);
}

}  // namespace

void Hero::setup(int id, Node* scene) {
    id_ = id;
    if (id != PLAYER_ID) weapon_ = scene->addAt<BoardWeapon>(ZOrder::Weapon, WeaponType::Partner, id);
    sprite_ = add<Sprite>(picture("back"));
    setCascadeOpacityEnabled(true);
}

bool Hero::isRunningAction() const {
    return hasActionWithTag(Motion::Walk) || hasActionWithTag(Motion::Birth);
}

std::string Hero::picture(const std::string& pose) const {
    return format("Character/%02d_%s.png", id_, pose);
}

void Hero::strikePose(const std::string& pose) {
    // A march ends by standing still, which would spoil whatever began meanwhile.
    stopActionByTag(Motion::March);
    cleanSprite();
    sprite_->setSpriteFrame(picture(pose));
}

void Hero::startStepping(const std::string& facing) {
    // The pose comes first, since it stops whatever the sprite was playing, including an earlier
    // stepping loop.
    strikePose(facing);
    sprite_->runAction(repeatForever(animate(picture(facing + "_%02d"), 0, 2, 0.1f)));
}

void Hero::cleanSprite() {
    sprite_->stopAllActions();
}

void Hero::idle() {
    strikePose("back");
}

void Hero::throwIdle() {
    strikePose("attack_00");
}

float Hero::getThrowDuration(float pace) {
    // Three frames of 0.05 seconds take 0.15 seconds at pace 1 and 0.075 at pace 2.
    return THROW_FRAMES * THROW_FRAME_SECONDS / pace;
}

void Hero::throwWeapon(float pace) {
    weaponCaught_ = false;
    strikePose("back");
    sprite_->runAction(animate(picture("attack_%02d"), 0, THROW_FRAMES - 1, THROW_FRAME_SECONDS / pace));
    AudioManager::getInstance().playSfx(SOUND_SFX_WEAPON_THROW);
}

void Hero::partnerThrowWeapon(Vec2 force) {
    throwWeapon(1);
    // The weapon leaves halfway through the swing, after 0.075 seconds. The delay runs on the
    // weapon, so stopping the hero's actions does not cancel the throw, but stopping the weapon's
    // does.
    weapon_->runAction(sequence(delay(getThrowDuration(1) / 2),
                                call([weapon = weapon_.get(), force] { weapon->throwWeapon(force, 1); })));
}

void Hero::walkTo(Vec2 target, float seconds) {
    startStepping(facingAlong(target - getPosition()));
    // An earlier walk would go on pulling towards its own target, and its closing `idle` would end
    // the new stepping.
    stopActionByTag(Motion::Walk);
    runAction(sequence(footsteps(seconds), moveTo(seconds, target), call([this] { idle(); })), Motion::Walk);
}

void Hero::winAnimationWalk(bool walkOut, float wait) {
    if (!walkOut) {
        startStepping("back");
        // Started after `startStepping`, whose `strikePose` would otherwise stop this very march.
        runAction(sequence(footsteps(0.5f), delay(0.5f), call([this] { idle(); })), Motion::March);
        return;
    }
    stopAllActions();
    idle();
    const float beyondTheTop = Game::SCREEN_SAFE_TOP + 200 - Game::SCREEN_SAFE_BOTTOM;
    // Partners set off 0.2 seconds after the hero. The wait has no tag, so `isRunningAction` turns
    // true when the walk itself begins.
    runAction(sequence(delay(id_ == PLAYER_ID ? wait : wait + 0.2f), call([this, beyondTheTop] {
                           walkTo({getPositionX(), beyondTheTop}, 3);
                       })));
}

void Hero::leave() {
    stopAllActions();
    startStepping("front");
    runAction(sequence(moveBy(0.7f, {0, Game::SCREEN_SAFE_BOTTOM - Game::SCREEN_SAFE_TOP}), delay(0.1f), removeSelf()));
}

void Hero::dead() {
    // A walk left running would slide the body along and finish by standing it up again.
    stopAllActions();
    strikePose("dead");
}

float Hero::birth() {
    if (id_ == PLAYER_ID) return 0;
    strikePose("birth_01");
    AudioManager::getInstance().playSfx(SOUND_SFX_PARTNER_SPAWN);
    const Action animation = animate(picture("birth_%02d"), 0, 9, 0.2f);
    // Run on the hero although it animates the sprite, so that `isRunningAction` finds the tag
    // here.
    runAction(targeted(sprite_, animation), Motion::Birth);
    return animation.getDuration();
}

void Hero::activateUnicornEffect() {
    // Activating twice would otherwise leave the first aura on the hero with nothing pointing to
    // it.
    closeUnicornEffect();
    const auto frames = frameNames("Skills/summon_00_%02d.png", 0, 7);
    unicornAura_ = add<Sprite>(frames.front());
    unicornAura_->runAction(repeatForever(animate(frames, 0.1f)));
    AudioManager::getInstance().playSfx(SOUND_SFX_ACTIVE_SKILL[toInt(SummonKind::Unicorn)]);
}

void Hero::closeUnicornEffect() {
    if (unicornAura_) std::exchange(unicornAura_, nullptr)->removeFromParent();
}

}  // namespace quorravel
