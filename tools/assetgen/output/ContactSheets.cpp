/*
 * Lays pictures out in captioned cells, row by row, and writes the pages as numbered PNGs. Layout
 * runs first and in sequence, since each cell's place depends on the ones before it; the pages are
 * then drawn in parallel. Both steps take the scale from scaleOf(), which keeps a cell's size and
 * its contents in step.
 */
#include "output/Output.h"
#include "output/Packer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace quorravel::art {
namespace {

constexpr int pageSide = 1600;
constexpr int gap = 8;
constexpr int captionHeight = 30;
constexpr int narrowestCell = 96;

double scaleOf(const Picture& picture, double zoom) {
    // The longer side may be at most 1600 - 16 - 30 = 1554 pixels, so even the largest cell fits
    // on an empty page with its caption: at zoom 1 a side of 3108 is halved.
    return std::min(zoom, (pageSide - 2.0 * gap - captionHeight) / std::max(picture.width, picture.height));
}

// Rows in the catalogue's order, so that the frames of an animation stay side by side.
std::vector<Page> layOut(const std::vector<Picture>& pictures, double zoom) {
    std::vector<Page> pages(1);
    int x = gap;
    int y = gap;
    for (std::size_t id = 0; id < pictures.size(); ++id) {
        const double scale = scaleOf(pictures[id], zoom);
        const int width = std::max(narrowestCell, static_cast<int>(pictures[id].width * scale));
        const int height = static_cast<int>(pictures[id].height * scale) + captionHeight;
        if (x + width + gap > pageSide) {
            x = gap;
            // The page height already includes the gap below the lowest cell so far, so rows of
            // uneven height do not overlap.
            y = pages.back().height;
        }
        if (y + height + gap > pageSide) {
            pages.emplace_back();
            x = y = gap;
        }
        Page& page = pages.back();
        page.tiles.push_back({id, width, height, x, y});
        x += width + gap;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + height + gap);
    }
    return pages;
}

void drawCell(Canvas& page, const Tile& cell, const Picture& picture, double scale) {
    // Centres a picture narrower than its cell: 40 pixels in a cell of 96 start 28 in.
    const int left = cell.x + (cell.width - static_cast<int>(picture.width * scale)) / 2;
    page.at(left, cell.y, scale, [&] {
        page.fill(rect(0, 0, picture.width, picture.height), rgb(0x66758a));
        page.draw(picture.draw(), 0, 0);
    });
    const std::string name = picture.name.substr(0, picture.name.rfind('.'));
    // Becomes 0 when there is no slash, as npos wraps round.
    const std::size_t slash = name.rfind('/') + 1;
    const std::string caption =
        name.substr(slash) + '\n' + name.substr(0, slash) + named("%dx%d", picture.width, picture.height);
    page.text(caption, cell.x + cell.width / 2.0, cell.y + cell.height - captionHeight / 2.0,
              {.size = 12, .outline = 0, .maxWidth = static_cast<double>(cell.width), .lineHeight = 1.1});
}

}  // namespace

void writeContactSheets(const std::vector<Picture>& pictures, const std::string& folder, double zoom) {
    const std::vector<Page> pages = layOut(pictures, zoom);
    const auto fileOf = [&](std::size_t index) { return folder + named("/page-%02zu.png", index + 1); };
    std::filesystem::create_directories(folder);
    // Removes pages left from a longer run until a number is missing: with 3 pages now and 5
    // before, page-04 and page-05 go. Other files in the folder stay.
    for (std::size_t stale = pages.size(); std::filesystem::remove(fileOf(stale));) {
        ++stale;
    }
    inParallel(pages.size(), [&](std::size_t index) {
        Canvas page(pages[index].width, pages[index].height);
        page.fill(rgb(0x394150));
        for (const Tile& cell : pages[index].tiles) {
            drawCell(page, cell, pictures[cell.id], scaleOf(pictures[cell.id], zoom));
        }
        page.writePng(fileOf(index));
    });
    std::printf("%zu pictures on %zu pages in %s\n", pictures.size(), pages.size(), folder.c_str());
}

}  // namespace quorravel::art
