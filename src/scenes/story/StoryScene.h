#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "scenes/story/CutInDemon.h"
#include "scenes/story/CutInHero.h"

namespace quorravel {

/// One step of a story.
struct StoryStep {
    /// Does what happens at once, and returns what takes time.
    std::function<Action()> perform;
    /// Whether the next step follows a tap, and not the end of the action.
    bool waitsForTap = false;
    /// Whether a line that is showing stays up. Other steps begin by closing the bubbles.
    bool keepsBubbles = false;
};
using StoryScript = std::vector<StoryStep>;

/// How the demon lord delivers a line.
struct DemonLine {
    /// `Inspired` is the gloating face with the sound of an idea.
    enum class Pose { Unchanged, Smug, Gloating, Inspired, Laughing };

    Pose pose = Pose::Unchanged;
    CutInDemon::Style style = CutInDemon::Style::Plain;
    CutInDemon::Bubble bubble = CutInDemon::Bubble::Small;
    Direction direction = Direction::Left;
    /// In place of the bubble's usual spot.
    std::optional<Vec2> position = {};
};

/// How the hero delivers a line.
struct HeroLine {
    CutInHero::Bubble bubble = CutInHero::Bubble::Small;
    Direction direction = Direction::Left;
    std::optional<Direction> facing = {};
};

/// A scene on which the hero and the demon lord play stories. It runs a script step by step and deals out its lines.
/// A tap while a line is being typed completes it; a tap after that goes on.
class StoryScene : public Scene {
public:
    StoryScene();

    CutInHero& hero() const { return *hero_; }
    CutInDemon& demon() const { return *demon_; }

    bool isPlayingStory() const { return stepsDone_ < script_.size(); }
    bool isWaitingForTap() const { return waitsForTap_; }
    int getStepsDone() const { return static_cast<int>(stepsDone_); }
    /// Counts every line asked for, also past the last.
    int getLinesTaken() const { return static_cast<int>(linesTaken_); }

protected:
    static constexpr int ACTOR_Z = 2000;

    /// Something that happens at once, along with a line.
    using Cue = std::function<void()>;

    void addHero(Node& parent, Ordinal zOrder, Vec2 position);
    void addDemon(Node& parent, Ordinal zOrder, Vec2 position);
    /// Sends a missile off from the hero, half-way through a throw that takes `throwSeconds`, and removes it after its
    /// flight and its `ending`. Returns a wait until the end of the flight.
    Action launch(Node* missile, float throwSeconds, const Action& flight, const Action& ending = {});
    /// The same for a throw of a new sword.
    Action throwSword(const Action& flight, const Action& ending = {});
    /// A sword's hit, drawn beside the actors. Returns a wait until it is over.
    Action showHit(Vec2 position, bool mirrored);

    /// Runs the first step. The last one is the story's way out.
    void play(StoryScript script, std::vector<std::string> lines);
    /// Lets the next tap go on, or not.
    void enableNextStep(bool enabled) { waitsForTap_ = enabled; }
    /// The next line of the story; empty when none is left.
    std::string takeLine();

    // The kinds of step.

    /// The next line, and a wait for a tap.
    StoryStep demonSays(DemonLine how = {}, Cue cue = {});
    StoryStep heroSays(HeroLine how = {}, Cue cue = {});
    /// The next step follows when the returned action ends.
    static StoryStep act(std::function<Action()> perform) { return {.perform = std::move(perform)}; }
    /// The next step follows at once.
    static StoryStep instantly(Cue cue);

    // The next line in the middle of an `act`: no tap is asked for. Both return a wait as long as its typing.

    Action demonCalls(DemonLine how = {}) { return speak(how, false); }
    Action heroCalls(HeroLine how = {}) { return speak(how, false); }

private:
    void nextStep();
    Action speak(const DemonLine& how, bool waitsForTap);
    Action speak(const HeroLine& how, bool waitsForTap);
    template <class Line>
    StoryStep speech(Line how, Cue cue);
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
