/*
 * Packs rectangles onto pages by keeping a list of the largest empty rectangles of the page in
 * hand. pack sorts the tiles, then has fillPage fill one page after another until no tile waits.
 * For each tile fillPage chooses a space, and occupy cuts the tile out of the list.
 */
#include "output/Packer.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace quorravel::art {
namespace {

struct Space {
    int left, top, right, bottom;

    bool holds(const Tile& tile) const { return right - left >= tile.width && bottom - top >= tile.height; }
    bool contains(const Space& o) const {
        return left <= o.left && top <= o.top && right >= o.right && bottom >= o.bottom;
    }
    // Strict comparisons, so spaces that only share an edge with a tile stay whole.
    bool overlaps(const Space& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// `spaces` are all the largest empty rectangles of a page; they overlap one another.
void occupy(std::vector<Space>& spaces, const Space& used) {
    std::vector<Space> pieces;
    std::erase_if(spaces, [&](const Space& space) {
        if (!space.overlaps(used)) {
            return false;
        }
        // Up to four full-length strips remain around the tile. A 30 by 20 tile in the top left
        // corner of a 100 by 100 space leaves {30, 0, 100, 100} and {0, 20, 100, 100}; the other
        // two are empty and are dropped below.
        pieces.insert(pieces.end(), {{space.left, space.top, used.left, space.bottom},
                                     {used.right, space.top, space.right, space.bottom},
                                     {space.left, space.top, space.right, used.top},
                                     {space.left, used.bottom, space.right, space.bottom}});
        return true;
    });
    for (const Space& piece : pieces) {
        if (piece.left < piece.right && piece.top < piece.bottom &&
            std::ranges::none_of(spaces, [&](const Space& space) { return space.contains(piece); })) {
            // Only the largest rectangles are kept, so the new piece replaces those inside it.
            std::erase_if(spaces, [&](const Space& space) { return piece.contains(space); });
            spaces.push_back(piece);
        }
    }
}

// Puts each tile as high up as it will go, and leaves in `tiles` those that found no room.
Page fillPage(std::vector<Tile>& tiles, int width, int height) {
    Page page;
    std::vector<Space> spaces{{0, 0, width, height}};
    std::vector<Tile> leftOver;
    for (Tile tile : tiles) {
        // False sorts before true, so spaces that hold the tile come first, then the highest, then
        // the leftmost. If none holds it, the minimum is still some space, hence the second test.
        const auto best = std::ranges::min_element(
            spaces, {}, [&](const Space& space) { return std::tuple(!space.holds(tile), space.top, space.left); });
        if (best == spaces.end() || !best->holds(tile)) {
            leftOver.push_back(tile);
            continue;
        }
        tile.x = best->left;
        tile.y = best->top;
        occupy(spaces, {tile.x, tile.y, tile.x + tile.width, tile.y + tile.height});
        page.width = std::max(page.width, tile.x + tile.width);
        page.height = std::max(page.height, tile.y + tile.height);
        page.tiles.push_back(tile);
    }
    tiles = leftOver;
    return page;
}

}  // namespace

std::vector<Page> pack(std::vector<Tile> tiles, int maxSide) {
    // Negated, so that the tiles with the longest side come first; the id settles ties.
    std::ranges::sort(tiles, {}, [](const Tile& tile) {
        return std::tuple(-std::max(tile.width, tile.height), -tile.height, -tile.width, tile.id);
    });
    std::vector<Page> pages;
    while (!tiles.empty()) {
        // fillPage overwrites its list, and the narrower trials need the full one again.
        const std::vector<Tile> waiting = tiles;
        Page page = fillPage(tiles, maxSide, maxSide);
        // Without this, a tile that fits nowhere would keep the loop running for ever.
        if (page.tiles.empty()) {
            throw std::runtime_error("a picture is larger than a sheet");
        }
        // The last page has room to spare, and a narrower one may waste less of it.
        for (int width = maxSide - 64; tiles.empty() && width > 0; width -= 64) {
            std::vector<Tile> rest = waiting;
            const Page narrower = fillPage(rest, width, maxSide);
            // A trial counts only if it still takes every waiting tile.
            if (rest.empty() && narrower.width * narrower.height < page.width * page.height) {
                page = narrower;
            }
        }
        pages.push_back(page);
    }
    return pages;
}

}  // namespace quorravel::art
