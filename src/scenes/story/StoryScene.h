#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace quorravel {

class CutInDemon;
class CutInHero;
class StoryScene;

/// One step of a story. "scenes/story/StorySteps.h" makes them.
struct StoryStep {
    /// Does what happens at once, and returns what takes time.
    std::function<Action(StoryScene&)> perform;
    /// Whether the next step follows a tap, and not the end of the action.
    bool waitsForTap = false;
};
using StoryScript = std::vector<StoryStep>;

/// A scene on which the hero and the demon lord play stories. It runs a script step by step and deals out its lines.
/// A tap while a line is being typed completes it; a tap after that goes on.
class StoryScene : public Scene {
public:
    StoryScene();

    /// Runs the first step. The last one is the story's way out: nothing follows it.
    void play(StoryScript script, std::vector<std::string> lines);
    /// Lets the next tap go on, or not.
    void enableNextStep(bool enabled) { waitsForTap_ = enabled; }
    /// The next line of the story; empty when none is left.
    std::string takeLine();

    CutInHero& hero() const { return *hero_; }
    CutInDemon& demon() const { return *demon_; }

    bool isPlayingStory() const { return stepsDone_ < script_.size(); }
    bool isWaitingForTap() const { return waitsForTap_; }
    int getStepsDone() const { return static_cast<int>(stepsDone_); }
    /// Counts every line asked for, also past the last.
    int getLinesTaken() const { return static_cast<int>(linesTaken_); }

protected:
    void addHero(Node& parent, Ordinal zOrder, Vec2 position);
    void addDemon(Node& parent, Ordinal zOrder, Vec2 position);

private:
    void nextStep();
    bool onTouchBegan();
    void onTouchEnded();

    CutInHero* hero_ = nullptr;
    CutInDemon* demon_ = nullptr;
    StoryScript script_;
    std::vector<std::string> lines_;
    std::size_t stepsDone_ = 0;
    std::size_t linesTaken_ = 0;
    bool waitsForTap_ = false;
};

}  // namespace quorravel
