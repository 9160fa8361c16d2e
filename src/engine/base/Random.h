#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quorravel {

/// The next number of the game's one random generator: 0 to 2^31 − 1, the same on every platform for a given seed.
int randomInt();

/// 0 to `bound` − 1; 0 when the bound is not positive.
inline int randomBelow(int bound) {
    return bound > 0 ? randomInt() % bound : 0;
}

/// One of the entries, each as likely as the next; nothing when there are none.
template <class T>
std::optional<T> randomEntry(const std::vector<T>& entries) {
    if (entries.empty()) return std::nullopt;
    return entries[randomBelow(static_cast<int>(entries.size()))];
}

/// Restarts the generator, with the pinned seed instead if there is one.
void seedRandom(std::uint32_t seed);

/// Lets a host decide the seed, whatever the game asks for later. Takes effect at once.
void pinRandomSeed(std::optional<std::uint32_t> seed);

}  // namespace quorravel
