/*
 * Holds the engine's services in one `Parts` object and leads to them through free functions that
 * read a single pointer, set while an `Engine` exists. Each frame passes through `perform`, which
 * runs the work, commits the store and then collects garbage; the lifecycle hooks take the same
 * path. Drawing stays outside it and creates the renderer on first need. The order of the members,
 * of the steps in a frame and of the teardown all matter.
 */
#include "engine/Engine.h"

#include <malloc.h>

#include <cstdlib>

#include "engine/Application.h"
#include "engine/Platform.h"
#include "engine/action/ActionRunner.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Font.h"

namespace quorravel {

namespace {

/// Deletes the objects that were held by the members declared after it, once those have gone.
struct GarbageSweep {
    ~GarbageSweep() { Object::collectGarbage(); }
};

}  // namespace

// The order matters at the end: whatever can hold a node goes before what nodes use, and the renderer goes last.
struct Engine::Parts {
    // `currentParts` is set only once this has finished, so a part's constructor must not call
    // `files()`, `store()` or their like.
    Parts(EngineOptions options, Platform& platform, std::unique_ptr<KeyValueStore> opened)
        : platform(platform),
          makeRenderer(std::move(options.makeRenderer)),
          settings(std::move(options.settings)),
          files(options.assetDirectory, options.saveDirectory),
          store(opened ? std::move(opened) : std::make_unique<KeyValueStore>(options.saveDirectory)),
          spriteFrames(options.prefetchPictures),
          audio(options.sound == EngineOptions::Sound::Device     ? AudioEngine::Output::Device
                : options.sound == EngineOptions::Sound::Loopback ? AudioEngine::Output::Loopback
                                                                  : AudioEngine::Output::Silent),
          director(options.frameSize) {}

    // Borrowed from the host, which must keep it alive longer than the engine.
    Platform& platform;
    std::function<std::unique_ptr<Renderer>()> makeRenderer;
    std::unique_ptr<Renderer> renderer;
    Settings settings;
    Calendar calendar;
    Files files;
    std::unique_ptr<KeyValueStore> store;
    FontCache fonts;
    SpriteFrameCache spriteFrames;
    DrawList drawList;
    // Members go in reverse order, so this sweeps after the director, actions, scheduler, HTTP
    // client and audio have let go of their objects, while the sprite frames, fonts and store
    // still exist.
    GarbageSweep sweep;
    AudioEngine audio;
    HttpClient http;
    Scheduler scheduler;
    ActionRunner actions;
    Director director;
};

namespace {

Engine::Parts* currentParts = nullptr;

Engine::Parts& parts() {
    if (!currentParts) {
        printLog(LogLevel::Error, "engine", "The engine was used while no host was running it.");
        std::abort();
    }
    return *currentParts;
}

}  // namespace

Platform& platform() {
    return parts().platform;
}
Settings& settings() {
    return parts().settings;
}
Calendar& calendar() {
    return parts().calendar;
}
Files& files() {
    return parts().files;
}
KeyValueStore& store() {
    return *parts().store;
}
FontCache& fonts() {
    return parts().fonts;
}
SpriteFrameCache& spriteFrames() {
    return parts().spriteFrames;
}
AudioEngine& audio() {
    return parts().audio;
}
HttpClient& http() {
    return parts().http;
}
Scheduler& scheduler() {
    return parts().scheduler;
}
ActionRunner& actionRunner() {
    return parts().actions;
}
Director& director() {
    return parts().director;
}

// The maker is taken out before it is called, so it runs at most once. If there was none, or it
// made nothing, later calls return null without trying again.
Renderer* renderer() {
    if (const auto make = std::exchange(parts().makeRenderer, nullptr)) parts().renderer = make();
    return parts().renderer.get();
}

Engine::Engine(EngineOptions options, Platform& platform, std::unique_ptr<KeyValueStore> store)
    : parts_(std::make_unique<Parts>(std::move(options), platform, std::move(store))) {
    currentParts = parts_.get();
#ifdef M_MMAP_THRESHOLD
    // Left to itself, the allocator would keep the memory of decoded sheets and tunes for reuse, once for each thread.
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

// Scenes end while every service can still be reached. The second collection takes what the
// singletons let go of. `currentParts` is cleared last, because destructors run by the reset may
// still ask for a service.
Engine::~Engine() {
    parts_->director.endScenes();
    Object::collectGarbage();
    destroySingletons();
    Object::collectGarbage();
    parts_.reset();
    currentParts = nullptr;
}

// An action added by a reply or by a sound's finish callback advances in this same frame, since
// actions come later; one added by a timer waits for the next frame.
void Engine::step() {
    perform([this] {
        parts_->calendar.advance(FRAME_SECONDS);
        parts_->scheduler.runPosted();
        parts_->http.update();
        parts_->audio.update(FRAME_SECONDS);
        parts_->actions.update(FRAME_SECONDS);
        parts_->scheduler.update(FRAME_SECONDS);
        parts_->director.finishFrame();
    });
}

// If `work` throws, neither the commit nor the collection happens. Don't nest calls: the inner one
// would commit and collect halfway through the outer work.
void Engine::perform(const std::function<void()>& work) {
    work();
    parts_->store->commit();
    Object::collectGarbage();
}

// Touches are cancelled inside the same `perform`, so whatever their handlers store is committed
// together with what the hook stores.
void Engine::enterBackground(Application& application) {
    perform([&] {
        parts_->director.cancelTouches();
        application.applicationDidEnterBackground();
    });
}

void Engine::enterForeground(Application& application) {
    perform([&] { application.applicationWillEnterForeground(); });
}

// Commits and collects nothing. The draw list is kept between frames and emptied after rendering,
// so each drawing starts from an empty one.
void Engine::draw(const Rect& viewport) {
    Renderer* painter = renderer();
    if (!painter) return;
    parts_->director.draw(parts_->drawList);
    painter->render(parts_->drawList, parts_->director.getView().getVisibleSize(), viewport);
    parts_->drawList.clear();
}

}  // namespace quorravel
