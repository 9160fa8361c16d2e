// Actions that take time.

#include <algorithm>
#include <cmath>

#include "engine/action/ActionRunner.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/scene/Sprite.h"

namespace quorravel {

namespace {

/// Puts a node into the state for a progress of 0 to 1.
using Update = std::function<void(Node&, float)>;

// Each curve runs from 0 to 1, but the two Back curves leave that range on the way: `BackIn` gives
// about -0.088 at 0.5, and `BackOut` about 1.088. The Out forms mirror the In forms, so `Out` at
// 0.25 is 1 - 0.75 * 0.75 = 0.4375.
float bend(Ease ease, float t) {
    constexpr float OVERSHOOT = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - bend(Ease::In, 1 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::QuintOut: return 1 - std::pow(1 - t, 5.0f);
        case Ease::BackIn: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
        case Ease::BackOut: return 1 - bend(Ease::BackIn, 1 - t);
    }
    return t;
}

/// A timed step. `begin` looks at the node as the step starts, and says how to change it from there.
struct Tween : Action::Recipe {
    float duration = 0;
    Ease ease = Ease::Linear;
    // May be empty, as for a delay, and may return an empty update when the node has nothing to
    // change.
    std::function<Update(Node&)> begin;

    std::unique_ptr<Action::Run> start(Node& node) const override;
};

class TweenRun : public Action::Run {
public:
    TweenRun(const Tween& tween, Node& node) : tween_(tween), update_(tween.begin ? tween.begin(node) : nullptr) {}

