#pragma once

#include "world/Heroes.h"

namespace quorravel::art {

// Characters are small, so their lines are finer than the house style's.
inline constexpr Style fineLine{.outline = 2, .shine = 0.7};

// What makes the one shared figure a warrior or a princess.
struct Costume {
    enum class Cut { Tunic, Robe, Gown };

    Color hair;  // Clear for none.
    Color clothes;
    Color trim;
    Cut cut;
    // Hat, beard and the like, round the middle of the head. Never asked to face right: that is left, reflected.
    void (*headgear)(Canvas&, Facing);
    // What hangs on the back, as seen from behind with the feet at the origin. May be null.
    void (*pack)(Canvas&);
    double hairLength = 0;  // How far it falls below the head.
    double fist = 4.2;
};

const Costume& costumeOf(int id);

}  // namespace quorravel::art
