#pragma once

#include "number/TrillionNumber.h"
#include "stage/objects/BoardObject.h"

namespace quorravel {

class HitPointGauge;

/// Something to pick up: an item box, a sword, a diamond, coins or MP, which the first weapon to fly through collects,
/// or the coffin, which has to be broken to free the partner inside.
class BoardBuff : public BoardObject {
public:
    void setup(ColisionType kind, const BuffData& data);
    void setPhysicsBody() override;

    BuffData getBuffData() const { return {getPositionData(), type_, boxSize_}; }
    BuffType getBuffType() const { return type_; }
    bool isCoffin() const { return type_ == BuffType::Partner; }
    /// The sword that a sword box gives; -1 for any other.
    int getSwordId() const { return swordId_; }

    bool isBuffGot() const { return isSpent(); }
    void getBuff() { markSpent(); }
    /// Plays the pick-up, after which it hides, and returns how many seconds that takes.
    float getBuffAnimation();
    bool isRunningAction() const { return pickingUp_; }

    /// Returns whether the coffin still holds.
    bool hit(const TrillionNumber& damage);
    void updateHPBar(const TrillionNumber& hp);

private:
    void setupCoffin();

    BuffType type_ = BuffType::None;
    Size boxSize_;
    int swordId_ = -1;
    TrillionNumber hp_;
    HitPointGauge* gauge_ = nullptr;
    bool pickingUp_ = false;
};

}  // namespace quorravel
