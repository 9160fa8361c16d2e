/*
 * Draws collectable items and a coffin, each built up from back to front around the origin. Most
 * are fixed pictures; the chest moves continuously with its opening, and the coffin adds a last
 * layer when cracked. The coin bag reuses the coin painter at a smaller scale, so a change to the
 * coin shows on the bag too.
 */
#include "creatures/Treasure.h"

#include "creatures/Effects.h"

namespace quorravel::art {

using fx::both;

void drawCoin(Canvas& c) {
    c.paint(circle(0, 0, 43), pal::gold, {.outline = 5});
    c.flat(circle(0, 0, 29), pal::gold.mix(pal::orange, 0.45), 3, pal::yellow);
    // The brown star lies slightly lower and to the right, so its uncovered edge reads as the
    // shadow of the yellow one.
    c.fill(star(1, 3, 25, 12, 5, 4), pal::brown.alpha(0.5));
    c.fill(star(0, 0, 25, 12, 5, 4), pal::yellow);
}

void drawCoinBag(Canvas& c) {
    c.paint(both("M0-18H12Q42 0 40 26Q38 44 0 44Z") + path("M-10-18L-24-38Q-14-46-7-39Q0-47 7-39Q14-46 24-38L10-18Z"),
            pal::sand);
    c.paint(box(0, -19, 32, 8, 4), pal::red);
    c.at(0, 15, 0.46, [&] { drawCoin(c); });
}

void drawDiamond(Canvas& c) {
    c.flat(polygon({{-25, -34}, {25, -34}, {45, -9}, {0, 42}, {-45, -9}}), pal::sky, 4);
    c.fill(path("M-25-34L-17-9H-45ZM0-34L17-9H-17Z"), pal::white.mix(pal::ice, 0.5));
    c.fill(path("M-25-34H0L-17-9ZM25-34L45-9H17ZM-17-9H17L0 42Z"), pal::sky.mix(pal::ice, 0.5));
    c.fill(path("M17-9H45L0 42Z"), pal::blue);
    c.fill(fx::twinkle(-19, -12, 14), pal::white);
}

void drawPotion(Canvas& c) {
    const Shape flask = circle(0, 13, 32) + rect(-10, -30, 20, 20);
    c.paint(rect(-9, -45, 18, 16, 3), pal::wood);
    c.flat(flask, pal::ice, 3.5);
    // Clipping at radius 28 inside a flask of radius 32 leaves a rim of glass around the liquid.
    c.clipped(circle(0, 13, 28), [&] { c.paint(path("M-34-2Q-16-10 0-3T34-4V46H-34Z"), pal::purple, {.outline = 0}); });
    c.paint(box(0, -29, 29, 8, 4), pal::ice);
    c.stroke(arc(0, 13, 23, 190, 235), pal::white, 4);
    c.text("MP", 0, 17, {.size = 27, .outline = 2.5, .ink = pal::plum});
}

void drawChest(Canvas& c, double opening) {
    const auto bands = [&](double top, double height) {
        c.paint(rect(24, top, 10, height, 2).mirrored(), pal::gold, {.outline = 2});
    };
    // The dark inside grows upwards behind the box. At opening 1 it spans y -20 to 4, so its lower
    // edge still lies hidden below the box's top at y 0.
    c.flat(rect(-38, -4 - 16 * opening, 76, 24), pal::wine.darker(0.5));
    if (opening > 0) c.glow(0, -6, 42, pal::yellow);
    c.paint(rect(-42, 0, 84, 38, 5), pal::red.darker(0.12));
    bands(0, 38);
    c.at(0, -20 * opening, [&] {
        // Flattening keeps the raised lid within the 100-unit square: its top ends at -35 * 0.7 -
        // 20 = -44.5, where full height would reach -55.
        c.stretched(1, 1 - 0.3 * opening, {}, [&] {
            c.paint(both("M0-35H26Q44-34 44-2H0Z"), pal::red);
            bands(-35, 33);
            c.paint(box(0, -2, 90, 8, 3), pal::gold, {.outline = 2.5});
        });
    });
    c.paint(both("M0-8H11V10Q8 18 0 20Z"), pal::gold, {.outline = 2.5});
    c.fill(circle(0, 2, 4) + rect(-2, 2, 4, 10), pal::ink);
}

void drawCoffin(Canvas& c, bool cracked) {
    const Shape lid = polygon({{-22, -46}, {22, -46}, {40, -20}, {28, 46}, {-28, 46}, {-40, -20}}, 4);
    c.paint(lid, pal::navy.lighter(0.15));
    c.stroke(lid.scaled(0.82), pal::gold, 3);
    c.paint(both("M0 8Q14-4 15 9Q13 18 0 27Z"), pal::pink, {.outline = 2});
    c.flat(box(0, -16, 38, 16, 7), pal::ink, 2, pal::gold);
    c.fill(ellipse(8, -16, 4.5, 5.5).mirrored(), pal::white);
    c.fill(circle(7, -16, 2.4).mirrored(), pal::ink);
    if (!cracked) return;
    const Shape cracks = path("M14-46L8-36L15-30M-37-4L-22 2L-26 12L-14 22M34 12L22 18L25 28L12 36L14 46");
    // One path is stroked twice, so the narrow yellow line keeps 2 units of ink on either side.
    c.stroke(cracks, pal::ink, 6);
    c.stroke(cracks, pal::yellow, 2);
}

}  // namespace quorravel::art
