#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "bot/MonkeyDice.h"
#include "bot/MonkeyKeeper.h"
#include "host/headless/HeadlessGame.h"

namespace quorravel {

/// Does to a running game whatever a hand and a phone can do, at random: taps, drags, several fingers, the move to the
/// background, a changed clock, ads that fail. Each monkey has its own favourite tricks, since an even mix of them all
/// would rarely stay with anything for long.
class Monkey {
public:
    Monkey(HeadlessGame& game, std::uint32_t seed);

    /// Exactly one frame or one lifecycle hook.
    void step();
    /// Lifts every finger and brings the game back to the foreground.
    void leave();

private:
    static constexpr int FINGERS = 3;

    // The tricks, each of which plans the next few steps.
    void tapBlindly();
    void tapAWidget();
    void tapTwice();
    void tapTwoAtOnce();
    void drumOnWidgets();
    void throwSwords();
    void dragAnywhere();
    void holdOrLetGo();
    void copyTheKeeper();
    void wait();
    void goAway();
    void moveClock();
    void changeAds();

    void planTouch(TouchPhase phase, Vec2 point, int finger = 0);
    void planTap(Vec2 point);
    void planDrag(Vec2 from, Vec2 to);
    void planFrames(int count);

    Vec2 anywhere();
    /// A point on something that takes touches, more often than not something that nothing covers.
    Vec2 onAWidget();

    HeadlessGame& game_;
    MonkeyDice dice_;
    MonkeyKeeper keeper_{game_};
    /// A trick is in here as many times as the monkey likes it.
    std::vector<void (Monkey::*)()> tricks_;
    std::deque<std::function<void()>> plan_;
    /// Where the last finger rests while the others go on.
    std::optional<Vec2> held_;
};

}  // namespace quorravel
