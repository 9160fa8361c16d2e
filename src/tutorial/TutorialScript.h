#pragma once

#include "tutorial/TutorialStep.h"

namespace quorravel {

class TutorialOverlay;

enum class TutorialTrigger {
    /// A tap on the blocker, once the step is enabled.
    Tap,
    /// The board or a menu reports it.
    Event,
    /// It comes by itself, after a delay.
    Time,
};

/// One row of the tutorial.
struct TutorialRule {
    TutorialStep step;
    TutorialTrigger trigger;
    /// Whether the step starts with the sound of a turned page.
    bool chimes;
    void (*perform)(TutorialOverlay&);
};

/// For any step but `Finished`.
const TutorialRule& tutorialRule(TutorialStep step);

}  // namespace quorravel
