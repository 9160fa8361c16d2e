/*
 * Builds a scrolling ground from two columns of sprites, backgrounds and blocks, each stacked
 * upwards from the piece at its front. setup has to run first, as it fixes the stage and mode that
 * choose the pictures and lays the first pieces. Each moveDown then drops pieces that are done
 * with, stacks new ones on top and scrolls both columns together. saveMap and loadMap carry only
 * the backgrounds and the join flag; settledBottom_ lets a save made during a scroll record where
 * the pieces will come to rest.
 */
#include "stage/MapManager.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/scene/Sprite.h"
#include "save/DataManager.h"
#include "save/SaveText.h"
#include "stage/BoardRecords.h"

namespace quorravel {
namespace {

constexpr std::size_t BACKGROUND_COUNT = 7;
constexpr std::size_t BLOCK_COUNT = 8;
constexpr const char* SHADER_UPDATE = "SHADER_UPDATE";
constexpr int BLOCK_Z = 10;
constexpr int END_LINE_Z = 2000;
constexpr float SCROLL_SECONDS = 0.2f;
/// With fewer rounds to go than this, the boss's ground draws near.
constexpr int JOIN_ROUND = 25;

float fieldBottom() {
    return 2 * Game::SCREEN_SAFE_BOTTOM + 270;
}

// The column must not be empty. The sprite leaves both the scene and the deque, so no pointer to
// it stays behind.
void removeLowest(std::deque<Sprite*>& column) {
    column.front()->removeFromParent();
    column.pop_front();
}

void removeAll(std::deque<Sprite*>& column) {
    while (!column.empty()) removeLowest(column);
}

// A top piece at -100 with a height of 300 puts the next one at 200, which leaves no gap.
float topOf(const std::deque<Sprite*>& column, float whenEmpty) {
    return column.empty() ? whenEmpty : column.back()->getPositionY() + column.back()->height();
}

/// Whether the scrolling could have put the pieces there, pieces all being of one height. The column starts at 0 and
/// goes down a cell a round, and the lowest piece leaves at the first move after the one above it has gone below 0: so
/// the lowest piece is never higher than 0, nor lower than a piece and a cell below it. A point more either way allows
/// for the whole points in which the positions are saved.
bool isReachable(const std::vector<std::vector<int>>& slots, float pieceHeight) {
    // With pieces 1000 high and a cell of 100, the lowest may stand between 0 and -1100 and the
    // second between 1000 and -100, give or take the rounding.
    constexpr float ROUNDING = 1;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const float highest = static_cast<float>(i) * pieceHeight;
        const float lowest = highest - pieceHeight - CELL;
        const auto y = static_cast<float>(slots[i][1]);
        if (y > highest + ROUNDING || y < lowest - ROUNDING) return false;
    }
    return true;
}

}  // namespace

void MapManager::setup() {
    const auto& game = GameManager::getInstance();
    stage_ = game.getStage();
    gameMode_ = game.getCurrentGameMode();
    endLine_ = addAt<Sprite>(END_LINE_Z);
    endLine_->setPosition({Game::SCREEN_CENTER.x, fieldBottom()});
    setEndLineType(EndLineType::Calm);
    // Comes after stage_ and gameMode_ are set, since the pictures laid here depend on both.
    resetBoard();
}

void MapManager::resetBoard() {
    removeAll(backgrounds_);
    removeAll(blocks_);
    // Has to be cleared before any stacking, because nextPiece reads it. In endless mode the seven
    // pieces then come out as one Stage, one Join and five Boss; otherwise all seven are Stage.
    joined_ = false;
    stackBackground(Piece::Stage);
    while (backgrounds_.size() < BACKGROUND_COUNT) stackBackground(isEndless() ? nextPiece() : Piece::Stage);
    while (blocks_.size() < BLOCK_COUNT) stackBlock();
    settledBottom_ = backgrounds_.front()->getPositionY();
}

void MapManager::moveDown(Size cell) {
    // Once the second piece's bottom is below 0, so is the top of the first, which can go unseen.
    // One piece is added for the one removed, which keeps the count that loadMap insists on.
    if (backgrounds_[1]->getPositionY() < 0) {
        removeLowest(backgrounds_);
        stackBackground(isEndless() ? Piece::Boss : nextPiece());
    }
    // The block that dissolved in the move before this one.
    if (blocks_.size() > BLOCK_COUNT) removeLowest(blocks_);
    // Makes a ninth block beside the front one, which dissolves during this move and is removed at
    // the start of the next.
    stackBlock();

    // Worked out after the removal, so that the front piece is the one that will lie lowest, and
    // before the scroll starts to change its position. The new pieces are already stacked and so
    // move along with the rest.
    settledBottom_ = backgrounds_.front()->getPositionY() - cell.height;
    const Action scroll = moveBy(SCROLL_SECONDS, {0, -cell.height});
    for (Sprite* background : backgrounds_) background->runAction(scroll);
    for (Sprite* block : blocks_) block->runAction(scroll);
    setShader(*blocks_.front(), SCROLL_SECONDS);
}

