#pragma once

namespace quorravel {

class KeyValueStore;
class Settings;

/// Bits per channel and buffer that an application wants of its drawing surface.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0, samples = 0;
};

/// The hooks through which a host runs an application. All are called on the game loop's thread.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    /// Throws `StoreError` when the application must not play on this save under these settings. A host asks before
    /// the launch, and before it opens its window.
    virtual void checkSave(const KeyValueStore& /*save*/, const Settings& /*settings*/) const {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace quorravel
