#pragma once

#include <string>

#include "engine/action/Actions.h"
#include "services/AudioManager.h"
#include "ui/widgets/Motions.h"

// Sounds and shivers that the stories use again and again.

namespace quorravel {

/// Has an effect repeat for a while. The action itself takes no time.
inline Action sound(const std::string& name, float seconds) {
    return AudioManager::getInstance().playSfxWithAction(name, seconds);
}

/// Five jerks round the spot, each at most `reach` away from it.
inline Action tremble(float reach, float secondsEach, int times) {
    const float r = reach;
    return shake({{r, r}, {0, -2 * r}, {-2 * r, 2 * r}, {0, -2 * r}, {r, r}}, secondsEach, times);
}

/// Right, back, left and back.
inline Action rattle(float reach, float secondsEach, int times) {
    return shake({{reach, 0}, {-reach, 0}, {-reach, 0}, {reach, 0}}, secondsEach, times);
}

/// Left, right across and back.
inline Action wobble(int times) {
    return shake({{-5, 0}, {10, 0}, {-5, 0}}, 0.05f, times);
}

}  // namespace quorravel
