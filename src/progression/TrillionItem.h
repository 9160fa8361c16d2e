#pragma once

#include <array>

namespace quorravel {

/// What the player has of one of the offline score's producers: its level, and which of its upgrades.
struct TrillionItem {
    /// Its place in the tuning.
    int index = 0;
    int level = 0;
    std::array<bool, 3> upgrades{};

    void init(int place) { *this = {.index = place}; }
    void load();
};

}  // namespace quorravel
