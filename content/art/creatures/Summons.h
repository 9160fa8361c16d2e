#pragma once

#include "Art.h"

namespace quorravel::art {

inline constexpr int summonCount = 4;

// 0 unicorn, 1 carbuncle, 2 golem, 3 phoenix, centred on the origin within 100 × 100.
// `flourish` runs from 0 (at rest) to 1 (casting).
void drawSummon(Canvas& c, int kind, double flourish = 0);

}  // namespace quorravel::art
