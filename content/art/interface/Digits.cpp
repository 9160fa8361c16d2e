/*
 * Draws the strips of characters that numbers are put together from, and the clock's colon. Equal
 * cells let a character be found by its index times the cell's width.
 */
#include "Art.h"

#include <algorithm>

namespace quorravel::art {
namespace {

// One cell for each character, in the order of their codes.
void addStrip(Catalogue& art, const char* name, std::string_view characters, int cellWidth, int cellHeight, Color color,
              Color backing = pal::ink.alpha(0)) {
    // The painter keeps a view of the characters, not a copy, so callers must pass text that
    // outlives it, such as the literals below.
    art.add(Sheet::File, name, cellWidth * static_cast<int>(characters.size()), cellHeight, [=](Canvas& c) {
        c.fill(rect(0, 1, cellWidth * static_cast<double>(characters.size()), cellHeight - 1), backing);
        const double outline = cellHeight > 30 ? 3 : 2;
        const double size = cellHeight * 0.95;
        // The zero sets the height for all glyphs, so commas and points keep their place on the
        // line instead of being centred.
        const Bounds zero = lettering("0", size, Language::ZH).bounds();
        // With 10 pixels of room, a zero 8 wide would give 1.25, held to 1.15; one 12.5 wide is
        // squeezed to 0.8.
        const double widening = std::min(1.15, (cellWidth - 2 * outline - 1) / zero.width);
        for (std::size_t cell = 0; cell < characters.size(); ++cell) {
            const Shape glyph = lettering(characters.substr(cell, 1), size, Language::ZH).stretched(widening, 1);
            c.flat(glyph.moved((static_cast<double>(cell) + 0.5) * cellWidth, cellHeight / 2.0 - zero.centre().y),
                   linear({0, 0}, {0, cellHeight}, {pal::white, color.lighter(0.5), color}), outline);
        }
    });
}

const Chapter digits([](Catalogue& art) {
    addStrip(art, "Number/number_tower_head.png", ",-./0123456789", 22, 28, pal::cream);
    // The board's numbers lie over teeth, wool and snow, so their cells join up into a dark plate.
    const Color plate = pal::ink.alpha(0.7);
    addStrip(art, "Number/number_hp.png", "0123456789", 15, 24, pal::white, plate);
    addStrip(art, "Number/number_coffin.png", "0123456789", 15, 24, pal::yellow, plate);
    addStrip(art, "Number/number_summon.png", "0123456789", 30, 40, pal::gold);
    art.add(Sheet::UI, "Number/time_colon.png", 12, 28,
            [](Canvas& c) { c.flat(circle(6, 9, 2.5) + circle(6, 20, 2.5), pal::cream, 2); });
});

}  // namespace
}  // namespace quorravel::art
