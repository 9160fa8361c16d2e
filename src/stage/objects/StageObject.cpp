/*
 * Sets up the board's obstacles and counts the hits on those that wear down. The object's type
 * decides what it gets: crumbling ones and bombs have a counter and a flinch, and scenery has no
 * body. `hit` lowers the count and plays the flinch, while `setDestory` is a separate step for the
 * caller.
 */
#include "stage/objects/StageObject.h"

#include <array>

#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "engine/text/DigitLabel.h"
#include "stage/BoardObjectManager.h"
#include "stage/objects/HitPointGauge.h"

namespace quorravel {
namespace {

constexpr int CRUMBLING_HITS = 30;
constexpr int BOMB_HITS = 10;
/// By `BoomType`.
constexpr std::array BOOM_SUFFIXES{"_horizontal", "_vertical", "_round"};

// An object without a boom type draws one of its variants at random, so a count of 3 gives `_00`
// to `_02`. Otherwise the boom type picks the ending, and a value beyond the table adds none.
std::string drawSuffix(const StageObjectData& data) {
    if (data.boomType == BoomType::None) {
        return data.variantCount > 0 ? format("_%02d", randomBelow(data.variantCount)) : "";
    }
    const auto index = static_cast<std::size_t>(data.boomType);
    return index < BOOM_SUFFIXES.size() ? BOOM_SUFFIXES[index] : "";
}

}  // namespace

void StageObject::setup(ColisionType kind, const StageObjectData& data) {
    type_ = data.objectType;
    boomType_ = data.boomType;
    stage_ = data.stage;
    // Drawn once and reused below, so the damage frames match the variant on show.
    const std::string name = format("StageObject/%d/stage_object_%02d%s", type_, stage_, drawSuffix(data));
    setupObject(kind, data.position, name + ".png");
    if (type_ == StageObjectType::Crumbling) setupHitCountText(CRUMBLING_HITS, name + "_hit_%02d.png");
    if (type_ == StageObjectType::Bomb) setupHitCountText(BOMB_HITS, name + "_damage_%02d.png");
}

void StageObject::setupHitCountText(int hits, const std::string& flinchPattern) {
    hitsLeft_ = hits;
    counter_ = addAt<DigitLabel>(1, "", "Number/number_coffin.png", BOARD_DIGIT_SIZE, '0');
    counter_->placeAt(Anchor::Bottom, {CELL / 2, 0});
    updateHitCountText();
    // Ends on the object's own picture, or the last damage frame would stay. It reads the sprite's
    // name, so `setupObject` must come first.
    flinch_ = sequence(animate(flinchPattern, 0, 1, 0.1f), showFrame(sprite()->getImageName()));
}

void StageObject::setPhysicsBody() {
    if (type_ == StageObjectType::Scenery) return;
    const auto outline = BoardObjectManager::getInstance().getStageObjectBody(stage_, type_);
    // With no outline there is no body and weapons fly through, unlike a monster, which then fills
    // its cells.
    if (!outline.empty()) attachBody(PhysicsBody::createPolygon(outline));
}

const SpriteFrame& StageObject::getSpriteFrameTexture() const {
    return sprite()->getSpriteFrame();
}

void StageObject::hit() {
    if (isHited()) return;
    --hitsLeft_;
    updateHitCountText();
    // Cuts short a flinch still playing, so that quick hits do not run two at once.
    sprite()->stopAllActions();
    sprite()->runAction(flinch_);
}

void StageObject::updateHitCountText() {
    // Objects of other types have no counter.
    if (counter_) counter_->setString(std::to_string(hitsLeft_));
}

void StageObject::setDestory() {
    // Marks it for clearing and switches off its body at once; the picture stays until
    // `deleteContent`.
    markSpent();
    setCollisionEnable(false);
}

}  // namespace quorravel
