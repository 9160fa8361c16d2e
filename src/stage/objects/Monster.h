#pragma once

#include "number/TrillionNumber.h"
#include "stage/objects/BoardObject.h"

namespace quorravel {

class HitPointGauge;

/// A monster or a boss: it has hit points, flinches when struck, and drops coins when it dies.
class Monster : public BoardObject {
public:
    void setup(ColisionType kind, const MonsterData& data);
    void setPhysicsBody() override;
    void setCollisionEnable(bool enabled) override;
    void deleteContent() override;

    MonsterData getMonsterData() const;
    const TrillionNumber& getHP() const { return hp_; }
    const TrillionNumber& getMaxHP() const { return maxHp_; }
    bool isDead() const { return isSpent(); }
    bool isBoss() const { return getObjectSizeType() == BoardObjectSizeType::Big; }
    /// Alive and on the board, unlike a boss that still waits above it.
    bool isInPlay() const { return !isDead() && isVisible(); }

    /// Returns whether it still lives. An ordinary monster pays as it dies; a boss waits for `bossDead`.
    bool hit(const TrillionNumber& damage);
    void updateHPBar(const TrillionNumber& hp);
    /// Pays the stage's coins once more and plays the long death; returns how many seconds that takes.
    float bossDead();
    /// An ordinary monster fades away when its boss has fallen.
    void stageClear();

private:
    void setHPNode();
    void die();
    void freeze(const std::string& pose);
    Action coinDrop();

    MonsterData data_;
    /// What the names of all its pictures begin with.
    std::string pictures_;
    Action flinch_;
    TrillionNumber hp_;
    TrillionNumber maxHp_;
    HitPointGauge* gauge_ = nullptr;
};

}  // namespace quorravel
