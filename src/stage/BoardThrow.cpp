/*
 * Runs a throw from the first launch until everything is back. throwWeapon launches the hero's
 * swords one by one on a timer, and when that queue is empty the partners follow on a timer of
 * their own. While weapons fly, checkRest has to be called every frame: it keeps them inside the
 * board, hands those that fall below it to endBoundPostCollision, and reports when the throw is
 * over. The launching flags and the scheduled keys tell these steps what is still pending.
 */
#include <algorithm>

#include "core/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "stage/BoardManager.h"
#include "stage/BoardRules.h"
#include "stage/GameScene.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/BoardWeapon.h"
#include "stage/objects/Hero.h"
#include "tutorial/TutorialManager.h"

namespace quorravel {
namespace {

constexpr const char* PLAYER_THROW_UPDATE_KEY = "PLAYER_THROW_UPDATE_KEY";
constexpr const char* PARTNER_THROW_UPDATE_KEY = "PARTNER_THROW_UPDATE_KEY";
constexpr const char* CHECK_THROW_FINISH = "CHECK_THROW_FINISH";

constexpr float PARTNER_THROW_SECONDS = 0.2f;
constexpr float CATCH_WALK_SECONDS = 0.4f;
/// How far from the walls a weapon is caught, and how near to them the hero may stand.
constexpr float CATCH_MARGIN = 150;
constexpr float HERO_MARGIN = 100;
constexpr float RAISED_VELOCITY_LIMIT = 1120;

template <class T>
Ref<T> takeFirst(std::deque<Ref<T>>& queue) {
    Ref<T> first = std::move(queue.front());
    queue.pop_front();
    return first;
}

// A broken weapon counts as back although it never reached the edge; otherwise breaking the
// weapons could not end a throw.
bool isBack(const BoardWeapon* weapon) {
    return weapon->isHittedEdge() || weapon->isBroken();
}

bool isBrokenAndGone(const BoardWeapon* weapon) {
    return weapon->isBroken() && !weapon->isVisible();
}

// A running action covers both the delay before the partner's throw and the walk to the weapon, so
// either one keeps the throw open. After that, a broken weapon must have vanished, and a whole one
// must be back and caught.
bool isDoneThrowing(const Hero* partner) {
    const BoardWeapon* weapon = partner->getPartnerWeapon();
    if (partner->isRunningAction()) return false;
    return weapon->isBroken() ? !weapon->isVisible() : weapon->isHittedEdge() && partner->isWeaponCaught();
}

}  // namespace

void BoardManager::throwReady() {
    hero_->throwIdle();
}

void BoardManager::throwReadyCancel() {
    hero_->idle();
}

void BoardManager::throwWeapon(Vec2 direction) {
    setRoundState(GameStatus::WeaponsInFlight);
    if (heroLaunching_) return;
    // Both flags go up together, so the partners already count as launching while the hero is
    // still throwing. The guard above keeps a second call from starting another queue.
    heroLaunching_ = partnersLaunching_ = true;

    const WeaponMagnitudeLevel level = GameManager::getInstance().getThrowMagnitude();
    const Vec2 force = throwForce(direction, level);
    const float pace = throwPace(static_cast<int>(weapons_.size()));
    // A higher level shortens the pause after each throw: at level number 2 it is 0.1 - 0.04 =
    // 0.06 seconds.
    const float interval = Hero::getThrowDuration(pace) + 0.1f - 0.02f * static_cast<float>(toInt(level));
    // The closure owns the queue and takes one sword from it per call. It is moved into the timer
    // only after the first call, so the first sword is not thrown twice.
    auto launchNext = [this, waiting = std::deque(weapons_.begin(), weapons_.end()), force, pace]() mutable {
        playerWeaponThrowBegin(waiting, force, pace, 1 + 0.02f * pace);
    };
    launchNext();
    // With no swords, the first call has already cleared the flag and passed the turn to the
    // partners; a timer started now would do that again.
    if (heroLaunching_) schedule(PLAYER_THROW_UPDATE_KEY, interval, std::move(launchNext));
}

void BoardManager::playerWeaponThrowBegin(std::deque<Ref<BoardWeapon>>& waiting, Vec2 force, float pace, float speed) {
    // The queue is found empty one interval after the last sword was taken, so heroLaunching_
    // stays set until that sword has left the hand. Unscheduling comes last because the queue
    // lives in the scheduled closure.
    if (waiting.empty()) {
        heroLaunching_ = false;
        partnerThrowWeapon(force);
        unschedule(PLAYER_THROW_UPDATE_KEY);
        return;
    }
    // The queue gives up its reference here, so the raw pointer relies on weapons_ still holding
    // the sword.
    BoardWeapon* sword = takeFirst(waiting);
    hero_->throwWeapon(pace);
    sword->runAction(sequence(delay(Hero::getThrowDuration(pace) / 2),
                              call([sword, force, speed] { sword->throwWeapon(force, speed); })));
}

void BoardManager::partnerThrowWeapon(Vec2 force) {
    partnersLaunching_ = !partners_.empty();
    if (!partnersLaunching_) return;
    schedule(PARTNER_THROW_UPDATE_KEY, PARTNER_THROW_SECONDS,
             [this, waiting = std::deque(partners_.begin(), partners_.end()), force]() mutable {
                 partnerWeaponThrowBegin(waiting, force);
             });
}

void BoardManager::partnerWeaponThrowBegin(std::deque<Ref<Hero>>& waiting, Vec2 force) {
    if (waiting.empty()) {
        partnersLaunching_ = false;
        unschedule(PARTNER_THROW_UPDATE_KEY);
        return;
    }
    Hero* partner = takeFirst(waiting);
    // Half of the partners throw mirrored on average: (3, 8) becomes (-3, 8). The force is this
    // call's own copy, so the next partner starts from the unmirrored one.
    if (randomBelow(2) == 1) force.x = -force.x;
    partner->runAction(
        sequence(delay(Hero::getThrowDuration(1) / 2), call([partner, force] { partner->partnerThrowWeapon(force); })));
}

void BoardManager::stopLaunching() {
    heroLaunching_ = partnersLaunching_ = false;
    unschedule(PLAYER_THROW_UPDATE_KEY);
    unschedule(PARTNER_THROW_UPDATE_KEY);
}

void BoardManager::breakWeapons() {
    // Launching stops first, or the timers would go on throwing weapons that have just been
    // broken.
    stopLaunching();
    for (BoardWeapon* weapon : allWeapons()) weapon->breakWeapon(Direction::Left);
}

void BoardManager::endBoundPostCollision(BoardWeapon& weapon) {
    const float x = std::clamp(weapon.getPositionX(), left_ + CATCH_MARGIN, right_ - CATCH_MARGIN);
    weapon.hitEdge();
    weapon.rest();
    if (weapon.getWeaponType() == WeaponType::Partner) {
        // Only the first of the hero's swords to come back decides where he goes next; later ones
        // just come to rest. Partners' weapons leave that flag alone.
        partnerCatchWeapon(weapon, x);
    } else if (!std::exchange(firstWeaponBack_, true)) {
        checkThrowFinish(x);
        scene_->updateNextXPosition(x);
    }
}

void BoardManager::checkThrowFinish(float x) {
    if (heroLaunching_) {
        // The hero cannot fetch a sword while he is still throwing, so the check repeats each
        // frame with the same x. The pending key also keeps isEverythingBack false until he has
        // been sent.
        if (!isScheduled(CHECK_THROW_FINISH))
            schedule(CHECK_THROW_FINISH, EVERY_FRAME, [this, x] { checkThrowFinish(x); });
        return;
    }
    if (!gameOver_ && !stageCleared_) heroGetWeapon(x);
    unschedule(CHECK_THROW_FINISH);
}

void BoardManager::heroGetWeapon(float x) {
    if (!TutorialManager::getInstance().isTutorialStarting()) {
        heroStart_.x = std::clamp(x, left_ + HERO_MARGIN, right_ - HERO_MARGIN);
        hero_->walkTo(heroStart_, CATCH_WALK_SECONDS);
    } else {
        hero_->idle();
    }
    hero_->catchWeapon();
}

void BoardManager::partnerCatchWeapon(const BoardWeapon& weapon, float x) {
    for (Hero* partner : partners_) {
        if (partner->getPartnerWeapon() != &weapon) continue;
        partner->walkTo({x, partner->getPositionY()}, CATCH_WALK_SECONDS);
        partner->catchWeapon();
    }
}

bool BoardManager::checkRest(float seconds) {
    // The countdown starts only when launching is over. When it runs out, the limit is raised
    // once, for the weapons flying in that frame.
    if (!isThrowingWeapon()) restTimer_ -= seconds;
    const bool raiseLimit = restTimer_ <= 0 && !std::exchange(speedLimitRaised_, true);
    for (BoardWeapon* weapon : allWeapons()) {
        if (!weapon->isFlying()) continue;
        if (raiseLimit) weapon->getBody()->setVelocityLimit(RAISED_VELOCITY_LIMIT);
        weapon->keepPace();
        holdInside(*weapon);
    }
    // Evaluated after the loop, so a weapon that came back in this very frame already counts.
    return !isThrowingWeapon() && isEverythingBack();
}

void BoardManager::holdInside(BoardWeapon& weapon) {
    const Vec2 position = weapon.getPosition();
    if (position.y < 0) return endBoundPostCollision(weapon);

    const Vec2 inside{std::clamp(position.x, left_, right_), std::min(position.y, ceiling_)};
    if (inside == position) return;
    // Turns the speed towards the inside without changing its size. With left_ at 0, a weapon at x
    // = -5 moving at -300 is put at 0 and leaves at +300; one already moving at +300 keeps its
    // speed. An axis that needed no correction is untouched.
    const auto towards = [](float speed, float way) { return way == 0 ? speed : std::copysign(speed, way); };
    const Vec2 velocity = weapon.getBody()->getVelocity();
    weapon.setPosition(inside);
    weapon.getBody()->setVelocity(
        {towards(velocity.x, inside.x - position.x), towards(velocity.y, inside.y - position.y)});
}

bool BoardManager::isEverythingBack() const {
    using std::ranges::all_of, std::ranges::none_of;
    // With every sword in pieces the hero has nothing to catch, but one that came back first is still fetched.
    const bool heroDone = !hero_->isRunningAction() && !isScheduled(CHECK_THROW_FINISH) &&
                          (hero_->isWeaponCaught() || all_of(weapons_, isBrokenAndGone));
    // An empty list passes its test, so a board without partners or boxes is not held up. New
    // partners and boxes must finish their own actions before the next round may move anything.
    return heroDone && all_of(weapons_, isBack) && all_of(partners_, isDoneThrowing) &&
           none_of(newPartners_, &Hero::isRunningAction) && none_of(boxes_, &BoardBuff::isRunningAction);
}

}  // namespace quorravel
