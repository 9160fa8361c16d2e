#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Sprite.h"
#include "ui/menus/RewardKinds.h"

namespace quorravel {

class SmartButton;
class SmartText;

/// A line that comes down from above the screen, stays for a few seconds and fades. Play goes on under it.
class Toast : public Sprite {
protected:
    Toast();
    /// Starts the whole motion, at whose end the toast removes itself.
    void closeSelf(const char* arrivalSound);
    /// Right of the icon, if there is one.
    SmartText* addLine(const std::string& text, float fontSize, const Node* icon = nullptr);
};

/// An achievement is reached. Its medal, 0 bronze to 2 gold, is a button.
class AchievementPopUp : public Toast {
public:
    AchievementPopUp(int medal, const std::string& title);
    SmartButton* getButton() const { return button_; }

private:
    SmartButton* button_;
};

class DailyMissionClearPopUp : public Toast {
public:
    DailyMissionClearPopUp(const std::string& text, Color color);
};

class MaximumPop : public Toast {
public:
    MaximumPop(MaximumKind kind, std::int64_t value);
};

/// "bronze", "silver" or "gold", as in the names of the medals' pictures.
const char* medalName(int medal);

}  // namespace quorravel
