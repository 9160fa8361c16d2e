// Actions made of other actions, and the instant ones.

#include <algorithm>
#include <limits>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace quorravel {

namespace {

using Leftover = std::optional<float>;

/// An action that keeps `data`, and whose every run is a `RunType` made from it.
template <class RunType, class Data>
Action makeAction(float duration, Data data) {
    // The runs keep references into `data`, which the recipe owns. Copies of the action share that
    // recipe, so one of them must stay alive for as long as a run does.
    struct Recipe : Action::Recipe {
        explicit Recipe(Data kept) : data(std::move(kept)) {}
        std::unique_ptr<Action::Run> start(Node&) const override { return std::make_unique<RunType>(data); }
        Data data;
    };
    return {duration, std::make_shared<Recipe>(std::move(data))};
}

/// Performs one action, starting it when it is first advanced.
class Performance {
public:
    // A finished run is dropped, so the next call starts afresh. That lets a sequence use one
    // performance for all its steps, and a repetition for all its rounds.
    Leftover advance(const Action& action, Node& node, float seconds) {
        if (!run_) run_ = action.start(node);
        const Leftover left = run_->advance(node, seconds);
        if (left) run_.reset();
        return left;
    }

private:
    std::unique_ptr<Action::Run> run_;
};

class SequenceRun : public Action::Run {
public:
    explicit SequenceRun(const std::vector<Action>& steps) : steps_(steps) {}

    // Time that a step leaves over goes to the next one in the same call: a 0.1 s delay advanced
    // by 0.25 s hands 0.15 s on. An empty sequence returns all its seconds.
    Leftover advance(Node& node, float seconds) override {
        for (; next_ < steps_.size(); ++next_) {
            const Leftover left = current_.advance(steps_[next_], node, seconds);
            if (!left) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

private:
    const std::vector<Action>& steps_;
    std::size_t next_ = 0;
    Performance current_;
};

class SpawnRun : public Action::Run {
public:
    explicit SpawnRun(const std::vector<Action>& strands) : strands_(strands), states_(strands.size()) {}

    // The strand that ends last decides what is left: strands of 0.1 s and 0.2 s advanced by 0.25
    // s leave 0.15 s and 0.05 s, so 0.05 s is returned.
    Leftover advance(Node& node, float seconds) override {
        float leastLeft = seconds;
        bool allDone = true;
        for (std::size_t i = 0; i < strands_.size(); ++i) {
            State& state = states_[i];
            if (state.done) continue;
            const Leftover left = state.performance.advance(strands_[i], node, seconds);
            state.done = left.has_value();
            allDone &= state.done;
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        return allDone ? Leftover(leastLeft) : std::nullopt;
    }

private:
    struct State {
        Performance performance;
        // Needed because a performance that is advanced after its end would start its strand
        // again.
        bool done = false;
    };
    const std::vector<Action>& strands_;
    std::vector<State> states_;
};

struct Repetition {
    Action action;
    /// Nothing for ever.
    std::optional<int> times;
};

class RepeatRun : public Action::Run {
public:
    explicit RepeatRun(const Repetition& repetition) : action_(repetition.action), timesLeft_(repetition.times) {}

    // A step of 0.1 s repeated three times and advanced by 0.25 s completes two rounds and is 0.05
    // s into the third. With `times` at zero or below nothing starts. An endless instant action
    // uses up no time, so the loop has to be left after one round or it would never end.
    Leftover advance(Node& node, float seconds) override {
        while (timesLeft_.value_or(1) > 0) {
            const Leftover left = current_.advance(action_, node, seconds);
            if (!left) return std::nullopt;
            seconds = *left;
            if (timesLeft_) {
                --*timesLeft_;
            } else if (action_.getDuration() <= 0) {
                return std::nullopt;  // An instant step for ever is once a frame.
            }
        }
        return seconds;
    }

private:
    const Action& action_;
    std::optional<int> timesLeft_;
    Performance current_;
};

struct Redirection {
    Weak<Node> target;
    Action action;
};

class TargetedRun : public Action::Run {
public:
    // The description holds its target weakly, but a run holds it firmly until it ends. `target_`
    // must stay declared before `action_`, whose initializer reads it.
    explicit TargetedRun(const Redirection& redirection)
        : target_(redirection.target.get()),
          action_(target_ ? redirection.action : delay(redirection.action.getDuration())) {}

    Leftover advance(Node& node, float seconds) override {
        return current_.advance(action_, target_ ? *target_ : node, seconds);
    }

private:
    Ref<Node> target_;
    Action action_;
    // Declared after `action_`, so that the inner run is destroyed before the action it refers to.
    Performance current_;
};

class CallRun : public Action::Run {
public:
    explicit CallRun(const std::function<void(Node&)>& callback) : callback_(callback) {}

    // Uses no time, so the steps after it still get the whole of the frame.
    Leftover advance(Node& node, float seconds) override {
        if (callback_) callback_(node);
        return seconds;
    }

private:
    const std::function<void(Node&)>& callback_;
};

}  // namespace

// An action without a recipe becomes a call of nothing. The empty function is static because the
// run keeps only a reference to it.
std::unique_ptr<Action::Run> Action::start(Node& node) const {
    static const std::function<void(Node&)> nothing;
    return recipe_ ? recipe_->start(node) : std::make_unique<CallRun>(nothing);
}

Action sequence(std::vector<Action> steps) {
    float duration = 0;
    for (const Action& step : steps) duration += step.getDuration();
    return makeAction<SequenceRun>(duration, std::move(steps));
}

Action spawn(std::vector<Action> strands) {
    float duration = 0;
    for (const Action& strand : strands) duration = std::max(duration, strand.getDuration());
    return makeAction<SpawnRun>(duration, std::move(strands));
}

// The test on `times` also keeps the duration a number: infinity times zero would be NaN.
Action repeat(Action action, int times) {
    const float duration = times > 0 ? action.getDuration() * static_cast<float>(times) : 0;
    return makeAction<RepeatRun>(duration, Repetition{std::move(action), times});
}

Action repeatForever(Action action) {
    return makeAction<RepeatRun>(std::numeric_limits<float>::infinity(), Repetition{std::move(action), std::nullopt});
}

Action targeted(Node* target, Action action) {
    const float duration = action.getDuration();
    return makeAction<TargetedRun>(duration, Redirection{target, std::move(action)});
}

Action callWithNode(std::function<void(Node&)> callback) {
    return makeAction<CallRun>(0, std::move(callback));
}

// An empty callback has to be caught here, since the wrapping lambda is never empty itself and
// calling an empty `std::function` throws.
Action call(std::function<void()> callback) {
    if (!callback) return {};
    return callWithNode([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return callWithNode(&Node::removeFromParent);
}

Action place(Vec2 position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

// Does nothing on a node that is not a sprite.
Action showFrame(std::string frameName) {
    return callWithNode([name = std::move(frameName)](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setSpriteFrame(name);
    });
}

}  // namespace quorravel
