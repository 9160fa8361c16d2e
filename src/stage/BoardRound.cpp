/*
 * Takes the board through its turn between two throws. `nextRound` settles the partners,
 * `boardObjectRound` locks the input, and `boardObjectMove` clears away what is spent, moves the
 * rest down and lets new objects in; `resetWeapon` ends the turn by readying the party and
 * releasing the input. A reward or a boss's cut-in can hold the turn up, and `moveLater` then
 * resumes it. `ready_` stays false until the first `resetWeapon` is through, which sets the
 * opening turn apart from later ones.
 */
#include <algorithm>

#include "core/GameManager.h"
#include "progression/EndlessGameManager.h"
#include "progression/SkillManager.h"
#include "stage/BoardManager.h"
#include "stage/BoardRules.h"
#include "stage/GameScene.h"
#include "stage/InputManager.h"
#include "stage/MapManager.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/Hero.h"
#include "stage/objects/Monster.h"
#include "stage/objects/StageObject.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {
namespace {

constexpr int ROUNDS_PER_SAVE = 4;

bool inTutorial() {
    return TutorialManager::getInstance().isTutorialStarting();
}

bool isSpent(const BoardObject& object) {
    return object.isSpent();
}

/// The objects that were spent before the first one that is not, taken off the board.
template <class T>
std::vector<Ref<T>> takeLeadingSpent(std::vector<Ref<T>>& objects) {
    // A spent object behind one still in play stays: of spent, spent, live, spent only the first
    // two go. The returned references let the caller still read what was taken off.
    const auto end = std::ranges::find_if_not(objects, &T::isSpent);
    std::vector<Ref<T>> spent(objects.begin(), end);
    objects.erase(objects.begin(), end);
    for (T* object : spent) object->deleteContent();
    return spent;
}

}  // namespace

void BoardManager::nextRound() {
    if (stageCleared_) return;
    sortOutPartners();
    boardObjectRound();
}

void BoardManager::boardObjectRound() {
    setRoundState(GameStatus::BoardMoving);
    InputManager::getInstance().lock(InputLockingType::BoardMoving);
    if (stageCleared_) return;
    // The reward needs a kill since the last move, so a board that is merely empty moves straight
    // on.
    if (ready_ && monsterKilled_ && isAllMonsterDead() && !inTutorial()) {
        GameManager::getInstance().roundClearReward(moveLater());
    } else {
        boardObjectMove();
    }
}

// The board may be gone by the time a reward or cut-in closes; the weak handle then turns the call
// into nothing.
std::function<void()> BoardManager::moveLater() {
    return [board = Weak(this)] {
        if (board) board->boardObjectMove();
    };
}

bool BoardManager::isAllMonsterDead() const {
    return stageCleared_ || std::ranges::none_of(monsters_, &Monster::isInPlay);
}

void BoardManager::boardObjectMove() {
    // When the cut-in goes up this returns with nothing moved, and the callback enters here again;
    // `bossCutInShown_` then lets it pass.
    if (stageCleared_ || announceBoss()) return;
    monsterKilled_ = false;
    if (inTutorial()) {
        takeTutorialTurn();
        updateEndLine();
        return resetWeapon();
    }

    // These go before the move, so an item standing in LOWEST_ITEM_ROW slides down once more and
    // is deleted a turn later.
    const auto atTheBottom = [](const BoardObject& item) { return item.getCell().row < LOWEST_ITEM_ROW; };
    deleteIf(boxes_, atTheBottom);
    deleteIf(stageObjects_, atTheBottom);
    moveStageObjects();
    deleteIf(boxes_, isSpent);
    for (BoardBuff* box : boxes_) moveItem(*box);
    moveMonsters();
    updateEndLine();
    spawnBoardObject();
}

bool BoardManager::announceBoss() {
    if (bosses_.empty() || bossCutInShown_) return false;
    const Monster& boss = *bosses_.front();
    // Looks one move ahead: with TOP_ROW at 8, a boss whose highest row is 9 is announced now, one
    // at 10 not yet.
    const bool aboutToShow = boss.getHighestRow() - 1 <= TOP_ROW;
    if (!aboutToShow) return false;
    bossCutInShown_ = true;
    const int which = isEndless() ? boss.getMonsterData().monsterId : GameManager::getInstance().getStage();
    UIManager::getInstance().popBossCutIn(which, moveLater());
    return true;
}

