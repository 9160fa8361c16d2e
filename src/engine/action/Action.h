#pragma once

#include <memory>
#include <optional>

namespace quorravel {

class Node;

/// The description of something that a node does over time; "engine/action/Actions.h" makes them. An action is an
/// immutable value: it can be copied, kept, and run any number of times on any number of nodes.
class Action {
public:
    /// One performance of an action on one node.
    class Run {
    public:
        virtual ~Run() = default;
        /// Goes on by `seconds`. Once finished it returns the part of them that it did not need.
        virtual std::optional<float> advance(Node& node, float seconds) = 0;
    };

    class Recipe {
    public:
        virtual ~Recipe() = default;
        virtual std::unique_ptr<Run> start(Node& node) const = 0;
    };

    /// Does nothing and takes no time.
    Action() = default;
    Action(float duration, std::shared_ptr<const Recipe> recipe) : duration_(duration), recipe_(std::move(recipe)) {}

    /// In seconds; infinite for an action that repeats for ever.
    float getDuration() const { return duration_; }
    const Recipe* getRecipe() const { return recipe_.get(); }
    /// The run refers to this action, which must outlive it.
    std::unique_ptr<Run> start(Node& node) const;

private:
    float duration_ = 0;
    std::shared_ptr<const Recipe> recipe_;
};

}  // namespace quorravel
