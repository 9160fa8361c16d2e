#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "engine/base/Geometry.h"

namespace quorravel {

/// The monkey's own generator: what it rolls never shifts what the game draws. It uses none of the standard
/// distributions, which differ between libraries, so that a seed tells the same story everywhere.
class MonkeyDice {
public:
    explicit MonkeyDice(std::uint32_t seed) : generator_(seed) {}

    std::uint32_t seed() { return static_cast<std::uint32_t>(generator_()); }
    int below(std::size_t count) { return static_cast<int>(seed() % count); }
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool oneIn(int count) { return below(count) == 0; }
    Vec2 pointIn(const Rect& box) { return box.origin + Vec2{box.size.width * share(), box.size.height * share()}; }

    template <class Choices>
    auto pick(const Choices& choices) {
        return choices[below(std::size(choices))];
    }

private:
    float share() { return static_cast<float>(between(1, 999)) / 1000; }

    std::mt19937 generator_;
};

}  // namespace quorravel
