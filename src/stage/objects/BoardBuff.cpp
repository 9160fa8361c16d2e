/*
 * Runs two kinds of pick-up, told apart by type_. The coffin gets hit points, a gauge and a cry
 * for help, and is worn down through hit; the others play a short run of frames through
 * getBuffAnimation and then hide. setup has to come first, because the type and box size it stores
 * decide the picture, the body and the animation.
 */
#include "stage/objects/BoardBuff.h"

#include <array>

#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "progression/WeaponManager.h"
#include "stage/objects/HitPointGauge.h"

namespace quorravel {
namespace {

constexpr int COFFIN_HP = 10;
constexpr int OVERLAY_Z = 3000;

struct PickUp {
    const char* pattern;
    int frames;
};

/// By `BuffType`. A sword's pattern takes the sword's id first.
constexpr std::array<PickUp, toInt(BuffType::None)> PICK_UPS{{{"Item/item_box_%02d.png", 4},
                                                              {"Item/Effect/get_sword/get_sword_%02d_%%02d.png", 6},
                                                              {"", 0},
                                                              {"Item/Effect/get_diamond_%02d.png", 6},
                                                              {"Item/Effect/drop_coin_m_%02d.png", 7},
                                                              {"Item/Effect/get_mp_%02d.png", 5}}};

}  // namespace

void BoardBuff::setup(ColisionType kind, const BuffData& data) {
    // Set before setupObject is called, since isCoffin reads it to choose the picture.
    type_ = data.buffType;
    boxSize_ = data.size;
    setupObject(kind, data.position, isCoffin() ? "Item/item_coffin_damage_00.png" : BUFF_TYPE_PATH.at(toInt(type_)));
    if (isCoffin()) setupCoffin();
    // The id is taken once, so the animation and getSwordId keep to the same sword if the player
    // changes weapons later.
    if (type_ == BuffType::Sword) swordId_ = WeaponManager::getInstance().getPlayerWeaponID();
}

void BoardBuff::setupCoffin() {
    auto* cry = sprite()->addAt<Sprite>(OVERLAY_Z, "Item/item_coffin_help_00.png");
    cry->setPosition(sprite()->getContentSize().center());
    cry->runAction(repeatForever(animate("Item/item_coffin_help_%02d.png", 0, 1, 0.2f)));

    hp_ = COFFIN_HP;
    gauge_ = addAt<HitPointGauge>(OVERLAY_Z, "Item/gauge_coffin_hp.png", "Item/gauge_coffin.png",
                                  "Number/number_coffin.png");
    gauge_->setPosition({boxSize_.width / 2, 0});
    // Has to follow the making of the gauge, without which this call would do nothing.
    updateHPBar(hp_);
}

void BoardBuff::setPhysicsBody() {
    // The body is 10 narrower than the box: a width of 100 gives 90.
    const auto body = PhysicsBody::createBox(boxSize_ - Size{10, 0}, {.density = 1, .restitution = 1, .friction = 0});
    body->setPositionOffset(getSize().center());
    attachBody(body);
}

float BoardBuff::getBuffAnimation() {
    if (isCoffin()) return 0;
    // The table ends just before None, so at() throws for that type.
    const PickUp& pickUp = PICK_UPS.at(toInt(type_));
    // For sword 3 this pass turns "%02d_%%02d" into "03_%02d", which leaves the frame number for
    // animate to fill in.
    const std::string pattern = type_ == BuffType::Sword ? format(pickUp.pattern, swordId_) : pickUp.pattern;
    // The last index is one less than the count: 4 frames run from 0 to 3.
    const Action animation = animate(pattern, 0, pickUp.frames - 1, 0.15f);
    // Stays true until the callback has hidden the object, so isRunningAction covers the whole
    // animation.
    pickingUp_ = true;
    sprite()->runAction(sequence(animation, call([this] {
                                     setVisible(false);
                                     pickingUp_ = false;
                                 })));
    return animation.getDuration();
}

bool BoardBuff::hit(const TrillionNumber& damage) {
    hp_ -= damage;
    updateHPBar(hp_);
    if (hp_ == 0) return false;
    // Half is 5, so a coffin with exactly 5 points left keeps its first picture and one with 4
    // changes.
    if (hp_ < COFFIN_HP / 2) sprite()->setSpriteFrame("Item/item_coffin_damage_01.png");
    return true;
}

void BoardBuff::updateHPBar(const TrillionNumber& hp) {
    // Pick-ups other than the coffin have no gauge and pass through here without effect.
    if (gauge_) gauge_->setHitPoints(hp, COFFIN_HP);
}

}  // namespace quorravel
