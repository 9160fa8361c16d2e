/*
 * Runs a monster from its first hit points to its death. `setup` picks its pictures and works out
 * its strength, `hit` takes damage and keeps the gauge in step, and the blow that empties the hit
 * points marks it spent. From there an ordinary monster goes straight on to `die`, whereas a boss
 * waits for `bossDead`. Both deaths end with the monster hidden but still on the scene, until
 * `deleteContent` takes it off.
 */
#include "stage/objects/Monster.h"

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "progression/EndlessGameManager.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "services/AudioManager.h"
#include "stage/BoardObjectManager.h"
#include "stage/objects/HitPointGauge.h"

namespace quorravel {
namespace {

constexpr int GAUGE_Z = 3000;
// Lets a new flinch replace the running one without stopping the idle loop on the same sprite.
constexpr int FLINCH_TAG = 1;
/// By size, from the smallest.
constexpr std::array GAUGE_SIZES{"s", "m", "boss"};

}  // namespace

void Monster::setup(ColisionType kind, const MonsterData& data) {
    const BoardObjectSizeType size = data.position.sizeType;
    data_ = data;
    pictures_ = format("Monster/%d/%s_%02d%s_", data.color, size == BoardObjectSizeType::Big ? "boss" : "monster",
                       data.monsterId, data.version);
    setupObject(kind, data.position, pictures_ + "idle_00.png");
    sprite()->runAction(repeatForever(animate(pictures_ + "idle_%02d.png", 0, 1, 0.2f)));
    flinch_ = animate(pictures_ + "damage_%02d.png", 0, 1, 0.1f);

    // Each colour step adds a tenth: colour 1 gives a factor of 1.0, colour 2 gives 1.1 and colour
    // 5 gives 1.4.
    const auto colorFactor = static_cast<float>(data.color / 10.0 + 0.9);
    hp_ = maxHp_ = GameManager::getInstance().getMonsterHP(size) * colorFactor *
                   BoardObjectManager::getInstance().getMonsterHpRatio(data.monsterId, size);
    // The gauge is filled as it is made, so the hit points have to be set by now.
    setHPNode();
}

void Monster::setHPNode() {
    // Sizes count from 1, so size 1 takes `s` and size 3 takes `boss`; `at` throws for a size
    // outside the table.
    const std::string pictures = format("Monster/hp_%s_", GAUGE_SIZES.at(toInt(getObjectSizeType()) - 1));
    gauge_ = addAt<HitPointGauge>(GAUGE_Z, pictures + "gauge.png", pictures + "bar.png", "Number/number_hp.png");
    gauge_->setPosition({getSize().width / 2, 0});
    updateHPBar(hp_);
}

void Monster::setPhysicsBody() {
    // A boss's outline depends on its version, an ordinary monster's on its size.
    const auto& tables = BoardObjectManager::getInstance();
    const auto outline = isBoss() ? tables.getBossBody(data_.monsterId, data_.version)
                                  : tables.getMonsterBody(data_.monsterId, getObjectSizeType());
    // A monster that could not be hit could not be stopped, so one without an outline fills its cells.
    attachBody(outline.empty() ? PhysicsBody::createBox(getSize(), {}, getSize().center())
                               : PhysicsBody::createPolygon(outline));
}

// Replaces the base behaviour so that a monster can be switched on again; without a body it does
// nothing.
void Monster::setCollisionEnable(bool enabled) {
    if (getBody()) getBody()->setEnabled(enabled);
}

void Monster::deleteContent() {
    // A monster without a body is left as it is, so `setPhysicsBody` must have run before this can
    // remove it.
    if (getBody()) BoardObject::deleteContent();
}

MonsterData Monster::getMonsterData() const {
    MonsterData data = data_;
    // `data_` still holds the cells from `setup`, while the base class tracks the rows as the
    // monster moves down, so the current ones are filled in.
    data.position = getPositionData();
    return data;
}

bool Monster::hit(const TrillionNumber& damage) {
    // Several weapons may strike in turn; this keeps a dead monster from paying its coins again.
    if (isDead()) return false;
    hp_ -= damage;
    updateHPBar(hp_);
    // With 50 hit points, a blow of 20 leaves 30 and a flinch; another of 30 leaves 0, which is
    // already death.
    if (hp_ > 0) {
        sprite()->stopActionByTag(FLINCH_TAG);
        sprite()->runAction(flinch_, FLINCH_TAG);
        return true;
    }
    // From here `isDead` is true, though the picture is still to fade.
    markSpent();
    if (!isBoss()) die();
    return false;
}

void Monster::updateHPBar(const TrillionNumber& hp) {
    gauge_->setHitPoints(hp, maxHp_);
}

void Monster::die() {
    // Pays by full hit points rather than by the last blow, and counts at least 1 before the
    // bonuses: 200 hit points with factors of 1.5 and 2 give 600 coins.
    const TrillionNumber coins = std::max(maxHp_, TrillionNumber(1)) * SkillManager::getInstance().getCoinEffect() *
                                 ItemManager::getInstance().getCoinBuff();
    GameManager::getInstance().addCoin(coins, true);
    freeze("dead.png");
    runAction(sequence(spawn(coinDrop(), targeted(sprite(), fadeOut(0.5f))), delay(0.1f), hide()));
}

float Monster::bossDead() {
    auto& game = GameManager::getInstance();
    game.addCoin(game.getStageCoin(), false);
    auto& endless = EndlessGameManager::getInstance();
    endless.bossIsKilled();
    endless.showBoss(false);
    endless.bossShouldSpawn(false);

    // Stops the idle loop and any flinch, whose frames would replace the pose during the long
    // death.
    freeze("damage_00.png");
    const Action throes = spawn(shake({{-20, 20}, {0, -40}, {40, 40}, {0, -40}, {-20, 20}}, 0.05f, 5),
                                AudioManager::getInstance().playSfxWithAction(SOUND_SFX_MONSTER_BOSS_DEAD));
    const Action death = sequence(delay(0.4f), targeted(sprite(), sequence(throes, tintTo(1, Color::BLACK))),
                                  spawn(targeted(sprite(), fadeOut(0.5f)), coinDrop()), delay(0.1f), hide());
    runAction(death);
    return death.getDuration();
}

void Monster::stageClear() {
    if (isBoss()) return;
    gauge_->setVisible(false);
    freeze("damage_00.png");
    // The fade outlasts the darkening, so the monster removes itself 1.3 seconds after the call.
    runAction(sequence(delay(0.3f), spawn(tintTo(0.8f, Color::BLACK), fadeOut(1)), call([this] { deleteContent(); })));
}

void Monster::freeze(const std::string& pose) {
    sprite()->stopAllActions();
    sprite()->setSpriteFrame(pictures_ + pose);
}

Action Monster::coinDrop() {
    // The coins join the scene now but stay hidden until their turn in the sequence. They remove
    // themselves at its end, so the returned action has to be run.
    auto* coins = add<Sprite>("Monster/coin_drop_s_00.png");
    coins->placeAt(sprite()->getAnchorPoint(), sprite()->getPosition());
    coins->setVisible(false);
    return targeted(coins, sequence(show(), animate("Monster/coin_drop_s_%02d.png", 0, 4, 0.1f), removeSelf()));
}

}  // namespace quorravel
