#pragma once

#include "core/GameConstant.h"
#include "host/headless/HeadlessHost.h"

namespace quorravel {

/// A player some way into the game, who stopped in the middle of a battle.
struct LateSave {
    CurrentGameMode mode = CurrentGameMode::Normal;
    /// The stage being fought. Those before it are cleared.
    int stage = STAGE_COUNT - 2;
    /// How many rounds of the battle lie behind.
    int rounds = 40;
    /// With swords that fell a boss in a few hits, or with the ones the game begins with.
    bool strong = true;
    /// Whether the one-time notices are still to come.
    bool noticesDue = false;
};

/// Has the game's own managers write such a save into an empty save folder. No other host may exist meanwhile.
void writeLateSave(const HeadlessOptions& options, const LateSave& save);

}  // namespace quorravel
