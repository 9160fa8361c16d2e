#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/scene/Touch.h"
#include "host/GlWindow.h"

union SDL_Event;
struct SDL_MouseWheelEvent;

namespace quorravel {

class KeyValueStore;
class StandInPhone;

/// Runs the game in a window. The picture keeps the shape that it had at launch, letterboxed when the window is
/// resized. The mouse or a finger is the touch, and the mouse wheel scrolls what is under the pointer; minimising is
/// the move to the background, and so is closing, which thereby saves.
class DesktopHost : public Platform {
public:
    /// Plays on a save that the application has already checked. Throws `HostError` when the window cannot open.
    DesktopHost(EngineOptions options, std::unique_ptr<KeyValueStore> save, Application& application);
    ~DesktopHost() override;

    /// Plays until the window is closed or the process is asked to end.
    void run();

    LanguageType deviceLanguage() const override;
    bool openUrl(const std::string& url) override;

private:
    void showWindow();
    void handle(const SDL_Event& event);
    void touch(TouchPhase phase, int x, int y);
    void wheel(const SDL_MouseWheelEvent& turn);
    void setInBackground(bool inBackground);
    void countFrame(double now);

    Application& application_;
    GlWindow window_;
    std::unique_ptr<StandInPhone> phone_;
    std::unique_ptr<Engine> engine_;
    bool inBackground_ = false;
    bool quitting_ = false;
    double statsSince_ = 0;
    int statsFrames_ = 0;
};

}  // namespace quorravel
