#pragma once

#include <map>
#include <vector>

#include "engine/scene/Node.h"

namespace quorravel {

/// Offers each new touch to the nodes' listeners, and sends the rest of it to those that took it.
class TouchDispatcher {
public:
    /// `nodes` are in drawing order; the last is asked first.
    void begin(int id, Vec2 location, const std::vector<Node*>& nodes);
    /// For every phase but the first. A finger that is not down is ignored.
    void follow(TouchPhase phase, int id, Vec2 location);
    void cancel(int id);
    void cancelAll();

private:
    struct Finger {
        Touch touch;
        std::vector<Weak<Node>> takers;
    };
    std::map<int, Finger> fingers_;
};

}  // namespace quorravel
