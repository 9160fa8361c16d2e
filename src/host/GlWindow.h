#pragma once

#include <stdexcept>
#include <string>

#include "engine/Application.h"
#include "engine/Refusal.h"
#include "engine/base/Geometry.h"

struct SDL_Window;

namespace quorravel {

/// A host cannot start. The message is a sentence for the player.
struct HostError : Refusal {
    using Refusal::Refusal;
    /// What is told in English only.
    explicit HostError(const std::string& sentence) : Refusal(Kind::Untranslated, {}, sentence) {}
};

/// A window with a current OpenGL ES 2 context, on the desktop or on no screen at all.
class GlWindow {
public:
    enum class Display { Desktop, Offscreen };

    /// The window starts hidden, centred on the display. On the desktop it is `size`, or smaller in the same shape
    /// where the display has no room for that. Throws `HostError` when there is no display, or it cannot draw.
    GlWindow(Display display, Size size, const SurfaceAttributes& attributes = {});
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return window_; }

private:
    [[noreturn]] void fail(const std::string& sentence);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace quorravel
