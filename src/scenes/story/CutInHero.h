#pragma once

#include <vector>

#include "core/GameConstant.h"
#include "scenes/story/StoryActor.h"

namespace quorravel {

/// The hero of the stories and of the castle map, with the holy stones that the last two stories give him.
class CutInHero : public StoryActor {
public:
    /// The side bubble stands beside him, and leaves the air above free.
    enum class Bubble { Small, Medium, Side };

    void setup(std::function<void()> onSpoken);

    /// Types a line. The bubble reaches out to the left of him unless the direction is right.
    Action speak(const std::string& line, Bubble bubble, bool autoAdvance, Direction direction);

    Action idle(Direction direction);
    /// Sets off at once from where he stands now, so walks cannot be put in one sequence.
    Action walkTo(Vec2 point, float seconds);
    /// Returns how long the throw takes. Without sound he only winds up.
    float throwWeapon(bool withSound);
    Action win();
    Action lose();

    // The holy stones.

    Action showBall();
    /// The light's growing, or its steady glow afterwards.
    Action shiningBall(bool full);
    Action shineBallAtStage7();
    Action stopShineBallByDemon();
    Action stopBallShining();
    Action dropBall();
    Action placeBallBag();
    Action openTheBag();
    /// Throws one of the stones from the bag, and returns how long that takes: 0 when none is left.
    float throwBall();

private:
    Action cheer(int lastFrame, float secondsPerFrame);
    Action kindleLight(int lastFrame);

    Sprite* light_ = nullptr;
    Sprite* bag_ = nullptr;
    std::vector<Sprite*> stones_;
};

}  // namespace quorravel
