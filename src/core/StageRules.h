#pragma once

#include <array>
#include <cstdint>

#include "core/GameConstant.h"
#include "number/TrillionNumber.h"

// The numbers that shape a run, and the rules that need no state.

namespace quorravel {

inline constexpr std::array<int, STAGE_COUNT> STAGE_ROUNDS{50, 80, 110, 150, 200, 250, 100, 200};
inline constexpr int TUTORIAL_ROUNDS = 5;
inline constexpr std::array<int, STAGE_COUNT> FIRST_CLEAR_DIAMONDS{2, 3, 3, 4, 5, 6, 7, 8};
/// The last two stages are the two halves of the seventh: "7-1" and "7-2".
inline constexpr int FIRST_CASTLE_STAGE = 6;
/// Clearing this stage opens endless mode.
inline constexpr int ENDLESS_UNLOCK_STAGE = 2;
inline constexpr int ENDLESS_BOSS_INTERVAL = 30;

inline constexpr int CONTINUES_PER_RUN = 4;
/// A continue takes the board this many rounds back.
inline constexpr int CONTINUE_ROUNDS = 2;

constexpr bool isStage(int stage) {
    return stage >= 0 && stage < STAGE_COUNT;
}

/// A new monster's hit points, with `roundsLeft` to go in a stage.
TrillionNumber stageMonsterHP(int stage, std::int64_t roundsLeft, BoardObjectSizeType size);
TrillionNumber endlessMonsterHP(std::int64_t round, BoardObjectSizeType size);

}  // namespace quorravel
