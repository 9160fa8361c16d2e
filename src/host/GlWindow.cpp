#include "host/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <string_view>

namespace quorravel {

namespace {

/// The display that a window opens on, as SDL numbers them.
constexpr int FIRST_DISPLAY = 0;
/// A desktop window leaves room for its own frame and the desktop's panels.
constexpr float DISPLAY_SHARE = 0.92f;

/// With no display at all, SDL quietly settles for a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// The size of this shape that fits the display with room to spare, and never more than was asked for. It is known
/// before the window is made, so that the window manager is told where it will really be.
Size fittedToDisplay(Size wanted) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(FIRST_DISPLAY, &room) != 0) return wanted;
    const float fit = std::min(static_cast<float>(room.w) / wanted.width, static_cast<float>(room.h) / wanted.height);
    return wanted * std::min(1.0f, fit * DISPLAY_SHARE);
}

}  // namespace

GlWindow::GlWindow(Display display, Size size, const SurfaceAttributes& attributes) {
    const bool desktop = display == Display::Desktop;
    // Only the desktop host reads the events that SDL turns signals into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, desktop ? "0" : "1");
    // A script starts its background jobs with SIGINT ignored, and SDL would leave it so.
    if (desktop) std::signal(SIGINT, SIG_DFL);
    if (SDL_VideoInit(desktop ? nullptr : "offscreen") != 0 || (desktop && fellBackToNoDisplay())) {
        fail("There is no display to open a window on.");
    }

    const std::pair<SDL_GLattr, int> wishes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attributes.red},
        {SDL_GL_GREEN_SIZE, attributes.green},
        {SDL_GL_BLUE_SIZE, attributes.blue},
        {SDL_GL_ALPHA_SIZE, attributes.alpha},
        {SDL_GL_DEPTH_SIZE, attributes.depth},
        {SDL_GL_STENCIL_SIZE, attributes.stencil},
        {SDL_GL_MULTISAMPLESAMPLES, attributes.samples},
    };
    for (const auto& [attribute, value] : wishes) SDL_GL_SetAttribute(attribute, value);

    const Size shown = desktop ? fittedToDisplay(size) : size;
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(FIRST_DISPLAY);
    window_ = SDL_CreateWindow("", centred, centred, static_cast<int>(std::lround(shown.width)),
                               static_cast<int>(std::lround(shown.height)),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) fail(std::string("The display cannot draw with OpenGL ES 2 (") + SDL_GetError() + ").");
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_VideoQuit();
}

void GlWindow::fail(const std::string& sentence) {
    SDL_VideoQuit();
    throw HostError(sentence);
}

}  // namespace quorravel
