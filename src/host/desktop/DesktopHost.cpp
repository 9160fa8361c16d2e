#include "host/desktop/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "host/DesktopOpener.h"
#include "host/HostOptions.h"
#include "host/Signals.h"
#include "host/phone/StandInPhone.h"

namespace quorravel {

namespace {

/// After a stall the game catches up this many steps at most, and otherwise runs late.
constexpr int MAX_STEPS_PER_FRAME = 4;
/// A step that is due this soon is taken now, so that a 60 Hz display's jitter does not drop one frame and double the
/// next.
constexpr double EARLY_STEP_SECONDS = 0.002;

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

/// The largest rectangle of the picture's shape in the middle of the room.
Rect letterbox(Size room) {
    const Size picture = director().getView().getFrameSize();
    const Size fitted = picture * std::min(room.width / picture.width, room.height / picture.height);
    return {room.center() - fitted.center(), fitted};
}

Size sizeOf(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
    int width = 1, height = 1;
    measure(window, &width, &height);
    return {width, height};
}

/// A desktop matches the window with the menu entry by the entry's id, given as the window's X11 class and as its
/// Wayland app id. SDL reads both from the environment when the display opens, and not as hints; the player's own
/// choice in the environment stays.
GlWindow openWindow(Size size, const SurfaceAttributes& attributes) {
    for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
        SDL_setenv(name, QUORRAVEL_DESKTOP_ID, 0);
    }
    return GlWindow(GlWindow::Display::Desktop, size, attributes);
}

/// The window manager shows it in the title bar and the task switcher. The game plays as well without it.
void setIcon(SDL_Window* window, const std::string& assetDirectory) {
    const std::string file = assetDirectory + "/artworks/Icon/quorravel_128.png";
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!icon) return logWarning("window", "The window has no icon: " + std::string(IMG_GetError()));
    SDL_SetWindowIcon(window, icon.get());
}

struct ScreenPoint {
    Vec2 location;
    bool onPicture = false;
};

/// Where a point of the window, in pixels from its top left, falls among the game's points.
ScreenPoint screenPoint(SDL_Window* window, int x, int y) {
    const Size size = sizeOf(window, SDL_GetWindowSize);
    const Rect picture = letterbox(size);
    const Vec2 point{x, size.height - static_cast<float>(y)};
    const float pointsPerPixel = director().getView().getVisibleSize().width / picture.size.width;
    return {(point - picture.origin) * pointsPerPixel, picture.contains(point)};
}

}  // namespace

DesktopHost::DesktopHost(EngineOptions options, std::unique_ptr<KeyValueStore> save, Application& application)
    : application_(application), window_(openWindow(options.frameSize, application.surfaceAttributes())) {
    ignoreFileTooLarge();
    setIcon(window_.handle(), options.assetDirectory);
    options.sound = EngineOptions::Sound::Device;
    options.prefetchPictures = true;
    options.makeRenderer = [] { return std::make_unique<Renderer>(); };
    engine_ = std::make_unique<Engine>(std::move(options), *this, std::move(save));
    phone_ = std::make_unique<StandInPhone>();
}

DesktopHost::~DesktopHost() = default;

void DesktopHost::run() {
    engine_->perform([this] { application_.applicationDidFinishLaunching(); });
    showWindow();

    double nextStep = secondsNow();
    while (!quitting_) {
        SDL_Event event;
        if (!director().isAnimating()) {
            if (SDL_WaitEventTimeout(&event, 100)) handle(event);
            nextStep = secondsNow();
            continue;
        }
        if (SDL_PollEvent(&event)) {
            handle(event);
            continue;
        }

        const double now = secondsNow();
        if (nextStep > now + EARLY_STEP_SECONDS) {
            SDL_Delay(1);
            continue;
        }
        nextStep = std::max(nextStep, now - (MAX_STEPS_PER_FRAME - 1) * FRAME_SECONDS);
        for (; nextStep <= now + EARLY_STEP_SECONDS; nextStep += FRAME_SECONDS) engine_->step();
        engine_->draw(letterbox(sizeOf(window_.handle(), SDL_GL_GetDrawableSize)));
        SDL_GL_SwapWindow(window_.handle());
        countFrame(now);
    }
    setInBackground(true);
    // A save deleted while the game was minimised is written again, though nothing has changed since.
    engine_->perform([] { store().flush(); });
}

void DesktopHost::showWindow() {
    SDL_Window* window = window_.handle();
    SDL_SetWindowTitle(window, director().getView().getTitle().c_str());
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(window);
}

// SDL reports a finger as the mouse too, and SIGINT and SIGTERM as a request to quit. Only the vertical turn of the
// wheel counts: no list of the game scrolls sideways.
void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quitting_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            touch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                  event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) touch(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL: wheel(event.wheel); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                setInBackground(false);
            }
            break;
        default: break;
    }
}

void DesktopHost::touch(TouchPhase phase, int x, int y) {
    const ScreenPoint pointer = screenPoint(window_.handle(), x, y);
    if (phase == TouchPhase::Began && !pointer.onPicture) return;
    director().handleTouch(phase, 0, pointer.location);
}

void DesktopHost::wheel(const SDL_MouseWheelEvent& turn) {
    const ScreenPoint pointer = screenPoint(window_.handle(), turn.mouseX, turn.mouseY);
    const float notches = turn.direction == SDL_MOUSEWHEEL_FLIPPED ? -turn.preciseY : turn.preciseY;
    if (pointer.onPicture) director().handleWheel(pointer.location, notches);
}

void DesktopHost::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        engine_->enterBackground(application_);
    } else {
        engine_->enterForeground(application_);
    }
}

void DesktopHost::countFrame(double now) {
    ++statsFrames_;
    if (!director().isDisplayStats() || now - statsSince_ < 1) return;
    const std::string title = format("%s - %d frames a second, %d nodes", director().getView().getTitle(),
                                     std::exchange(statsFrames_, 0), Node::liveCount());
    SDL_SetWindowTitle(window_.handle(), title.c_str());
    statsSince_ = now;
}

LanguageType DesktopHost::deviceLanguage() const {
    return quorravel::deviceLanguage();
}

bool DesktopHost::openUrl(const std::string& url) {
    return openWithDesktop(url);
}

}  // namespace quorravel
