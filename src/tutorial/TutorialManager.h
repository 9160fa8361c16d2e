#pragma once

#include <optional>

#include "engine/base/Object.h"
#include "engine/base/Singleton.h"
#include "tutorial/TutorialStep.h"

namespace quorravel {

class BlockButton;
class BoardManager;
class Scene;
class TutorialOverlay;

/// Runs the scripted first play on the stage scene, until the player has finished it once. It keeps the step counter
/// and decides when a step is due; "tutorial/TutorialScript.h" says what each step does.
class TutorialManager : public Singleton<TutorialManager> {
public:
    /// Reads whether the tutorial was finished.
    bool init();
    /// Lays the tutorial's pieces over a new stage scene and starts from the first step. Does nothing once finished.
    void getScene(Scene* scene, BoardManager* board);

    /// Whether the tutorial runs: true from the first launch until its last step.
    bool isTutorialStarting() const { return starting_; }
    /// Whether this is the current step and it may be started now.
    bool isTutorialStepEnabled(TutorialStep step) const { return starting_ && step == step_ && nextStepEnabled_; }
    void setNextStepEnabled(bool enabled) { nextStepEnabled_ = enabled; }

    /// Reports an event of the board or a menu: runs the step if the tutorial waits for it. An event that comes before
    /// the lines that lead up to it are over is remembered, since it may never come again.
    void advanceIfWaiting(TutorialStep step);
    /// Reports a tap on the blocker: runs the current step if that is what it waits for.
    void advanceOnTap();
    /// Runs the step if it is the current one, enabled or not: for the steps that nothing enables.
    void nextTutorialStep(TutorialStep step);

    /// The base hit points of the next monster.
    int getMonsterHp() const { return monsterHp_; }
    void raiseMonsterHp() { ++monsterHp_; }
    /// Stores that the tutorial is over and starts the real first stage.
    void finish();

    TutorialStep getStep() const { return step_; }
    bool isWaitingForTap() const;
    /// Null while no stage shows the tutorial.
    const BlockButton* getBlocker() const;

private:
    Weak<TutorialOverlay> overlay_;
    TutorialStep step_ = TutorialStep::StageBuilt;
    std::optional<TutorialStep> earlyEvent_;
    int monsterHp_ = 1;
    bool starting_ = true;
    bool nextStepEnabled_ = false;
};

}  // namespace quorravel
