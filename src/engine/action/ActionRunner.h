#pragma once

#include <memory>
#include <vector>

#include "engine/action/Action.h"

namespace quorravel {

/// An action that was handed to a node. Stopping it only takes its node away, since it may be the one that is running.
struct RunningAction {
    Node* node;
    Action action;
    int tag;
    std::unique_ptr<Action::Run> run;
};

/// Advances the actions of all running nodes, in the order in which they were started.
class ActionRunner {
public:
    void add(std::shared_ptr<RunningAction> action) { actions_.push_back(std::move(action)); }
    void update(float seconds);
    /// Whether the action that is being advanced has been stopped by one of its own steps.
    bool currentWasStopped() const { return current_ && !current_->node; }

private:
    const RunningAction* current_ = nullptr;
    std::vector<std::shared_ptr<RunningAction>> actions_;
};

ActionRunner& actionRunner();

}  // namespace quorravel
