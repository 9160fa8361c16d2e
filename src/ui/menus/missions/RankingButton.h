#pragma once

#include "engine/scene/Sprite.h"

namespace quorravel {

class DigitLabel;

/// The plate with the player's rank in the current mode and the button for the leaderboard. It watches for the
/// rank from the start when the player is signed in, and otherwise once the button has asked them to sign in.
class RankingButton : public Sprite {
public:
    void setup();
    void showLeaderBoard();
    void update(float seconds) override;
    void updateRanking(int rank);

private:
    DigitLabel* rank_ = nullptr;
};

}  // namespace quorravel
