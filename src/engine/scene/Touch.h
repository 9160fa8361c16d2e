#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace quorravel {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger on the screen. Points are in the scene's space.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

/// What a node does with touches. They are offered to the node drawn last first; one that answers true from `began`
/// gets the rest of that touch, and if it `swallows`, the nodes below never hear of it.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// Instead of `ended`, when the system takes the touch away or the scene is covered or left meanwhile.
    std::function<void(const Touch&)> cancelled;
    bool swallows = false;
    /// A turn of the mouse wheel with the pointer at a point, in notches, positive away from the player. It is offered
    /// in the same order as a touch, and answering true keeps it from the nodes below: the node either used it or, as
    /// for a touch there, swallows it.
    std::function<bool(Vec2 location, float notches)> wheel;
};

}  // namespace quorravel
