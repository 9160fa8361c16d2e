/*
 * Settles what happens when a flying weapon touches something on the board. collisionPreDetection
 * answers whether the contact counts and deals at once with those that need no more, such as a box
 * that is collected in passing. collisionPostDetection then carries out the rest: damage, wear on
 * the weapon, sounds, coins and mission counts. Both pick the handler by the kind of the other
 * body, and both ignore a weapon that is not in flight. Clearing the stage saves the game and may
 * take objects away, so the handlers leave whatever can lead to it until last.
 */
#include <algorithm>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ZOrder.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "services/AudioManager.h"
#include "stage/BoardManager.h"
#include "stage/BoardRules.h"
#include "stage/BoardVisuals.h"
#include "stage/GameScene.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/BoardWeapon.h"
#include "stage/objects/GolemWall.h"
#include "stage/objects/Monster.h"
#include "stage/objects/StageObject.h"

namespace quorravel {
namespace {

constexpr float UNICORN_CRITICAL_FACTOR = 1.5f;
constexpr float CRITICAL_DAMAGE_FACTOR = 1.3f;

/// A body's kind says what class its node is of.
template <class T>
T& owner(const PhysicsBody& body) {
    // The cast is unchecked, so the kind must have been tested first and the body must still have
    // its node. strikingWeapon sees to the second.
    return static_cast<T&>(*body.getNode());
}

/// Null unless the weapon is in flight and the other body still belongs to something.
BoardWeapon* strikingWeapon(const PhysicsBody& weaponBody, const PhysicsBody& other) {
    // The cast also gives null for a weapon body whose node is already gone.
    auto* weapon = dynamic_cast<BoardWeapon*>(weaponBody.getNode());
    return weapon && weapon->isFlying() && other.getNode() ? weapon : nullptr;
}

void countRebound() {
    AchievementManager::getInstance().checkRebouns();
    DailyManager::getInstance().clearDailyMissionRebonus(1);
}

bool rollCritical(const BoardWeapon& weapon) {
    const float factor = SkillManager::getInstance().useUnicorn() ? UNICORN_CRITICAL_FACTOR : 1;
    // The critical value is a percentage. With rolls from 0 to 99, a value of 20 succeeds on 0 to
    // 19; the factor 1.5 raises that to 30, so 0 to 29 succeed.
    return static_cast<float>(randomBelow(100)) < weapon.getCritical() * factor;
}

void wearOn(BoardWeapon& weapon, const BoardObject& target) {
    // The difference points from the target's centre to the weapon, so it tells on which side the
    // weapon struck.
    weapon.reduceDurability(breakDirection(weapon.getPosition() - target.getCenter()));
}

}  // namespace

bool BoardManager::collisionPreDetection(PhysicsBody& weaponBody, PhysicsBody& other, ColisionType kind) {
    BoardWeapon* weapon = strikingWeapon(weaponBody, other);
    if (!weapon) return false;
    switch (kind) {
        case ColisionType::Monster:
        case ColisionType::StageObject: return !owner<BoardObject>(other).isSpent();
        case ColisionType::ItemBox: return buffPreCollision(owner<BoardBuff>(other));
        case ColisionType::Wall: return true;
        case ColisionType::GolemWall: return golemWallPreCollision(*weapon);
        // All the work is done here, as collisionPostDetection has no case for this kind.
        case ColisionType::BottomBound: endBoundPostCollision(*weapon); return false;
        default: return false;
    }
}

void BoardManager::collisionPostDetection(PhysicsBody& weaponBody, PhysicsBody& other, ColisionType kind, Vec2 point) {
    BoardWeapon* weapon = strikingWeapon(weaponBody, other);
    if (!weapon) return;
    switch (kind) {
        case ColisionType::Monster: return monsterPostCollision(*weapon, owner<Monster>(other));
        case ColisionType::ItemBox: return buffPostCollision(*weapon, owner<BoardBuff>(other));
        case ColisionType::Wall: return wallPostCollision(*weapon, point);
        case ColisionType::GolemWall: return golemWallPostCollision(*weapon, owner<GolemWall>(other));
        case ColisionType::StageObject: return stageObjectPostCollision(*weapon, owner<StageObject>(other));
        default: return;
    }
}

// A coffin is an obstacle that has to be broken, so its contact counts and goes on to
// buffPostCollision. Any other box is collected at the first touch and answered with false.
bool BoardManager::buffPreCollision(BoardBuff& box) {
    if (box.isBuffGot()) return false;
    if (box.isCoffin()) return true;
    // Marked first: a diamond saves the game, and must not be in that save to be collected again.
    box.getBuff();
    box.setCollisionEnable(false);
    itemHit(box.getBuffType(), box);
    return false;
}

// A weapon that is not yet marked only gets its mark from this contact, which does not count. Once
// it is marked, contacts count and reach golemWallPostCollision.
bool BoardManager::golemWallPreCollision(BoardWeapon& weapon) {
    if (weapon.isGolemWallHit()) return true;
    weapon.hitGolemWall();
    return false;
}

void BoardManager::monsterPostCollision(BoardWeapon& weapon, Monster& monster) {
    // The monster may have died since the contact was let through, and a second kill would be
    // counted and rewarded again.
    if (monster.isDead()) return;
    countRebound();
    const auto& items = ItemManager::getInstance();
    TrillionNumber damage = weapon.getAttack();
    if (rollCritical(weapon)) {
        // The factor comes before the fixed bonus: an attack of 100 with a bonus of 20 gives 100 *
        // 1.3 + 20 = 150.
        damage = damage * CRITICAL_DAMAGE_FACTOR + items.getCriticalDamageBuff();
        shaking();
        showCriticalMark(*scene_, monster.getCenter());
    }
    showHitEffect(*scene_, weapon, monster, ZOrder::HitEffect);
    weapon.reduceDurability(Direction::Up);
    AudioManager::getInstance().playSfx(SOUND_SFX_WEAPON.at(effectNumber(weapon)));
    // Paid for each hit, whether it kills or not, and before monsterKilled, so that a save made on
    // clearing the stage includes the coins.
    if (const auto coins = items.getHitMonsterMoneyBuff(); coins != 0) GameManager::getInstance().addCoin(coins, true);
    if (!monster.hit(damage)) monsterKilled(monster);
}

void BoardManager::monsterKilled(Monster& monster) {
    monsterKilled_ = true;
    // Further weapons should not strike a monster that is already dying.
    monster.setCollisionEnable(false);
    GameManager::getInstance().addMonsterKilled();
    if (monster.getObjectSizeType() != BoardObjectSizeType::Small) {
        DailyManager::getInstance().clearDailyMissionBigMonster(1);
    }
    // Last, since it may clear the stage, which saves all of the above.
    bossKilled(monster);
}

void BoardManager::bossKilled(Monster& boss) {
    // An ordinary monster is not in bosses_, so nothing is erased and the method ends here. The
    // same happens if a boss is reported twice, which keeps the stage from being cleared twice.
    if (std::erase(bosses_, Ref(&boss)) == 0) return;
    boss.setCollisionEnable(false);
    const float seconds = boss.bossDead();
    // The stage is cleared only when the last boss has left the list, and never in endless mode.
    // The time that bossDead returned goes along with the call.
    if (!isEndless() && bosses_.empty()) GameManager::getInstance().clearStage(seconds);
}

void BoardManager::buffPostCollision(BoardWeapon& weapon, BoardBuff& coffin) {
    if (coffin.isBuffGot()) return;
    countRebound();
    // Five above the coffin's own order, so that the effect is drawn over it.
    showHitEffect(*scene_, weapon, coffin, coffin.getLocalZOrder() + 5);
    AudioManager::getInstance().playSfx(SOUND_SFX_BUFF[toInt(BuffType::Partner)]);
    wearOn(weapon, coffin);
    if (!coffin.hit(weapon.getAttack())) breakCoffin(coffin);
}

void BoardManager::wallPostCollision(BoardWeapon& weapon, Vec2 point) {
    // A step takes the weapon some way into the wall. Mirroring that puts it on the line that the aiming dots showed.
    const float x = weapon.getPositionX();
    // With left_ at 0 and a radius of 20, a weapon at x = 12 is clamped to 20 and put at 2 * 20 -
    // 12 = 28, as far inside the line as it was beyond it. A weapon within the bounds stays where
    // it is.
    weapon.setPositionX(2 * std::clamp(x, left_ + BoardWeapon::RADIUS, right_ - BoardWeapon::RADIUS) - x);

    AudioManager::getInstance().playSfx(SOUND_SFX_WEAPON_HIT_WALL);
    // The walls have no kinds of their own, so the half of the screen in which the contact lies
    // tells left from right.
    weapon.reduceDurability(point.x < Game::SCREEN_CENTER.x ? Direction::Left : Direction::Right);
    countRebound();
}

void BoardManager::golemWallPostCollision(BoardWeapon& weapon, GolemWall& wall) {
    if (wall.isBreak()) return;
    auto& sounds = AudioManager::getInstance();
    // A false result means that this hit was the last the wall could take. The weapon wears either
    // way, and unlike the other contacts this one is not counted as a rebound.
    if (!wall.hit()) {
        sounds.playSfx(SOUND_SFX_ACTIVE_SKILL_WALL_BREAK);
        wall.breakWall();
    }
    sounds.playSfx(SOUND_SFX_WEAPON_HIT_WALL);
    weapon.reduceDurability(Direction::Down);
}

void BoardManager::stageObjectPostCollision(BoardWeapon& weapon, StageObject& object) {
    if (!object.isEnabledPhysics()) return;
    countRebound();
    wearOn(weapon, object);
    // Last, since a bomb may clear the stage and take the weapon with it.
    stageObjectEffectCheck(object, false);
}

void BoardManager::shaking() {
    // The exchange sets the flag and returns its old value, so a critical hit during a shake
    // starts no second one on top of it.
    if (std::exchange(shaking_, true)) return;
    // The offsets add up to (0, 0), so the scene ends where it began.
    scene_->runAction(shake({{-5, -5}, {0, 10}, {10, -10}, {0, 10}, {-5, -5}}, 0.05f));
    runAction(sequence(delay(0.3f), call([this] { shaking_ = false; })));
}

}  // namespace quorravel