    // A stopped action holds at its next timed step by reporting itself unfinished, and the runner
    // then drops it. Time is summed in double to limit rounding drift. A sum that falls short by
    // no more than the tolerance counts as finished, which could make the leftover negative, hence
    // the `max`.
    std::optional<float> advance(Node& node, float seconds) override {
        // Only instant steps follow the one that stopped their action.
        if (tween_.duration > 0 && actionRunner().currentWasStopped()) return std::nullopt;
        elapsed_ += seconds;
        const bool finished = elapsed_ >= tween_.duration - TIME_TOLERANCE;
        // The last update gets exactly 1, so the end state is exact. A step without duration is
        // finished at once and never reaches the division.
        if (update_) update_(node, finished ? 1 : bend(tween_.ease, static_cast<float>(elapsed_ / tween_.duration)));
        if (!finished) return std::nullopt;
        return static_cast<float>(std::max(0.0, elapsed_ - tween_.duration));
    }

private:
    // The update may refer to data kept in this recipe, as those of `tween` and `animate` do, so
    // the recipe must outlive the run.
    const Tween& tween_;
    Update update_;
    double elapsed_ = 0;
};

std::unique_ptr<Action::Run> Tween::start(Node& node) const {
    return std::make_unique<TweenRun>(*this, node);
}

// A negative time becomes 0, which makes the step jump to its end at once.
Action timed(float seconds, std::function<Update(Node&)> begin) {
    const auto tween = std::make_shared<Tween>();
    tween->duration = std::max(0.0f, seconds);
    tween->begin = std::move(begin);
    return {tween->duration, tween};
}

/// Carries a node to `end` in `jumps` hops. Whatever else moves the node meanwhile shifts the whole path.
Update travel(const Node& node, Vec2 end, float height = 0, int jumps = 0) {
    return [=, start = node.getPosition(), left = node.getPosition()](Node& moving, float t) mutable {
        // `left` is where this step last put the node, so any difference is someone else's doing.
        // If a move from 0 to 10 left the node at 5 and it is now at 8, start and end become 3 and
        // 13.
        const Vec2 shift = moving.getPosition() - left;
        start += shift;
        end += shift;
        // The position within the present hop, from 0 to 1. With two jumps of height 40, progress
        // 0.25 gives 0.5 and a lift of 4 * 40 * 0.5 * 0.5 = 40. With no jumps it stays 0, which
        // makes a plain move.
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
        left = {std::lerp(start.x, end.x, t), std::lerp(start.y, end.y, t) + 4 * height * hop * (1 - hop)};
        moving.setPosition(left);
    };
}

// Sets absolute values, unlike `travel`: of two scalings running together, the one updated last
// wins.
Update rescale(const Node& node, Vec2 end) {
    return [end, start = Vec2{node.getScaleX(), node.getScaleY()}](Node& scaled, float t) {
        scaled.setScale(std::lerp(start.x, end.x, t), std::lerp(start.y, end.y, t));
    };
}

Update turn(const Node& node, float degrees) {
    return [degrees, start = node.getRotation()](Node& turning, float t) { turning.setRotation(start + degrees * t); };
}

std::uint8_t channelBetween(int from, int to, float t) {
    const float value = std::lerp(static_cast<float>(from), static_cast<float>(to), t);
    // An eased fade can overrun: from 0 to 255 at progress 1.088 gives 277, which would wrap round
    // to 21 without the clamp.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

Action delay(float seconds) {
    return timed(seconds, nullptr);
}

Action moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

// The end is worked out when the step starts, so successive relative moves build on one another.
Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return timed(seconds, [=](Node& node) { return travel(node, node.getPosition() + offset, height, jumps); });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return timed(seconds, [=](Node& node) { return travel(node, position, height, jumps); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return timed(seconds, [=](Node& node) { return rescale(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    return timed(seconds, [=](Node& node) { return rescale(node, Vec2{node.getScaleX(), node.getScaleY()} * factor); });
}

Action rotateBy(float seconds, float degrees) {
    return timed(seconds, [=](Node& node) { return turn(node, degrees); });
}

// The remainder picks the shorter way round: from 350 to 10 degrees it turns by +20, and the node
// ends at 370.
Action rotateTo(float seconds, float degrees) {
    return timed(seconds, [=](Node& node) { return turn(node, std::remainder(degrees - node.getRotation(), 360.0f)); });
}

Action fadeTo(float seconds, int opacity) {
    return timed(seconds, [=](Node& node) -> Update {
        return [=, start = node.getOpacity()](Node& fading, float t) {
            fading.setOpacity(channelBetween(start, opacity, t));
        };
    });
}

Action tintTo(float seconds, Color color) {
    return timed(seconds, [=](Node& node) -> Update {
        return [=, start = node.getColor()](Node& tinted, float t) {
            tinted.setColor({channelBetween(start.r, color.r, t), channelBetween(start.g, color.g, t),
                             channelBetween(start.b, color.b, t)});
        };
    });
}

// `apply` is referred to, not copied, so runs of the same action share any state it keeps. A Back
// curve hands it values beyond the two ends.
Action tween(float seconds, float from, float to, std::function<void(float)> apply) {
    return timed(seconds, [=, apply = std::move(apply)](Node&) -> Update {
        return [from, to, &apply](Node&, float t) { apply(std::lerp(from, to, t)); };
    });
}

// The node ends where it began only if the offsets add up to zero. Four offsets of 0.05 s done
// three times take 0.6 s.
Action shake(const std::vector<Vec2>& offsets, float secondsEach, int times) {
    std::vector<Action> moves;
    moves.reserve(offsets.size());
    for (const Vec2 offset : offsets) moves.push_back(moveBy(secondsEach, offset));
    return repeat(sequence(std::move(moves)), times);
}

Action animate(const std::vector<std::string>& frameNames, float secondsPerFrame) {
    const int count = static_cast<int>(frameNames.size());
    return timed(secondsPerFrame * static_cast<float>(count), [count, names = frameNames](Node& node) -> Update {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || count == 0) return nullptr;
        return [sprite, count, &names, shown = -1](Node&, float t) mutable {
            // With four pictures, progress 0.6 gives 2.4 and so index 2; progress 1 gives 4, which
            // the clamp brings back to the last picture.
            const int due = std::clamp(static_cast<int>(t * static_cast<float>(count)), 0, count - 1);
            // Starting `shown` at -1 makes the first picture count as new; after that the sprite
            // is touched only when the picture changes.
            if (due != std::exchange(shown, due)) sprite->setSpriteFrame(names[due]);
        };
    });
}

// Both ends are included: 2 to 0 gives 2, 1, 0, and equal ends give one name.
std::vector<std::string> frameNames(std::string_view pattern, int first, int last) {
    std::vector<std::string> names;
    const int step = first <= last ? 1 : -1;
    for (int number = first; number != last + step; number += step) names.push_back(format(pattern, number));
    return names;
}

// Recipes are shared, so the step is copied before it is changed. Composite and instant actions
// come back as they were, and easing a step twice keeps only the later curve.
Action eased(Ease ease, Action step) {
    const auto* plain = dynamic_cast<const Tween*>(step.getRecipe());
    if (!plain) return step;
    const auto bent = std::make_shared<Tween>(*plain);
    bent->ease = ease;
    return {bent->duration, bent};
}

}  // namespace quorravel