void BoardManager::takeTutorialTurn() {
    // Nothing moves down here: the script lays out each scene, and waits to hear that it was cleared.
    auto& tutorial = TutorialManager::getInstance();
    deleteAll(stageObjects_);
    for (const BoardBuff* box : takeLeadingSpent(boxes_)) {
        if (box->getBuffType() == BuffType::Sword) tutorial.advanceIfWaiting(TutorialStep::SwordBoxCollected);
        if (box->getBuffType() == BuffType::Coins) tutorial.advanceIfWaiting(TutorialStep::CoinsCollected);
    }
    if (takeLeadingSpent(monsters_).empty()) return;
    for (const auto step :
         {TutorialStep::FirstMonsterKilled, TutorialStep::SecondMonsterKilled, TutorialStep::ThirdMonsterKilled}) {
        tutorial.advanceIfWaiting(step);
    }
}

void BoardManager::moveItem(BoardObject& item) {
    item.moveDown();
    item.setCollisionEnable(true);
    item.slideTo(placeOf(item), MOVE_SECONDS);
}

void BoardManager::moveStageObjects() {
    for (StageObject* object : stageObjects_) {
        // The effect of a nest that was hit must run before the spent objects are deleted, or a
        // spent nest would go without it.
        if (object->getObjectType() == StageObjectType::Nest && object->isHited())
            stageObjectEffectCheck(*object, true);
    }
    deleteIf(stageObjects_, isSpent);
    for (StageObject* object : stageObjects_) moveItem(*object);
}

void BoardManager::moveMonsters() {
    deleteIf(monsters_, isSpent);
    std::erase_if(bosses_, [](const Monster* boss) { return boss->isDead(); });
    // Of two bosses the survivor keeps the flags set; once none is left they are cleared, and
    // `isBossDue` may call for another.
    if (bosses_.empty()) forgetBoss();

    for (Monster* monster : monsters_) {
        monster->moveDown();
        monster->setCollisionEnable(true);
        // Comes after the general `setCollisionEnable(true)`, which it has to undo for a boss
        // still partly above the board.
        if (monster->isBoss()) presentBoss(*monster);
        // On the end line it stops halfway, so as not to stand on the hero.
        const Vec2 shortOf{0, monster->getCell().row == 0 ? CELL / 4 : 0};
        monster->slideTo(placeOf(*monster) + shortOf, MOVE_SECONDS);
    }
}

void BoardManager::presentBoss(Monster& boss) {
    const bool onBoard = boss.getHighestRow() <= TOP_ROW;
    boss.setVisible(onBoard);
    boss.setCollisionEnable(onBoard);
    if (onBoard) EndlessGameManager::getInstance().showBoss(true);
}

void BoardManager::forgetBoss() {
    bosses_.clear();
    bossSpawned_ = false;
    bossCutInShown_ = false;
}

void BoardManager::updateEndLine() {
    // Without monsters the lowest row stays 9, above the board, which gives the calm line.
    int lowest = BOARD_ROWS;
    for (const Monster* monster : monsters_) lowest = std::min(lowest, monster->getCell().row);
    map_->setEndLineType(endLineFor(lowest));
}

void BoardManager::resetWeapon() {
    const bool lost = checkGameOver();
    // In the middle of a battle a loss ends here, before the party is reset. On the opening turn
    // `ready_` is still false, so the method goes on and shows the game over further down.
    if (lost && ready_) return scene_->showGameOver();

    SkillManager::getInstance().useCarbuncle();
    setRoundState(GameStatus::WaitingForThrow);
    resetParty();
    if (ready_ && !inTutorial()) roundEndWalkAnimation(false);
    // A battle can be saved at its game over; it then comes back to it, with the party in place for a continue.
    if (lost) {
        gameOverSetting();
        scene_->showGameOver();
    }
    ready_ = true;

    InputManager::getInstance().releaseAll();
    auto& game = GameManager::getInstance();
    if (game.getRound() % ROUNDS_PER_SAVE == 0) game.saveGame();
}

void BoardManager::roundEndWalkAnimation(bool win) {
    hero_->winAnimationWalk(win, 0);
    for (Hero* partner : partners_) partner->winAnimationWalk(win, 0);
    if (!win) map_->moveDown(CELL_SIZE);
}

}  // namespace quorravel
