#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

// The vocabulary of motion:
//
//     frame->runAction(sequence(delay(0.1f), moveBy(0.2f, {-width, 0}), call([this] { deleteSelf(); })));

namespace quorravel {

// Putting actions together.

/// One after another. Instant steps that follow one another run in the same frame, even if one removes the node.
Action sequence(std::vector<Action> steps);
/// All at once, until the longest has finished.
Action spawn(std::vector<Action> strands);
template <std::same_as<Action>... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
template <std::same_as<Action>... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}
Action repeat(Action action, int times);
Action repeatForever(Action action);
/// Acts on another node than the one that runs it. If that node is gone by then, only the time passes.
Action targeted(Node* target, Action action);

// Instant steps.

Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node&)> callback);
Action show();
Action hide();
Action removeSelf();
Action place(Vec2 position);
/// Puts a picture on a sprite.
Action showFrame(std::string frameName);

// Steps that take time. Moves and jumps add to whatever else moves the node meanwhile.

Action delay(float seconds);
Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 position);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action rotateBy(float seconds, float degrees);
Action rotateTo(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
inline Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}
inline Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}
Action tintTo(float seconds, Color color);
/// Hands `apply` a value that runs from `from` to `to`.
Action tween(float seconds, float from, float to, std::function<void(float)> apply);
/// Moves by each offset in turn, `secondsEach` apiece, and does all that `times` times.
Action shake(const std::vector<Vec2>& offsets, float secondsEach, int times = 1);

/// Shows each picture on a sprite for `secondsPerFrame`, and leaves the last one on it.
Action animate(const std::vector<std::string>& frameNames, float secondsPerFrame);
/// The names that a pattern with one number gives from `first` to `last`, up or down. Fill any other places first:
/// `frameNames(format("Character/%02d_back_%%02d.png", id), 0, 2)`.
std::vector<std::string> frameNames(std::string_view pattern, int first, int last);
inline Action animate(std::string_view pattern, int first, int last, float secondsPerFrame) {
    return animate(frameNames(pattern, first, last), secondsPerFrame);
}

enum class Ease { Linear, In, Out, InOut, QuintOut, BackIn, BackOut };
/// Bends the progress of one timed step (a move, a scale, a fade...).
Action eased(Ease ease, Action step);

}  // namespace quorravel
