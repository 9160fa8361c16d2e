#pragma once

#include <deque>
#include <string>

#include "core/GameConstant.h"
#include "engine/scene/Node.h"

namespace quorravel {

class Sprite;

inline constexpr const char* SAVE_GAME_MAP_SETTING_KEY = "SAVE_GAME_MAP_SETTING_KEY";

/// The ground under the board: a column of background pieces, the blocks along the field, and the end line. It scrolls
/// by a cell each round, and near the stage's end leads over a join piece into the boss's ground.
class MapManager : public Node {
public:
    /// A background's tag.
    enum class Piece { Stage, Join, Boss };

    void setup();
    /// Goes back to the ground of the first round.
    void resetBoard();
    void moveDown(Size cell);
    void setEndLineType(EndLineType type);
    /// Whether the join piece has been laid.
    bool isMapJoined() const { return joined_; }

    /// Saves the ground as it will lie once a scroll under way is over. Returns whether the store gives back what was
    /// saved.
    bool saveMap() const;
    /// Keeps the present ground when the saved one is unusable, or out of the reach of the scrolling.
    void loadMap();

private:
    void addBackground(Piece piece, float y);
    void stackBackground(Piece piece);
    Piece nextPiece() const;
    void stackBlock();
    /// Dissolves a sprite over so many seconds.
    void setShader(Sprite& sprite, float seconds);
    void shaderWorking(Sprite& sprite, float step);
    bool isEndless() const { return gameMode_ == CurrentGameMode::Endless; }

    int stage_ = 0;
    CurrentGameMode gameMode_ = CurrentGameMode::None;
    bool joined_ = false;
    int blocksLaid_ = 0;
    /// Both from the bottom up.
    std::deque<Sprite*> backgrounds_;
    std::deque<Sprite*> blocks_;
    Sprite* endLine_ = nullptr;
    /// How far the lowest block has dissolved, from 0 to 1.
    float fadeTime_ = 0;
    /// Where the lowest background is to stand when the scroll is over. One round's scroll ends long before the next.
    float settledBottom_ = 0;
};

}  // namespace quorravel
