/*
 * Ends a battle or takes it up again: game over, continuing, a full reset and a cleared stage. The
 * game is lost once a monster stands in row 0; continueBoard then pushes monsters, boxes and
 * obstacles back up and frees the input, while resetBoard starts over with an emptied board. Reset
 * and clearing share clearAllButMonsters, which hands the unlisted partners to its caller to
 * remove or walk off.
 */
#include <algorithm>

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/action/Actions.h"
#include "progression/EndlessGameManager.h"
#include "progression/WeaponManager.h"
#include "services/AudioManager.h"
#include "stage/BoardManager.h"
#include "stage/BoardRules.h"
#include "stage/InputManager.h"
#include "stage/MapManager.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/BoardWeapon.h"
#include "stage/objects/Hero.h"
#include "stage/objects/Monster.h"
#include "stage/objects/StageObject.h"

namespace quorravel {
namespace {

constexpr float PUSH_BACK_SECONDS = 0.4f;
constexpr float CONTINUE_SECONDS = 0.7f;

bool isAboveTheBoard(const BoardObject& object) {
    return object.getCell().row > TOP_ROW;
}

}  // namespace

bool BoardManager::checkGameOver() {
    // With no monsters listed none_of is true, and the game goes on.
    if (std::ranges::none_of(monsters_, [](const Monster* monster) { return monster->getCell().row == 0; }))
        return false;
    gameOver_ = true;
    InputManager::getInstance().lock(InputLockingType::GameOver);
    gameOverSetting();
    return true;
}

void BoardManager::gameOverSetting() {
    hero_->dead();
    hero_->setPosition(heroStart_);
    for (Hero* partner : partners_) partner->dead();
    for (BoardWeapon* weapon : allWeapons()) weapon->rest();
}

void BoardManager::continueBoard() {
    const auto pushBack = [this](auto& objects) {
        for (BoardObject* object : objects) {
            // moveBack has to come first, because placeOf reads the cell that it changes.
            object->moveBack();
            object->slideTo(placeOf(*object), PUSH_BACK_SECONDS);
        }
        deleteIf(objects, isAboveTheBoard);
    };
    pushBack(monsters_);
    pushBack(boxes_);
    pushBack(stageObjects_);
    // Bosses are listed in monsters_ too, so their cells have already changed by now.
    pushBackBosses();
    updateEndLine();

    for (Hero* partner : partners_) partner->idle();
    stopLaunching();
    heroGetWeapon(Game::SCREEN_CENTER.x);
    // The push takes 0.4 seconds and the lock lifts after 0.7, so the pushed objects stand still
    // before the player can throw.
    runAction(sequence(delay(CONTINUE_SECONDS), call([this] {
                           InputManager::getInstance().release(InputLockingType::GameOver);
                           gameOver_ = false;
                       })));
    spawnBoardObject();
}

void BoardManager::pushBackBosses() {
    if (bosses_.empty()) return;
    // The first boss answers for all. The reference in bosses_ keeps it readable even if deleteIf
    // has just taken it off monsters_.
    if (!isAboveTheBoard(*bosses_.front())) {
        for (Monster* boss : bosses_) presentBoss(*boss);
        return;
    }
    forgetBoss();
    if (!isEndless()) return;
    EndlessGameManager::getInstance().showBoss(false);
    auto& sounds = AudioManager::getInstance();
    sounds.stopBgm();
    sounds.playBgm(endlessMusic(GameManager::getInstance().getRound() + ENDLESS_BOSS_INTERVAL));
}

BoardManager::List<Hero> BoardManager::clearAllButMonsters() {
    stopLaunching();
    deleteAll(boxes_);
    deleteAll(stageObjects_);
    for (BoardWeapon* sword : weapons_) sword->stageClear();
    deleteAll(weapons_);
    List<Hero> partners = takePartners();
    for (const Hero* partner : partners) partner->getPartnerWeapon()->deleteContent();
    return partners;
}

void BoardManager::resetBoard() {
    createMap();
    for (Hero* partner : clearAllButMonsters()) partner->removeFromParent();
    deleteAll(monsters_);
    forgetBoss();
    gameOver_ = false;
    monsterKilled_ = false;
    heroGetWeapon(Game::SCREEN_CENTER.x);
    spawnBoardObject();
}

void BoardManager::stageClear(float bossSeconds) {
    stageCleared_ = true;
    auto& stock = WeaponManager::getInstance();
    // Must run before clearAllButMonsters, which empties the lists of swords and partners passed
    // here.
    stock.updatePartner(partners_, newPartners_);
    stock.updateWeapon(weapons_);
    stock.stageClear();

    hero_->winAnimationWalk(true, bossSeconds);
    for (Hero* partner : clearAllButMonsters()) partner->winAnimationWalk(true, bossSeconds);
    for (Monster* monster : monsters_) monster->stageClear();
    // The other monsters only leave the list here, while bosses stay on it.
    std::erase_if(monsters_, [](const Monster* monster) { return !monster->isBoss(); });
}

}  // namespace quorravel
