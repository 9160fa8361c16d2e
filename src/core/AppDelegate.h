#pragma once

#include "engine/Application.h"

namespace quorravel {

/// The game's answer to the engine's hooks. It keeps nothing itself: it puts start-up in order, and the hand-over
/// between timers, the save, sound, ads and notifications when the app leaves the screen and comes back.
class AppDelegate : public Application {
public:
    SurfaceAttributes surfaceAttributes() const override;
    void checkSave(const KeyValueStore& save, const Settings& settings) const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

/// The start hook: makes the process's delegate, in place of any earlier one.
Application& startApplication();

}  // namespace quorravel
