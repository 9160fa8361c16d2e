#pragma once

#include "Effect.h"
#include "Score.h"

namespace quorravel::sound {

/// One turn of the loop, left and right interleaved. Whatever rings past its end sounds at its start, so it has no
/// seam. Every piece comes out equally loud.
Samples mixMusic(const Score& score);

/// In mono, starting and ending in silence.
Samples mixEffect(const Effect& effect);

}  // namespace quorravel::sound
