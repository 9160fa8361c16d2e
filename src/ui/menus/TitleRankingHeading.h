#pragma once

#include <array>

#include "core/GameConstant.h"
#include "engine/scene/Sprite.h"

namespace quorravel {

class DigitLabel;

/// The title's bar with the player's rank in each mode and the button for the leaderboard. After `scheduleUpdate` it
/// watches for the ranks until it has both.
class TitleRankingHeading : public Sprite {
public:
    void setup();
    void showLeaderBoard();
    void update(float seconds) override;

private:
    struct Rank {
        CurrentGameMode mode;
        float x;
        DigitLabel* digits = nullptr;
        bool shown = false;
    };

    std::array<Rank, 2> ranks_{{{CurrentGameMode::Normal, 270}, {CurrentGameMode::Endless, 510}}};
};

}  // namespace quorravel
