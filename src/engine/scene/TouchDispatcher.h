#pragma once

#include <map>
#include <vector>

#include "engine/scene/Node.h"

namespace quorravel {

/// Offers each new touch to the nodes' listeners, and sends the rest of it to those that took it. A turn of the mouse
/// wheel goes the same way as the start of a touch, and has no rest.
class TouchDispatcher {
public:
    /// `nodes` are in drawing order; the last is asked first.
    void begin(int id, Vec2 location, const std::vector<Node*>& nodes);
    /// For every phase but the first. A finger that is not down is ignored.
    void follow(TouchPhase phase, int id, Vec2 location);
    void cancel(int id);
    /// A turn of the mouse wheel goes to the first of `nodes`, asked as for a new touch, that keeps it.
    void wheel(Vec2 location, float notches, const std::vector<Node*>& nodes);
    void cancelAll();

private:
    struct Finger {
        Touch touch;
        std::vector<Weak<Node>> takers;
    };
    std::map<int, Finger> fingers_;
};

}  // namespace quorravel
