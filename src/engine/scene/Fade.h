#pragma once

#include "engine/scene/Scene.h"

namespace quorravel {

/// What runs between two scenes: the old one fades to black in the first half of the time, the new one in during the
/// second.
class Fade : public Scene {
public:
    Fade(Scene* from, Scene* to, float seconds) : from_(from), to_(to), seconds_(seconds) {}

    /// Null when there was no scene before.
    Scene* getOutgoingScene() const { return from_; }
    /// Returns whether the fade is over.
    bool advance(float seconds);

protected:
    void draw(DrawList& list, const DrawContext& context) override;

private:
    Ref<Scene> from_;
    Ref<Scene> to_;
    float seconds_;
    float elapsed_ = 0;
};

}  // namespace quorravel
