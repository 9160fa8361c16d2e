/*
 * Builds the short effects of a battle out of sprites, labels and action sequences. A flipbook
 * helper creates the sprite and its frame animation, and each effect then positions the sprite and
 * runs its own sequence. The sequences on effect nodes end in removeSelf, so callers have nothing
 * to clean up. Where other steps must wait for an effect, its duration is returned or its delay is
 * passed in.
 */
#include "stage/BoardVisuals.h"

#include <cmath>

#include "core/ZOrder.h"
#include "data/GameDataManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/scene/Sprite.h"
#include "services/AudioManager.h"
#include "stage/objects/BoardObject.h"
#include "stage/objects/BoardWeapon.h"
#include "ui/widgets/SmartText.h"

namespace quorravel {
namespace {

constexpr Color DAMAGE_COLOR{255, 140, 50};

/// A sprite that shows the first of its frames, and the action that plays them all.
struct Flipbook {
    Sprite* sprite;
    Action animation;
};

// The animation is returned without being started; the caller must put it in a sequence and run
// it. At least one frame is needed, since the sprite starts with the first.
Flipbook addFlipbook(Node& scene, Ordinal zOrder, std::string_view pattern, int frameCount, float secondsPerFrame) {
    const auto frames = frameNames(pattern, 0, frameCount - 1);
    return {scene.addAt<Sprite>(zOrder, frames.front()), animate(frames, secondsPerFrame)};
}

Flipbook addExplosion(Node& scene, const BoardObject& object) {
    const Flipbook fire = addFlipbook(scene, object.getLocalZOrder() + 1, "StageObject/bomb_effect_%02d.png", 5, 0.1f);
    fire.sprite->setPosition(object.getCenter());
    return fire;
}

Action sound(const std::string& name) {
    return AudioManager::getInstance().playSfxWithAction(name);
}

}  // namespace

int effectNumber(const BoardWeapon& weapon) {
    return weapon.getWeaponType() == WeaponType::Player ? 0 : weapon.getWeaponId();
}

void showHitEffect(Node& scene, const BoardWeapon& weapon, const BoardObject& target, Ordinal zOrder) {
    const Vec2 offset = weapon.getPosition() - target.getCenter();
    // The name is filled in two passes: the doubled percent sign survives this one, so a hero's
    // sword on the right gives "Weapon/Effect/Right/00_effect_%02d.png", and the frame numbers go
    // in later.
    const std::string pattern =
        format("Weapon/Effect/%s/%02d_effect_%%02d.png", offset.x > 0 ? "Right" : "Left", effectNumber(weapon));
    const auto [sprite, animation] = addFlipbook(scene, zOrder, pattern, 3, 0.1f);
    sprite->setPosition(weapon.getPosition());
    // Flipped only when the weapon is more above the target than beside it: an offset of (10, 30)
    // flips, while (30, 10) and (10, -30) do not.
    sprite->setFlippedY(offset.y > std::abs(offset.x));
    sprite->runAction(sequence(animation, removeSelf()));
}

void showCriticalMark(Node& scene, Vec2 position) {
    auto* mark = scene.addAt<Sprite>(ZOrder::CriticalMark, "UI/txt_critical.png");
    mark->setPosition(position);
    mark->runAction(sequence(sound(SOUND_SFX_WEAPON_CRITICAL), moveBy(0.7f, {0, 70}), fadeOut(0.2f), removeSelf()));
}

void showExplosion(Node& scene, const BoardObject& victim) {
    const auto [sprite, animation] = addExplosion(scene, victim);
    sprite->runAction(sequence(animation, removeSelf()));
}

void showBombBlast(Node& scene, const BoardObject& bomb) {
    const auto [sprite, animation] = addExplosion(scene, bomb);
    sprite->runAction(sequence(sound(SOUND_SFX_OBJECT_EXPLOSION), animation, fadeOut(0.1f), removeSelf()));
    // The moves add up to 20 - 40 + 20 = 0, so the scene ends where it began; any other sum would
    // leave it shifted after each bomb.
    const Action jolt = sequence(moveBy(0.05f, {20, 0}), moveBy(0.05f, {-40, 0}), moveBy(0.025f, {20, 0}));
    scene.runAction(sequence(delay(animation.getDuration() / 3), repeat(jolt, 2)));
}

float showCarbuncle(Node& scene, Vec2 position) {
    const auto [sprite, animation] = addFlipbook(scene, ZOrder::Coffin, "Skills/summon_01_%02d.png", 8, 0.1f);
    sprite->placeAt(Anchor::Bottom, position);
    sprite->runAction(sequence(sound(SOUND_SFX_ACTIVE_SKILL[toInt(SummonKind::Carbuncle)]), animation, removeSelf()));
    return animation.getDuration();
}

void showPhoenixStrike(Node& scene, const BoardObject& prey, const TrillionNumber& damage, float wait) {
    const auto [sprite, animation] =
        addFlipbook(scene, prey.getLocalZOrder() + 1, "Skills/summon_03_%02d.png", 6, 0.2f);
    // Half a cell below the centre, so the phoenix stands at the foot of a prey one cell high.
    sprite->placeAt(Anchor::Bottom, prey.getCenter() - Vec2{0, CELL / 2});
    // Strikes are all created at once and differ only in their wait, so each must stay hidden
    // until its turn.
    sprite->setVisible(false);
    sprite->runAction(sequence(delay(wait), show(), sound(SOUND_SFX_ACTIVE_SKILL[toInt(SummonKind::Phoenix)]),
                               animation, removeSelf()));

    auto* label =
        scene.addAt<SmartText>(sprite->getLocalZOrder() + 1, format(R"({tag="damage"}%s{/tag})", damage.toString()),
                               GameDataManager::getInstance().getFontType(), 30.f);
    label->enableOutline(Color::BLACK, 5);
    label->setTextColor("damage", DAMAGE_COLOR);
    label->setPosition(sprite->getPosition());
    label->setVisible(false);
    // The number appears 0.1 seconds after the phoenix, makes a high jump that lands 5 lower, then
    // a small one on the spot, and rests for half a second.
    label->runAction(sequence(delay(wait + 0.1f), show(), jumpBy(0.3f, {0, -5}, 30, 1), jumpBy(0.15f, {}, 10, 1),
                              delay(0.5f), removeSelf()));
}

}  // namespace quorravel
