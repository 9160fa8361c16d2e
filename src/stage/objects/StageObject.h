#pragma once

#include "engine/render/Texture.h"
#include "stage/objects/BoardObject.h"

namespace quorravel {

class DigitLabel;

/// An obstacle of one cell. It counts the hits that it takes; what happens when they run out is up to the board.
class StageObject : public BoardObject {
public:
    void setup(ColisionType kind, const StageObjectData& data);
    /// Scenery gets none.
    void setPhysicsBody() override;

    StageObjectType getObjectType() const { return type_; }
    BoomType getBoomType() const { return boomType_; }
    const SpriteFrame& getSpriteFrameTexture() const;

    void hit();
    /// Whether its hits have run out.
    bool isHited() const { return hitsLeft_ <= 0; }
    void updateHitCountText();
    bool isDestoryed() const { return isSpent(); }
    /// Also switches its collisions off.
    void setDestory();
    bool isEnabledPhysics() const { return getBody() && !isDestoryed(); }

private:
    void setupHitCountText(int hits, const std::string& flinchPattern);

    StageObjectType type_ = StageObjectType::Scenery;
    BoomType boomType_ = BoomType::None;
    int stage_ = 0;
    int hitsLeft_ = 1;
    Action flinch_;
    DigitLabel* counter_ = nullptr;
};

}  // namespace quorravel
