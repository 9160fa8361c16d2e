#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Settings.h"

namespace quorravel {

class Application;
class KeyValueStore;
class Platform;
class Renderer;

struct EngineOptions {
    std::string assetDirectory;
    std::string saveDirectory;
    Settings settings;
    /// The size of the drawing surface in pixels.
    Size frameSize{640, 1136};
    enum class Sound { Device, Silent, Loopback } sound = Sound::Silent;
    /// Makes the renderer, when something first has to be drawn.
    std::function<std::unique_ptr<Renderer>()> makeRenderer;
    /// Whether pictures are decoded in the background as soon as they are named, rather than when first drawn.
    bool prefetchPictures = false;
};

/// Owns the engine's services and steps them. A host makes one, and while it exists `director()`, `scheduler()`,
/// `files()`, `store()` and their like lead to its parts.
class Engine {
public:
    /// Opens the save folder's store, unless the host has opened it already, as a host does that must know before
    /// anything starts whether the game may play on that save. Throws `StoreError` when the save folder cannot be used.
    Engine(EngineOptions options, Platform& platform, std::unique_ptr<KeyValueStore> store = nullptr);
    /// Ends all scenes and singletons. Nothing is saved.
    ~Engine();

    /// One frame of 1/60 s: replies, actions, timers, a change of scene, physics, and the commit of what was saved.
    void step();
    /// Runs something that is not a frame, such as a lifecycle hook, and commits what it saved.
    void perform(const std::function<void()>& work);

    /// The application's two lifecycle hooks. Leaving the screen first takes away any finger that is down.
    void enterBackground(Application& application);
    void enterForeground(Application& application);

    /// Draws the running scene into a rectangle of the surface, given in pixels. The rest is black.
    void draw(const Rect& viewport);

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
};

}  // namespace quorravel
