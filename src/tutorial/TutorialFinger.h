#pragma once

#include "engine/scene/Sprite.h"

namespace quorravel {

class PointingArrow;

/// The tutorial's hand. It taps on the spot, or drags to and fro and swings an aiming guide as a player's finger would.
class TutorialFinger : public Sprite {
public:
    void setup();

    void tap();
    void stopTapping() { stopAllActions(); }

    /// Slides `distance` to the right and back, again and again, letting go at each end.
    void drag(float distance, PointingArrow* arrow);
    void stopDrag();
    /// The hand together with its guide. A hidden hand's drag stands still.
    void showDraging() { setDragVisible(true); }
    void hideDraging() { setDragVisible(false); }

private:
    void startSliding();
    void dragging();
    void setDragVisible(bool visible);

    Weak<PointingArrow> arrow_;
    float startX_ = 0;
    float endX_ = 0;
    /// Points a frame; negative on the way back.
    float step_ = 0;
};

}  // namespace quorravel
