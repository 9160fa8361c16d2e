/*
 * Lets new objects onto the top row after the board has moved, and builds monsters, boxes and
 * obstacles both for that and for a loaded battle. `spawnBoardObject` passes a budget, counted in
 * cells, from bosses to obstacles, monsters and random draws; the steps return what they leave
 * over, and `resetWeapon` then ends the turn. `placeMonster`, `placeBox` and `placeStageObject`
 * create an object, set it in its cell and add it to the board's list; `slideIn` lets it glide in
 * from above.
 */
#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/ZOrder.h"
#include "engine/base/Random.h"
#include "progression/EndlessGameManager.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "services/AudioManager.h"
#include "stage/BoardManager.h"
#include "stage/BoardObjectManager.h"
#include "stage/BoardRules.h"
#include "stage/GameScene.h"
#include "stage/MapManager.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/Monster.h"
#include "stage/objects/StageObject.h"
#include "tutorial/TutorialManager.h"

namespace quorravel {
namespace {

/// The boss arrives above the board with this many rounds to go.
constexpr int BOSS_ROUND = 2;
constexpr int RANDOM_DRAWS = 7;
/// In this stage obstacles come only every other round; from the other on, several may come in one.
constexpr int SPARSE_OBSTACLE_STAGE = 2;
constexpr int DENSE_OBSTACLE_STAGE = 4;
/// Endless mode borrows its obstacles from this many of the first stages, and gives up after so many draws of scenery.
constexpr int ENDLESS_OBSTACLE_STAGES = 5;
constexpr int ENDLESS_OBSTACLE_DRAWS = 100;

constexpr BoardCell TUTORIAL_MONSTER_CELL{TOP_ROW, 3};
constexpr BoardCell TUTORIAL_SWORD_CELL{TOP_ROW, 1};
constexpr BoardCell TUTORIAL_ITEM_BOX_CELL{TOP_ROW, 6};

int stage() {
    return GameManager::getInstance().getStage();
}

bool inTutorial() {
    return TutorialManager::getInstance().isTutorialStarting();
}

BoxWeights currentBoxWeights() {
    const auto& items = ItemManager::getInstance();
    // The product is cut to a whole number before the extra is added: 125.5 plus 5 gives 125 + 5 =
    // 130.
    const auto boosted = [](int weight, float factor, float extra) {
        return static_cast<int>(std::trunc(static_cast<float>(weight) * factor) + extra);
    };
    BoxWeights weights;
    weights.itemBox = boosted(weights.itemBox, items.getTradeBoxBuff(), items.getTradeBoxAddBuff());
    weights.coffin = boosted(weights.coffin, SkillManager::getInstance().getCoffinEffect(), items.getCoffinAddBuff());
    weights.mp = boosted(weights.mp, 1, items.getMPAddBuff());
    return balanced(weights);
}

/// Everything but its place.
std::optional<StageObjectData> drawObstacle(bool endless) {
    const auto& tables = BoardObjectManager::getInstance();
    // A stage gets a single draw, scenery included; endless mode draws again when the stage it hit
    // on has no obstacle or offers scenery.
    for (int draws = endless ? ENDLESS_OBSTACLE_DRAWS : 1; draws > 0; --draws) {
        const int from = endless ? randomBelow(ENDLESS_OBSTACLE_STAGES) : stage();
        const auto type = tables.getStageObjectType(from);
        if (!type || (endless && type == StageObjectType::Scenery)) continue;
        return StageObjectData{
            from, tables.getStageObjectCount(from, *type), {}, *type, tables.getBoomType(from, *type)};
    }
    return std::nullopt;
}

}  // namespace

void BoardManager::spawnBoardObject() {
    AudioManager::getInstance().playSfx(SOUND_SFX_MONSTER_BIRTH);
    // An empty top row of 7 cells in stage 0 gives 7 - 2 = 5. Bosses are served first, as their
    // columns are fixed while the later draws take what is free.
    int budget = static_cast<int>(getFreeCells(TOP_ROW).size()) - spawnReserve(stage());
    if (budget > 0 && isBossDue()) budget = spawnBosses(budget);
    const bool obstaclesRest = stage() == SPARSE_OBSTACLE_STAGE && GameManager::getInstance().getRound() % 2 == 0;
    if (!obstaclesRest) budget = spawnStageObject(budget);
    // One attempt in stages 0 and 1, two in stages 2 and 3, and four in stage 7, as far as the
    // budget goes.
    for (int i = stage() / 2 + 1; i > 0; --i) budget = spawnMonster(budget);
    if (budget > 0) spawnAtRandom(budget);
    resetWeapon();
}

void BoardManager::spawnAtRandom(int budget) {
    for (int i = 0; i < RANDOM_DRAWS; ++i) {
        // `kind` runs from 0 to 100: above 50 a monster, 26 to 50 a box, the rest an obstacle,
        // which below stage 4 comes to nothing. The second roll drops 21 draws in 100 whatever the
        // kind.
        const int kind = randomBelow(101);
        if (randomBelow(100) < 21) continue;
        if (kind > 50) {
            budget = spawnMonster(budget);
        } else if (kind > 25) {
            budget = spawnBuff(budget);
        } else if (stage() >= DENSE_OBSTACLE_STAGE) {
            budget = spawnStageObject(budget);
        }
    }
}

bool BoardManager::isBossDue() const {
    // Keeps the boss to one arrival until `forgetBoss` clears the flag, though the round condition
    // may hold for several turns.
    if (bossSpawned_) return false;
    return isEndless() ? EndlessGameManager::getInstance().isBossShouldSpawn()
                       : GameManager::getInstance().getRound() <= BOSS_ROUND;
}

int BoardManager::spawnBosses(int budget) {
    constexpr auto BIG = BoardObjectSizeType::Big;
    const int id = stage();
    // Two bosses share the last stage from columns 0 and 4; elsewhere one starts from column 2.
    // They are anchored in the top row with their other rows above it, so `presentBoss` keeps them
    // hidden at first.
    const std::vector<int> columns = id == LAST_STAGE ? std::vector{0, 4} : std::vector{2};
    for (int i = 0; i < std::ssize(columns); ++i) {
        placeMonster({positionAt({TOP_ROW, columns[i]}, BIG), id, BOSS_COLOR,
                      BoardObjectManager::getMonsterVersion(id, BIG, i)});
        budget -= toInt(BIG);
    }
    return budget;
}

int BoardManager::spawnMonster(int budget) {
    // An overdrawn budget comes back as 0, after which `spawnBuff` too stops placing boxes.
    if (budget < 1) return 0;
    if (inTutorial()) {
        slideIn(*placeMonster({.position = positionAt(TUTORIAL_MONSTER_CELL), .monsterId = 0, .color = 1}));
        return budget - 1;
    }
    if (isMidBossDue(stage(), GameManager::getInstance().getRound(), randomBelow(100))) return spawnMidBoss(budget);
    return spawnMonsterOn(getFreeCells(TOP_ROW), BoardObjectSizeType::Small, budget);
}

int BoardManager::spawnMidBoss(int budget) {
    if (budget < 1) return 0;
    const auto free = getFreeCells(TOP_ROW);
    // The left cells of neighbouring free pairs, as a middle-sized monster needs two columns: free
    // columns 0, 1, 3, 4 and 5 give 0, 3 and 4. The comparison relies on the cells coming in order
    // of column.
    std::vector<BoardCell> pairs;
    for (std::size_t i = 1; i < free.size(); ++i) {
        if (free[i].column == free[i - 1].column + 1) pairs.push_back(free[i - 1]);
    }
    return spawnMonsterOn(pairs, BoardObjectSizeType::Middle, budget);
}

int BoardManager::spawnMonsterOn(const std::vector<BoardCell>& choices, BoardObjectSizeType size, int budget) {
    const auto cell = randomEntry(choices);
    Monster* monster = cell ? placeRandomMonster(*cell, size) : nullptr;
    // Without a fitting cell, or a monster of this size in the tables, nothing is charged.
    if (!monster) return budget;
    slideIn(*monster);
    return budget - toInt(size);
}

int BoardManager::spawnBuff(int budget, BuffType type) {
    // A budget that a middle-sized monster has overdrawn still buys a box.
    if (budget == 0) return 0;
    auto cell = randomEntry(getFreeCells(TOP_ROW));
    if (!cell) return 0;
    if (type == BuffType::None) type = spawnedBoxType(currentBoxWeights(), randomBelow(1000));
    if (inTutorial() && type == BuffType::Sword) cell = TUTORIAL_SWORD_CELL;
    if (inTutorial() && type == BuffType::ItemBox) cell = TUTORIAL_ITEM_BOX_CELL;
    slideIn(*placeBox({positionAt(*cell), type}));
    return budget - 1;
}

int BoardManager::spawnStageObject(int budget) {
    if (budget < 1) return 0;
    // In a stage, obstacles stop once the map is joined, and the budget stays for the other
    // spawns.
    if (!isEndless() && map_->isMapJoined()) return budget;
    auto obstacle = drawObstacle(isEndless());
    if (!obstacle) return budget;

    auto choices = getFreeCells(TOP_ROW);
    if (obstacle->objectType == StageObjectType::Block) {
        // Blocks never break, so they keep clear of the obstacles below rather than wall a way off.
        for (const StageObject* other : stageObjects_) {
            // The obstacles moved down before this, so the row below the top holds the latest
            // arrivals: one in column 3 rules out columns 2, 3 and 4.
            if (other->getCell().row != TOP_ROW - 1) continue;
            std::erase_if(choices,
                          [&](BoardCell cell) { return std::abs(cell.column - other->getCell().column) <= 1; });
        }
    }
    const auto cell = randomEntry(choices);
    if (!cell) return budget;
    obstacle->position = positionAt(*cell);
    slideIn(*placeStageObject(*obstacle));
    return budget - 1;
}

Monster* BoardManager::placeRandomMonster(BoardCell cell, BoardObjectSizeType size) {
    const auto& tables = BoardObjectManager::getInstance();
    const auto id = tables.getMonsterRandomId(stage(), size);
    return id ? placeMonster({positionAt(cell, size), *id, tables.getMonsterRandomColor(stage())}) : nullptr;
}

Monster* BoardManager::placeMonster(const MonsterData& data) {
    auto* monster = scene_->addAt<Monster>(ZOrder::Monster, ColisionType::Monster, data);
    place(*monster);
    monsters_.emplace_back(monster);
    if (monster->isBoss()) enlistBoss(*monster);
    return monster;
}

void BoardManager::enlistBoss(Monster& boss) {
    bosses_.emplace_back(&boss);
    bossSpawned_ = true;
    auto& endless = EndlessGameManager::getInstance();
    endless.bossIsSpawned();
    // Has to precede `presentBoss`, which may turn the display on.
    endless.showBoss(false);
    presentBoss(boss);
    // A boss restored wholly on the board is visible already and counts as announced, so its
    // cut-in is not shown again; one still above the board gets it later.
    bossCutInShown_ = boss.isVisible();
}

BoardBuff* BoardManager::placeBox(const BuffData& data) {
    const ZOrder zOrder = data.buffType == BuffType::Partner ? ZOrder::Coffin : ZOrder::ItemBox;
    auto* box = scene_->addAt<BoardBuff>(zOrder, ColisionType::ItemBox, data);
    place(*box);
    return boxes_.emplace_back(box);
}

StageObject* BoardManager::placeStageObject(const StageObjectData& data) {
    auto* object = scene_->addAt<StageObject>(ZOrder::StageObject, ColisionType::StageObject, data);
    place(*object);
    return stageObjects_.emplace_back(object);
}

void BoardManager::place(BoardObject& object) {
    object.setPosition(placeOf(object));
    object.setPhysicsBody();
}

void BoardManager::slideIn(BoardObject& object) {
    // The object's cell is already the final one; just its picture starts 90 points higher and
    // slides down. A hidden boss slides without colliding, so weapons do not meet it before it
    // appears.
    object.setPosition(placeOf(object) + Vec2{0, CELL});
    object.slideTo(placeOf(object), MOVE_SECONDS);
    object.setCollisionEnable(object.isVisible());
}

}  // namespace quorravel
