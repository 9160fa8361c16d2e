#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace quorravel {

/// Keeps track of the kinds of sword and partner, the skills and the summons that the player has had so far.
class Arrivals {
public:
    /// Those that have come since it was last asked, by number, as in "swords 3 7, summons 1, 12 skill levels".
    std::string takeNews();

private:
    std::set<std::pair<std::string, int>> known_;
    std::int64_t levels_ = 0;
};

}  // namespace quorravel
