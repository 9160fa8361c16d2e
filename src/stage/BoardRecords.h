#pragma once

#include <string>

#include "core/GameConstant.h"

// The plain records from which the board's objects are made, and as which they are saved.

namespace quorravel {

inline constexpr int BOARD_ROWS = 9;
inline constexpr int BOARD_COLUMNS = 7;
/// New objects enter here. The rows above it are the waiting space off the screen.
inline constexpr int TOP_ROW = BOARD_ROWS - 1;
inline constexpr float CELL = 90;
inline constexpr Size CELL_SIZE{CELL, CELL};

/// Row 0 is the end line, at the bottom; column 0 is on the left.
struct BoardCell {
    int row = 0;
    int column = 0;

    auto operator<=>(const BoardCell&) const = default;
};

constexpr bool isOnBoard(BoardCell cell) {
    return cell.row >= 0 && cell.row < BOARD_ROWS && cell.column >= 0 && cell.column < BOARD_COLUMNS;
}

/// The square of cells that an object of this size covers from its lower left cell.
inline BoardObjectPositionData positionAt(BoardCell anchor, BoardObjectSizeType size = BoardObjectSizeType::Small) {
    BoardObjectPositionData position{size};
    for (int i = 0; i < toInt(size); ++i) {
        position.rows.push_back(anchor.row + i);
        position.columns.push_back(anchor.column + i);
    }
    return position;
}

inline constexpr int FIRST_MIDDLE_MONSTER_ID = 50;
inline constexpr int BOSS_COLOR = 5;
/// The stage, and the monster id, of the two bosses that come together.
inline constexpr int LAST_STAGE = STAGE_COUNT - 1;

struct MonsterData {
    BoardObjectPositionData position;
    int monsterId = 0;
    int color = 1;
    /// "_00" or "_01" for the two bosses of the last stage.
    std::string version;
};

struct BuffData {
    BoardObjectPositionData position;
    BuffType buffType = BuffType::None;
    Size size = CELL_SIZE;
};

/// The shape of a bomb's blast.
enum class BoomType { None = -1, Horizontal, Vertical, Round };

struct StageObjectData {
    /// The stage whose pictures and outlines the object uses.
    int stage = 0;
    int variantCount = 0;
    BoardObjectPositionData position;
    StageObjectType objectType = StageObjectType::Scenery;
    BoomType boomType = BoomType::None;
};

}  // namespace quorravel
