#pragma once

#include "engine/scene/Node.h"

namespace quorravel {

class Shield;
class SmartButton;
class Sprite;

/// The seven-day log-in calendar. It stamps today and pays today's bonus by itself; its OK leads on to the missions.
class DailyBonusMenu : public Node {
public:
    void setup();

private:
    struct Day {
        int index = 0;
        Sprite* picture = nullptr;
        Sprite* label = nullptr;

        Sprite* addStamp() const;
        void showCollected() const;
    };

    Day addDay(int index);
    /// Returns the height at which they end.
    float addTexts(int loginDay);
    /// Grows, stamps today, and then offers the OK button.
    void uiAnimation();
    void stampToday();
    void clearAway();
    void deleteContent();

    Sprite* background_ = nullptr;
    Shield* shield_ = nullptr;
    SmartButton* okButton_ = nullptr;
    Day today_;
};

}  // namespace quorravel
