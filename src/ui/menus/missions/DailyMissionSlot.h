#pragma once

#include "engine/scene/Sprite.h"

namespace quorravel {

class SmartButton;
class SmartText;

/// A row of the day's missions. It follows the mission's progress until there is a reward to take.
class DailyMissionSlot : public Sprite {
public:
    /// The index counts today's missions.
    void setup(int index);
    void getReward();
    void update(float seconds) override;

private:
    enum class State { Locked, Claimable, Claimed };

    void setState(State state);

    int index_ = 0;
    State state_ = State::Locked;
    SmartText* description_ = nullptr;
    SmartButton* button_ = nullptr;
};

}  // namespace quorravel
