/*
 * Enters plain pictures in the catalogue, each filled edge to edge with one colour, so that even a
 * 1 by 1 picture holds everything needed when it is stretched.
 */
#include "Art.h"

namespace quorravel::art {
namespace {

// Plain colours that the game stretches over the screen.
const Chapter shades([](Catalogue& art) {
    const auto add = [&](Sheet sheet, const char* name, int side, Color color) {
        art.add(sheet, name, side, side, [=](Canvas& c) { c.fill(color); });
    };
    const Color shade = pal::ink.mix(pal::black, 0.6).alpha(0.62);
    add(Sheet::File, "dummy.png", 256, shade);
    add(Sheet::File, "Tutorial/dummy.png", 1, shade);
    add(Sheet::File, "Ads/none.png", 1, pal::clear);
    add(Sheet::BossCutIn, "BossCutIn/bg_cutin_boss.png", 144, pal::wine.darker(0.4).alpha(0.55));
});

}  // namespace
}  // namespace quorravel::art
