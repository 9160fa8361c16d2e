#pragma once

#include <cstdint>

namespace quorravel::art {

// Scatters grass, stars and pebbles the same way on every machine. C++ leaves the order in which arguments are worked
// out open, so draw each number in a statement of its own (or inside one pair of braces).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15 + 1) {}

    double between(double low, double high) {
        state_ = state_ * 6364136223846793005 + 1442695040888963407;
        return low + (high - low) * static_cast<double>(state_ >> 32) / 4294967296.0;
    }
    int below(int count) { return static_cast<int>(between(0, count)); }
    bool chance(double probability) { return between(0, 1) < probability; }

private:
    std::uint64_t state_;
};

}  // namespace quorravel::art
