#pragma once

#include "engine/action/Actions.h"

// How pop-ups come and go.

namespace quorravel {

class Node;

/// The height of the screen's safe area: far enough up for any pop-up to be out of sight.
float safeHeight();

/// From one safe height above a node's place down to it, and up out of sight again.
Action slideDown(float seconds);
Action slideUp(float seconds);

/// By a whole screen's width.
Action slideRight(float seconds);
Action slideLeft(float seconds);

/// Sets a node to a small scale and lets it grow to its full size.
void popIn(Node* node, float fromScale, float seconds = 0.2f);

/// Plays a sound effect, as a step that takes no time.
Action sound(const std::string& name);

}  // namespace quorravel
