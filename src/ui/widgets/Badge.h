#pragma once

#include "engine/scene/Sprite.h"

namespace quorravel {

/// The mark on a button behind which something waits. It wiggles for ever, and is hidden at first.
class Badge : public Sprite {
public:
    enum class Wiggle { Quick, Slow };

    explicit Badge(Vec2 position, Wiggle wiggle = Wiggle::Slow);
};

}  // namespace quorravel
