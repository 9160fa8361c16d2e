/*
 * Carries out what obstacles do when a weapon, a blast or the round's move sets them off.
 * stageObjectEffectCheck picks the effect by type, and explode hands the obstacles in its area
 * back to it, so one bomb can set off the next. Surprise, nest and bomb are marked destroyed
 * before their effect reaches anything else, and a destroyed obstacle is turned away at once,
 * which ends such chains.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "progression/ItemManager.h"
#include "stage/BoardManager.h"
#include "stage/BoardRules.h"
#include "stage/BoardVisuals.h"
#include "stage/GameScene.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/Monster.h"
#include "stage/objects/StageObject.h"

namespace quorravel {
namespace {

constexpr int BLAST_DAMAGE = 8000;
constexpr int COFFIN_BLAST_DAMAGE = 1000;
constexpr int SHELL_Z = 2000;

Action rattle(float secondsEach, int times) {
    return shake({{-10, 0}, {20, 0}, {-10, 0}}, secondsEach, times);
}

/// Those still standing that cover a cell of the area.
template <class T>
std::vector<T*> caughtIn(const std::vector<BoardCell>& area, const std::vector<Ref<T>>& objects) {
    // An object that covers two cells of the area is still entered once, so a blast hits it once.
    std::vector<T*> caught;
    for (T* object : objects) {
        const auto covered = [object](BoardCell cell) { return object->covers(cell); };
        if (!object->isSpent() && std::ranges::any_of(area, covered)) caught.push_back(object);
    }
    return caught;
}

}  // namespace

void BoardManager::stageObjectEffectCheck(StageObject& object, bool forced) {
    if (object.isDestoryed()) return;
    switch (object.getObjectType()) {
        case StageObjectType::Surprise: return releaseSurprise(object);
        // Only a forced call hatches the nest; a weapon's touch just counts as a hit.
        case StageObjectType::Nest: return forced ? hatchNest(object) : object.hit();
        case StageObjectType::Crumbling:
            object.hit();
            if (object.isHited() || forced) {
                object.setDestory();
                object.runAction(sequence(tintTo(0.2f, Color::BLACK), fadeOut(0.2f)));
            }
            return;
        case StageObjectType::Bomb:
            object.hit();
            if (object.isHited() || forced) explode(object);
            return;
        case StageObjectType::Scenery:
        case StageObjectType::Block: return;
    }
}

void BoardManager::releaseSurprise(StageObject& object) {
    object.setDestory();
    // Of the 101 possible rolls, 0 to 45 give an item and the other 55 a small monster.
    const bool isItem = randomBelow(101) < 46;
    BoardObject* released = nullptr;
    if (isItem) {
        released = placeBox({object.getPositionData(), surpriseContent(randomBelow(100))});
    } else {
        released = placeRandomMonster(object.getCell(), BoardObjectSizeType::Small);
    }
    if (released) {
        released->enableCollisionAfter(isItem ? 0.2f : 0.1f);
        object.setLocalZOrder(released->getLocalZOrder() + 1);
    }
    object.runAction(spawn(rattle(0.05f, 5), fadeOut(0.3f), moveBy(0.3f, {0, -CELL / 2})));
}

void BoardManager::hatchNest(StageObject& nest) {
    nest.setDestory();
    nest.setVisible(false);
    Monster* monster = placeRandomMonster(nest.getCell(), BoardObjectSizeType::Small);
    if (!monster) return;
    monster->enableCollisionAfter(0.1f);
    auto* shell = monster->addAt<Sprite>(SHELL_Z, nest.getSpriteFrameTexture());
    shell->placeAt(Anchor::Bottom, {CELL / 2, 0});
    shell->runAction(repeatForever(rattle(0.01f, 1)));
    // The rattle has no end of its own; it stops when this second action removes the shell.
    shell->runAction(sequence(fadeOut(1), removeSelf()));
}

void BoardManager::explode(StageObject& bomb) {
    bomb.setDestory();
    bomb.runAction(fadeOut(0.1f));
    showBombBlast(*scene_, bomb);

    const auto area = blastArea(bomb.getCell(), bomb.getBoomType());
    // With a buff of 500 a monster takes 8500, while a coffin takes a flat 1000 without it.
    const TrillionNumber damage = BLAST_DAMAGE + ItemManager::getInstance().getExplosionDamageBuff();
    for (Monster* monster : caughtIn(area, monsters_)) {
        if (!monster->isInPlay()) continue;
        showExplosion(*scene_, *monster);
        if (!monster->hit(damage)) monsterKilled(*monster);
        // stageClear empties the lists of boxes and obstacles, so a kill that ends the stage must
        // stop the blast here.
        if (stageCleared_) return;
    }
    for (BoardBuff* box : caughtIn(area, boxes_)) {
        if (!box->isCoffin() || box->hit(COFFIN_BLAST_DAMAGE)) continue;
        showExplosion(*scene_, *box);
        breakCoffin(*box);
    }
    // Monsters were dealt with first, so one that hatches in this pass is not hurt by this bomb's
    // own damage.
    for (StageObject* object : caughtIn(area, stageObjects_)) {
        showExplosion(*scene_, *object);
        stageObjectEffectCheck(*object, true);
        if (stageCleared_) return;
    }
}

}  // namespace quorravel