void MapManager::setEndLineType(EndLineType type) {
    endLine_->setSpriteFrame(format("Map/dead_line_%02d.png", type));
}

MapManager::Piece MapManager::nextPiece() const {
    // The round number counts down here: at 25 the ground is still Stage, at 24 the first new
    // piece is Join, and those after it are Boss.
    if (!isEndless() && GameManager::getInstance().getRound() >= JOIN_ROUND) return Piece::Stage;
    return joined_ ? Piece::Boss : Piece::Join;
}

void MapManager::stackBackground(Piece piece) {
    addBackground(piece, topOf(backgrounds_, 0));
}

void MapManager::addBackground(Piece piece, float y) {
    const std::string ground = isEndless() ? "endless" : format("%02d", stage_);
    const std::string picture = piece == Piece::Boss
                                    ? format("Map/bg_boss_stage%s.png", isEndless() ? "_endless" : "")
                                    : format("Map/bg_stage_%s%s.png", ground, piece == Piece::Join ? "_join" : "");
    auto* background = add<Sprite>(picture);
    background->setTag(piece);
    background->placeAt(Anchor::Bottom, {Game::SCREEN_CENTER.x, y});
    backgrounds_.push_back(background);
    if (piece == Piece::Join) joined_ = true;
}

void MapManager::stackBlock() {
    // The two pictures take turns: 0, 1, 0, 1. resetBoard does not restart the count.
    auto* block = addAt<Sprite>(BLOCK_Z, format("Blocks/stage_block_%02d.png", blocksLaid_++ % 2));
    block->placeAt(Anchor::Bottom, {Game::SCREEN_CENTER.x, topOf(blocks_, fieldBottom())});
    blocks_.push_back(block);
}

// Only one sprite can dissolve at a time, since fadeTime_ is shared. The time must round to at
// least one frame, as the step is divided by the number of frames; 12 frames give steps of 1/12.
void MapManager::setShader(Sprite& sprite, float seconds) {
    sprite.setShader("shaders/transp.fsh");
    sprite.setUniform("textureSize", Vec2{sprite.width(), sprite.height()});
    fadeTime_ = 0;
    // A step of 0 gives the shader its starting time before the first scheduled frame.
    shaderWorking(sprite, 0);
    const int frames = static_cast<int>(std::lround(seconds / FRAME_SECONDS));
    const float step = 1.0f / static_cast<float>(frames);
    sprite.schedule(
        SHADER_UPDATE, EVERY_FRAME, [this, &sprite, step] { shaderWorking(sprite, step); }, frames);
}

void MapManager::shaderWorking(Sprite& sprite, float step) {
    fadeTime_ += step;
    sprite.setUniform("time", fadeTime_);
}

bool MapManager::saveMap() const {
    // With the front piece at -40 on its way to -100, 60 is left to scroll, so a piece now at 960
    // is saved as 900. At rest the difference is 0.
    const float stillToScroll = backgrounds_.front()->getPositionY() - settledBottom_;
    std::vector<std::string> slots;
    for (const Sprite* background : backgrounds_) {
        const long y = std::lround(background->getPositionY() - stillToScroll);
        slots.push_back(format("%d/%d", background->getTag(), y));
    }
    // The text is a tag and a height for each piece, from the bottom up, then the flag, as in
    // "0/-100,0/900|0" for two pieces.
    const std::string text = format("%s|%d", joinTexts(slots, ","), joined_);
    const std::string key = modeKey(gameMode_, SAVE_GAME_MAP_SETTING_KEY);
    auto& store = DataManager::getInstance();
    store.saveData(key, text);
    return store.loadData(key, "") == text;
}

void MapManager::loadMap() {
    const auto parts =
        splitText(DataManager::getInstance().loadData(modeKey(gameMode_, SAVE_GAME_MAP_SETTING_KEY), ""), "|");
    if (parts.empty()) return;
    std::vector<std::vector<int>> slots;
    for (const std::string& slot : splitText(parts.front(), ",")) slots.push_back(splitInts(slot, "/"));
    const auto isWhole = [](const std::vector<int>& slot) { return slot.size() == 2; };
    if (slots.size() != BACKGROUND_COUNT || !std::ranges::all_of(slots, isWhole)) return;
    // The last check before anything changes, so a refused save leaves the present column whole.
    // It measures a piece already laid, which is why setup has to come before loading.
    if (!isReachable(slots, backgrounds_.front()->height())) return;

    // The flag is saved by itself because the Join piece may have scrolled away already, leaving
    // no tag to tell of it.
    joined_ = leadingInt(parts.back()).value_or(0) != 0;
    removeAll(backgrounds_);
    for (const std::vector<int>& slot : slots) {
        // An unknown tag does not spoil the save: the piece keeps its place and gets the Stage
        // picture.
        const bool known = slot[0] >= 0 && slot[0] <= toInt(Piece::Boss);
        addBackground(known ? static_cast<Piece>(slot[0]) : Piece::Stage, static_cast<float>(slot[1]));
    }
    settledBottom_ = backgrounds_.front()->getPositionY();
}

}  // namespace quorravel
