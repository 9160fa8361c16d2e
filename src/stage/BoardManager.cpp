/*
 * Sets up a stage's board and works out where its cells are. setup registers with the weapon and
 * skill managers, lays out map, edges and walls, brings in the hero and then starts the tutorial
 * or loads the board. The steps build on each other: the walls need the edges and heroStart_, and
 * every position from getBlockPosition counts from left_. Walls are nodes of the scene, told apart
 * by the kind given to addBound.
 */
#include "stage/BoardManager.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ZOrder.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "services/CommonFunction.h"
#include "stage/BoardPhysics.h"
#include "stage/GameScene.h"
#include "stage/MapManager.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/Hero.h"
#include "stage/objects/Monster.h"
#include "stage/objects/StageObject.h"
#include "tutorial/TutorialManager.h"

namespace quorravel {
namespace {

constexpr float WALL_BORDER = 10;

/// A wall whose outside, border included, is this rectangle round the origin.
Ref<PhysicsBody> createWall(Rect outside) {
    // A wall 70 wide becomes an edge box 50 wide, and the border of 10 on each side brings it back
    // to 70.
    return PhysicsBody::createEdgeBox(outside.size - Size{WALL_BORDER, WALL_BORDER} * 2, BOUNCY, WALL_BORDER,
                                      outside.center());
}

}  // namespace

void BoardManager::setup(GameScene* scene) {
    auto& game = GameManager::getInstance();
    scene_ = scene;
    gameMode_ = game.getCurrentGameMode();
    setContentSize({Game::SCREEN_SIZE.width, Game::SCREEN_SAFE_TOP - Game::SCREEN_SAFE_BOTTOM});

    // The saved swords wait in their queue until the first round is laid out.
    setRoundState(GameStatus::BoardMoving);
    WeaponManager::getInstance().setUI(this);
    SkillManager::getInstance().setUI(this);
    WeaponManager::getInstance().loadData();

    createMap();
    auto* fieldLine = add<Sprite>("Map/field_line.png");
    fieldLine->setPosition(Game::SCREEN_CENTER);
    // On a tablet the field image sets the side margin: a centre of 540 and an image 900 wide give
    // 540 - 450 + 10 = 100.
    if (CommonFunction::getInstance().isTablet()) game.setPedding(Game::SCREEN_CENTER.x - fieldLine->width() / 2 + 10);
    left_ = game.getPedding();
    right_ = Game::SCREEN_SIZE.width - left_;
    heroStart_ = {Game::SCREEN_CENTER.x, 2 * Game::SCREEN_SAFE_BOTTOM + 210};
    addBounds();

    hero_ = scene->addAt<Hero>(ZOrder::Hero, Hero::PLAYER_ID, scene);
    hero_->setPosition({heroStart_.x, 0});
    hero_->walkTo(heroStart_, 1);

    if (TutorialManager::getInstance().isTutorialStarting()) {
        // Longer than the walk above, so that the hero has arrived when the step begins.
        hero_->runAction(sequence(
            delay(1.2f), call([] { TutorialManager::getInstance().nextTutorialStep(TutorialStep::HeroArrived); })));
        resetWeapon();
    } else {
        loadBoard();
    }
}

void BoardManager::createMap() {
    // There is no map yet on the first call; resetBoard calls again and has the old one replaced.
    if (map_) map_->removeFromParent();
    map_ = scene_->addAt<MapManager>(ZOrder::Map);
}

void BoardManager::addBounds() {
    const float width = Game::SCREEN_SIZE.width;
    const float height = Game::SCREEN_SIZE.height;
    // The box hangs below its holder, so its upper face lies 100 below the hero's start. Its own
    // kind sets it apart from the walls.
    addBound({heroStart_.x, heroStart_.y - 100}, PhysicsBody::createBox({width, 300}, BOUNCY, {0, -150}),
             ColisionType::BottomBound);
    // The wall ends exactly at left_, which is also the left side of column 0.
    addBound({left_, 0}, createWall({{-70, 0}, {70, height}}), ColisionType::Wall);
    addBound({right_, 0}, createWall({{0, 0}, {70, height}}), ColisionType::Wall);
    addBound({0, Game::SCREEN_SAFE_BOTTOM + 5}, createWall({{0, -220}, {width, 220}}), ColisionType::Wall);
}

void BoardManager::setBouns(float height) {
    ceiling_ = height;
    const auto body = createWall({{-WALL_BORDER, 0}, {Game::SCREEN_SIZE.width + 2 * WALL_BORDER, 220}});
    addBound({0, height}, body, ColisionType::Wall);
    // It sends weapons back without a report, and so without wearing them.
    body->setContactTestBitmask(CollisionCategory::NONE);
}

void BoardManager::addBound(Vec2 position, PhysicsBody* body, ColisionType kind) {
    makeTarget(*body, kind, CollisionCategory::BOUND);
    auto* holder = scene_->addAt<Node>(ZOrder::Wall);
    holder->setPosition(position);
    holder->setPhysicsBody(body);
}

// Were CELL 100, rows 0, 1, 2 and 3 would lie at -50, 0, 100 and 200 from rowOne.
Vec2 BoardManager::getBlockPosition(int row, int column) const {
    const float rowOne = 2 * Game::SCREEN_SAFE_BOTTOM + 270;
    // The end line's row lies only half a cell below the next.
    return {left_ + CELL * static_cast<float>(column), row == 0 ? rowOne - CELL / 2 : rowOne + CELL * (row - 1.f)};
}

Vec2 BoardManager::placeOf(const BoardObject& object) const {
    return getBlockPosition(object.getCell().row, object.getCell().column);
}

std::vector<BoardCell> BoardManager::getFreeCells(int firstRow) const {
    std::vector<BoardCell> free;
    for (int row = firstRow; row < BOARD_ROWS; ++row) {
        for (int column = 0; column < BOARD_COLUMNS; ++column) free.push_back({row, column});
    }
    // Only covers is asked, not isSpent, so a spent object that is still listed can keep its cells
    // occupied.
    const auto takeOut = [&](const auto& objects) {
        for (const auto& object : objects) std::erase_if(free, [&](BoardCell cell) { return object->covers(cell); });
    };
    takeOut(monsters_);
    takeOut(boxes_);
    takeOut(stageObjects_);
    return free;
}

void BoardManager::setRoundState(GameStatus state) {
    GameManager::getInstance().setStatus(state);
}

}  // namespace quorravel
