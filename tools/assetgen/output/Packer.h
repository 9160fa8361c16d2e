#pragma once

#include <cstddef>
#include <vector>

namespace quorravel::art {

// A rectangle to be packed; `id` is the caller's.
struct Tile {
    std::size_t id;
    int width;
    int height;
    int x = 0;
    int y = 0;
};

struct Page {
    int width = 1;
    int height = 1;
    std::vector<Tile> tiles;
};

// Places the tiles on as few pages as it can, each no larger than it has to be. Throws if a tile exceeds `maxSide`.
std::vector<Page> pack(std::vector<Tile> tiles, int maxSide);

}  // namespace quorravel::art
