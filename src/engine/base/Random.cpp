/*
 * Keeps the game's one Mersenne Twister, whose reseeding a pinned seed overrides.
 */
#include "engine/base/Random.h"

#include <random>

namespace quorravel {

namespace {
std::mt19937 generator;
std::optional<std::uint32_t> pinnedSeed;
}  // namespace

int randomInt() {
    // Dropping one of the 32 bits leaves 31, so the int is never negative.
    return static_cast<int>(generator() >> 1);
}

void seedRandom(std::uint32_t seed) {
    generator.seed(pinnedSeed.value_or(seed));
}

void pinRandomSeed(std::optional<std::uint32_t> seed) {
    pinnedSeed = seed;
    if (seed) generator.seed(*seed);
}

}  // namespace quorravel
