/*
 * Advances the started actions by index over a count taken beforehand, and removes finished or
 * stopped ones only after the pass, so callbacks may add or stop actions meanwhile.
 */
#include "engine/action/ActionRunner.h"

#include "engine/scene/Node.h"

namespace quorravel {

void ActionRunner::update(float seconds) {
    // By index: actions start others, which wait for the next pass.
    for (std::size_t i = 0, count = actions_.size(); i < count; ++i) {
        RunningAction& running = *actions_[i];
        Node* node = running.node;
        if (!node || !node->isRunning()) continue;
        current_ = &running;
        // Started here, not when added, so it measures from the node's present state.
        if (!running.run) running.run = running.action.start(*node);
        if (running.run->advance(*node, seconds)) {
            running.node = nullptr;
            std::erase(node->actions_, actions_[i]);
        }
    }
    current_ = nullptr;
    std::erase_if(actions_, [](const auto& running) { return !running->node; });
}

}  // namespace quorravel
