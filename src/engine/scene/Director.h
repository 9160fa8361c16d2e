#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace quorravel {

class Fade;
class Texture;
class TouchDispatcher;

/// Keeps the stack of scenes, runs the one on top and hands it the touches. A change of scene takes effect at the end
/// of the frame that asks for it; a pop and a replace in one frame both do.
class Director {
public:
    explicit Director(Size frameSize);
    ~Director();

    View& getView() { return view_; }

    /// Replaces the scene on top, or starts the first one. With `fadeSeconds` the old scene fades to black and the new
    /// one in; meanwhile both run, no touch is delivered, and the fade, not either of them, is the running scene.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    void runWithScene(Scene* scene) { replaceScene(scene); }
    /// Covers the running scene, which pauses until the new one is popped.
    void pushScene(Scene* scene);
    void popScene();

    Scene* getRunningScene() const;
    /// From the moment a change of scene is asked for until it, and any fade, is over. No touch is delivered meanwhile.
    bool isChangingScene() const;

    /// A picture of the running scene as it is now, one texel a point.
    std::shared_ptr<Texture> captureScreen();

    /// While stopped, hosts neither step nor draw.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// The time between two drawn frames that the host should aim for.
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    /// Whether the host should show its frame statistics.
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

    /// A node drawn over every scene that gets the touches first: what the system, not the game, puts on the screen.
    Node& getOverlay() { return *overlay_; }

    // For hosts.

    void handleTouch(TouchPhase phase, int id, Vec2 location);
    /// A turn of the mouse wheel with the pointer at `location`, in notches, positive away from the player. It reaches
    /// the nodes as a new touch there would, and is dropped when a touch would be.
    void handleWheel(Vec2 location, float notches);
    /// Takes away every finger that is down.
    void cancelTouches();
    /// Applies the changes of scene asked for, and steps the running scene's physics.
    void finishFrame();
    void draw(DrawList& list);
    /// The visible nodes of the running scene and the overlay, in drawing order.
    std::vector<Node*> visibleNodes() const;
    /// Drops every scene without telling it, as when the process ends.
    void endScenes();

private:
    void applySceneChange();
    void endFade();
    void retire(Scene& scene);

    View view_;
    std::vector<Ref<Scene>> stack_;
    /// The scene that has been entered: the top of the stack, except while a change waits for the frame's end.
    Ref<Scene> current_;
    Ref<Fade> fade_;

    struct Change {
        /// Scenes that have left the stack, and the one of them that a fade would start from.
        std::vector<Ref<Scene>> dropped;
        Ref<Scene> replaced;
        float fadeSeconds = 0;
    };
    std::optional<Change> change_;
    Change& pendingChange();

    Ref<Node> overlay_;
    std::unique_ptr<TouchDispatcher> touches_;
    float animationInterval_ = FRAME_SECONDS;
    bool animating_ = true;
    bool displayStats_ = false;
};

Director& director();

}  // namespace quorravel
