#pragma once

#include "core/GameConstant.h"
#include "engine/scene/Sprite.h"

namespace quorravel {

class SmartButton;

/// A row of the achievements: what it takes and how far the player is, and once it is reached its name and its reward.
class AchievementSlot : public Sprite {
public:
    void setup(int index, CurrentGameMode mode);
    void getReward();
    bool isSlotCanGetReward() const { return canGetReward_; }
    SmartButton* getSlotBtn() const { return button_; }

private:
    void addTexts(bool finished);
    void addProgress(Vec2 corner);
    void addReward(Vec2 corner);
    void showCompleted();

    int index_ = 0;
    CurrentGameMode mode_ = CurrentGameMode::Normal;
    SmartButton* button_ = nullptr;
    /// The number of diamonds and their icon.
    Node* reward_ = nullptr;
    bool canGetReward_ = false;
};

}  // namespace quorravel
