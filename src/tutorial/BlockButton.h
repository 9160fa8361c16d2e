#pragma once

#include <array>

#include "engine/widget/Button.h"

namespace quorravel {

/// The tutorial's blocker: four shades that swallow every touch round one rectangular hole. A tap on any piece of it
/// goes to the tutorial, whether the shades show or not.
class BlockButton : public Widget {
public:
    void setup();

    /// Leaves a clear hole whose taps go to the tutorial too. An empty rectangle shades the whole screen.
    void setBlock(Rect hole) { layOut(hole, true); }
    /// Leaves a hole through which touches reach the game below.
    void setThrow(Rect hole) { layOut(hole, false); }
    Action show() const { return fadeShades(255); }
    Action hide() const { return fadeShades(0); }

    Rect getHole() const { return holeBox_; }
    bool letsTouchesThrough() const { return !hole_->isTouchEnabled(); }

private:
    Button* addPiece(int zOrder);
    void layOut(Rect hole, bool holeTakesTaps);
    Action fadeShades(int opacity) const;

    std::array<Button*, 4> shades_{};
    Button* hole_ = nullptr;
    Rect holeBox_;
};

}  // namespace quorravel
