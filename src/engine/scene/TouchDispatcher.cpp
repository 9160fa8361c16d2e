/*
 * Tracks each finger from begin until it ends or is cancelled, together with weak references to
 * the nodes that took it. Later phases all pass through follow, which reaches only those takers
 * that still exist and are running.
 */
#include "engine/scene/TouchDispatcher.h"

namespace quorravel {

void TouchDispatcher::begin(int id, Vec2 location, const std::vector<Node*>& nodes) {
    // An id that is still down is cancelled first, so its takers hear the end of the old touch.
    cancel(id);
    Finger finger{{id, location, location, location}};
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        // A copy, since a listener may replace itself.
        const auto listener = (*node)->getTouchListener();
        if (!listener || !(*node)->isRunning() || !listener->began(finger.touch)) continue;
        finger.takers.emplace_back(*node);
        if (listener->swallows) break;
    }
    fingers_[id] = std::move(finger);
}

void TouchDispatcher::wheel(Vec2 location, float notches, const std::vector<Node*>& nodes) {
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const auto listener = (*node)->getTouchListener();
        if (listener && listener->wheel && (*node)->isRunning() && listener->wheel(location, notches)) return;
    }
}

void TouchDispatcher::follow(TouchPhase phase, int id, Vec2 location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    // Handlers run on a copy, after a finished finger has left the map, so they may begin or
    // cancel touches themselves.
    const Finger finger = found->second;
    if (phase != TouchPhase::Moved) fingers_.erase(found);

    for (const Weak<Node>& taker : finger.takers) {
        const auto listener = taker && taker->isRunning() ? taker->getTouchListener() : nullptr;
        if (!listener) continue;
        const auto& handler = phase == TouchPhase::Moved   ? listener->moved
                              : phase == TouchPhase::Ended ? listener->ended
                                                           : listener->cancelled;
        if (handler) handler(finger.touch);
    }
}

void TouchDispatcher::cancel(int id) {
    if (const auto found = fingers_.find(id); found != fingers_.end()) {
        // The last location is passed again, so delta() is zero for a cancelled touch.
        follow(TouchPhase::Cancelled, id, found->second.touch.location);
    }
}

void TouchDispatcher::cancelAll() {
    while (!fingers_.empty()) cancel(fingers_.begin()->first);
}

}  // namespace quorravel
