#pragma once

#include <cstdint>
#include <string>

#include "core/GameConstant.h"
#include "engine/scene/Node.h"
#include "number/TrillionNumber.h"

namespace quorravel {

class Sprite;

/// One of the hero's swords, or a partner's weapon. It lies hidden until thrown, spins as it flies, wears with every
/// rebound and breaks when its durability runs out. Its position is its middle.
class BoardWeapon : public Node {
public:
    static constexpr float RADIUS = 18;

    void setup(WeaponType type, int weaponId);

    PhysicsBody* getBody() const { return getPhysicsBody(); }
    int getWeaponId() const { return weaponId_; }
    WeaponType getWeaponType() const { return type_; }
    const TrillionNumber& getAttack() const { return attack_; }
    /// The chance of a critical hit, in percent.
    float getCritical() const;
    std::int64_t getDurability() const { return durability_; }
    bool isBroken() const { return broken_; }
    bool isFlying() const { return flying_; }
    /// Whether it has come back to the bottom.
    bool isHittedEdge() const { return cameBack_; }
    bool isGolemWallHit() const { return passedGolemWall_; }
    bool isPartnerLocked() const { return partnerLocked_; }

    /// `speed` scales the velocity limit.
    void throwWeapon(Vec2 force, float speed);
    /// Makes up for what a rebound from several bodies at once took from, or added to, the speed of the throw.
    void keepPace();
    void hitEdge() { cameBack_ = true; }
    void hitGolemWall() { passedGolemWall_ = true; }
    void resetHitEndEdgeCount();
    void rest();

    /// The direction chooses the picture, should it break.
    void reduceDurability(Direction direction);
    void breakWeapon(Direction direction);
    /// Mends it for the next throw.
    void recoverDurability();
    /// Each takes over an upgrade.
    void addDurability();
    void updateAttack();
    /// Only a partner's weapon can be locked.
    void lockPartner(bool locked) { partnerLocked_ = locked && type_ == WeaponType::Partner; }

    void stageClear();
    void deleteContent();

private:
    void setBody(PhysicsBody* body);
    void halt();

    Sprite* sprite_ = nullptr;
    /// What the names of all its pictures begin with.
    std::string pictures_;
    Action spin_;
    WeaponType type_ = WeaponType::Player;
    int weaponId_ = 0;
    TrillionNumber attack_;
    std::int64_t durability_ = 0;
    std::int64_t maxDurability_ = 0;
    /// The speed that the throw gave it; 0 until that is known.
    float pace_ = 0;
    bool flying_ = false;
    bool broken_ = false;
    bool cameBack_ = true;
    bool passedGolemWall_ = false;
    bool partnerLocked_ = false;
};

}  // namespace quorravel
