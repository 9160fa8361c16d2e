/*
 * Carries out the summon skills on the board. summonSkillActivate does nothing until ready_ is
 * set, then picks a path, and each path ends by releasing the Summon input lock, at once or
 * through a delayed action. The phoenix takes longest: its strikes are queued on the monsters, and
 * endPhoenix clears up after the last one.
 */
#include <cmath>

#include "core/Game.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "services/AudioManager.h"
#include "stage/BoardManager.h"
#include "stage/BoardVisuals.h"
#include "stage/GameScene.h"
#include "stage/InputManager.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/GolemWall.h"
#include "stage/objects/Hero.h"
#include "stage/objects/Monster.h"

namespace quorravel {
namespace {

constexpr float CARBUNCLE_PERCENT = 45;
constexpr float PHOENIX_STRIKE_SECONDS = 0.3f;

void lockInput() {
    InputManager::getInstance().lock(InputLockingType::Summon);
}

void releaseInput() {
    InputManager::getInstance().release(InputLockingType::Summon);
}

}  // namespace

void BoardManager::summonSkillActivate(SummonKind kind) {
    if (!ready_) return;
    switch (kind) {
        case SummonKind::Unicorn: hero_->activateUnicornEffect(); return releaseInput();
        case SummonKind::Carbuncle: return summonCarbuncle();
        case SummonKind::Golem: return summonGolem();
        case SummonKind::Phoenix: return summonPhoenix();
    }
}

void BoardManager::summonSkillDeActivate(SummonKind kind) {
    if (kind == SummonKind::Unicorn) hero_->closeUnicornEffect();
    if (kind == SummonKind::Phoenix) endPhoenix();
}

void BoardManager::summonCarbuncle() {
    // The chance is rounded up to a whole percent: a buff of 2.5 gives 47.5, then 48, so a roll of
    // 47 succeeds and 48 fails.
    const float percent = std::ceil(ItemManager::getInstance().getCarbuncleBuff() + CARBUNCLE_PERCENT);
    if (static_cast<float>(randomBelow(100)) >= percent) return releaseInput();
    const auto cell = randomEntry(getFreeCells(LOWEST_ITEM_ROW));
    if (!cell) return releaseInput();

    lockInput();
    BoardBuff* box = placeBox({positionAt(*cell), BuffType::ItemBox});
    const float wait = showCarbuncle(*scene_, box->getPosition() + Vec2{CELL / 2, 0}) / 2;
    // The box is placed at once but stays hidden, with its collision off, for half of the
    // carbuncle's animation.
    box->setVisible(false);
    box->runAction(sequence(delay(wait), show()));
    box->enableCollisionAfter(wait);
    runAction(sequence(delay(wait), call(releaseInput)));
}

void BoardManager::summonGolem() {
    auto* wall = scene_->addAt<GolemWall>(hero_->getLocalZOrder() - 1);
    wall->setPosition({Game::SCREEN_CENTER.x, getBlockPosition(1, 0).y});
    AudioManager::getInstance().playSfx(SOUND_SFX_ACTIVE_SKILL[toInt(SummonKind::Golem)]);
    releaseInput();
}

void BoardManager::summonPhoenix() {
    // With nothing to strike, the skill must still be switched off and the input released, so the
    // closing step runs directly.
    if (monsters_.empty()) return endPhoenix();
    lockInput();
    const TrillionNumber damage = SkillManager::getInstance().usePhoenix();
    float wait = 0;
    for (Monster* monster : monsters_) {
        if (monster->isInPlay()) {
            showPhoenixStrike(*scene_, *monster, damage, wait);
            // The action runs on the monster and may outlast the board, so the board is held
            // weakly and checked before the write.
            monster->runAction(sequence(delay(wait), call([board = Weak(this), monster, damage] {
                                            if (!monster->hit(damage) && board) board->monsterKilled_ = true;
                                        })));
        }
        // Grows for monsters out of play too: with three listed and the second out of play,
        // strikes start at 0 and 0.6 seconds and the end comes at 0.9.
        wait += PHOENIX_STRIKE_SECONDS;
    }
    runAction(sequence(delay(wait), call([this] { endPhoenix(); })));
}

void BoardManager::endPhoenix() {
    // What the phoenix kills is not counted. A dead boss stays listed, to play out its death, until the next move.
    deleteIf(monsters_, [](const Monster& monster) { return monster.isDead() && !monster.isBoss(); });
    // Walks a copy, so the loop holds even if bossKilled changes bosses_.
    for (Monster* boss : List<Monster>(bosses_)) {
        if (boss->isDead()) bossKilled(*boss);
    }
    SkillManager::getInstance().deactivePhoenix();
    releaseInput();
}

}  // namespace quorravel
