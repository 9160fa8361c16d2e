#pragma once

#include "scenes/story/StoryScene.h"

namespace quorravel {

class ThroneRoom;

/// The throne room after a stage is cleared: the hero meets the demon lord's newest trick, and the result sheet opens.
/// A story that has been watched to its end is cut down to a cheer from then on.
class EndingScene : public StoryScene {
public:
    void init();

private:
    StoryScript stageAnimation();
    StoryScript stageAnimationWatched();

    // What the stories have in common.

    StoryStep walkIn(float pauseSeconds = 0.5f, Cue setTheScene = {});
    StoryStep struck(CutInDemon::Defeat defeat);
    StoryStep dieCalling(std::function<Action()> death);
    StoryStep heroWins();
    StoryStep theEnd();
    /// A point given from the demon lord's middle.
    Vec2 nearDemon(float x, float y) const;
    /// A flight to the target by way of the right wall.
    Action bankShot(Vec2 target) const;
    /// A flight's end: off whatever it hit and away to the left wall, or the right.
    Action glanceOff(Direction side) const;
    /// A throw that the barrier sends back along `rebound`.
    Action throwAtBarrier(const Action& flight, const Action& rebound);
    Action throwStone(float throwSeconds, Vec2 target);

    // The stories, by the trick (EndingWalls.cpp, EndingDodges.cpp, EndingBarriers.cpp).

    StoryScript doorStory();
    StoryScript ringWallStory();
    StoryScript invisibilityStory();
    StoryScript flightStory();
    StoryScript barrierStory();
    StoryScript holyStoneStory();
    StoryScript interlude();
    StoryScript finalStory();

    Action whiteOut();
    Action showEpilogue();

    Node* storyLayer_ = nullptr;
    ThroneRoom* room_ = nullptr;
    Node* glare_ = nullptr;
    int stage_ = 0;
};

}  // namespace quorravel
