/*
 * Draws the weapon of one partner, chosen by number. Each painter works round the origin, builds
 * its picture from back to front and keeps within about 50 units of the centre, so a caller can
 * place, scale or turn any of them alike. `drawPartnerWeapon` is the only way in and looks the
 * painter up in a table.
 */
#include "creatures/Effects.h"
#include "creatures/Treasure.h"
#include "creatures/Weapons.h"

namespace quorravel::art {
namespace {

using fx::both;

void axe(Canvas& c) {
    c.paint(capsule({0, -40}, {0, 43}, 5), pal::wood);
    c.paint(both("M0-28Q16-28 24-44Q50-16 24 12Q16-6 0-6Z"), pal::steel);
    c.stroke(both("M26-32Q37-16 26 0"), pal::white);
    c.paint(box(0, -17, 15, 26, 3), pal::red);
}

void arrow(Canvas& c) {
    c.paint(both("M0 14L15 26V46L0 36Z"), pal::green);
    c.paint(capsule({0, -24}, {0, 40}, 3.5), pal::sand);
    // The head is painted last and reaches down to -16, hiding the shaft's upper end at -24.
    c.paint(both("M0-48L17-16L0-23Z"), pal::steel);
}

void dagger(Canvas& c) {
    c.paint(path("M-11 8Q-16-24 10-46Q6-26 14-14L8-10L12 8Z"), pal::steel);
    c.paint(circle(0, 37, 10).holed(circle(0, 37, 5)), pal::gold);
    c.paint(rect(-6, 10, 12, 19), pal::forest);
    // The guard covers the seam between the blade, which ends at 8, and the grip, which starts at
    // 10.
    c.paint(path("M-22-2Q-14 8 0 5T22 18Q10 12 0 15T-22-2Z"), pal::gold);
}

void fireball(Canvas& c) {
    c.flat(fx::flame(0, 44, 92), pal::red);
    // The inner flame's foot is 4 higher but its tip 16 lower (-32 against -48), so red shows all
    // the way round.
    c.fill(fx::flame(0, 40, 72), pal::orange);
    c.fill(circle(0, 18, 19), pal::yellow);
    c.fill(circle(-3, 16, 10), pal::white);
}

void holyMace(Canvas& c) {
    c.paint(capsule({0, -10}, {0, 42}, 5), pal::white);
    c.paint(star(0, -19, 30, 17, 8) + circle(0, 42, 7) + box(0, 12, 20, 7, 3), pal::gold);
    c.paint(circle(0, -19, 15), pal::white, {.outline = 2});
    c.fill(fx::twinkle(0, -19, 13), pal::blue);
}

void ironFist(Canvas& c) {
    c.paint(rect(-22, 16, 44, 26, 5), pal::orange);
    c.paint(rect(-30, -24, 60, 46, 15), pal::stone);
    // Four fingers, 13 wide at steps of 15, run from -29 to 29 with gaps of 2.
    for (int x = -30; x < 30; x += 15) c.paint(rect(x + 1, -39, 13, 33, 6), pal::steel, {.outline = 2.5});
    c.paint(capsule({-28, 2}, {-2, 4}, 9, 7), pal::steel);
}

void lute(Canvas& c) {
    c.paint(rect(-5, -36, 10, 40) + box(0, -38, 17, 18, 4) + circle(12, -38, 3).mirrored(), pal::brown);
    c.paint(both("M0-14C14-14 28 10 28 24Q26 46 0 46Z"), pal::wood.lighter(0.2));
    c.flat(circle(0, 13, 8), pal::ink, 2.5, pal::gold);
    c.fill(box(0, 33, 22, 5, 2), pal::brown);
    c.stroke(both("M2.5-38V32"), pal::cream, 1.4);
}

void shuriken(Canvas& c) {
    Shape blades = circle(0, 0, 15);
    // The four quarter turns are gathered into one shape with the hub and painted once, so no
    // outlines cross where the blades meet.
    for (int turn = 0; turn < 4; ++turn) blades += path("M-13-4Q-17-32 8-46Q2-24 14-8Z").rotated(turn * 90);
    c.paint(blades, pal::steel);
    c.flat(circle(0, 0, 6), pal::ink, 4, pal::slate);
}

void lance(Canvas& c) {
    c.paint(capsule({0, 20}, {0, 44}, 4.5), pal::navy);
    const Shape cone = both("M0-50L13 12L23 24Q10 29 0 28Z");
    c.paint(cone, pal::steel);
    // The stripes overrun the cone on both sides and are trimmed to it.
    c.clipped(cone, [&] { c.stroke(path("M-20-14l40-16M-20 4l40-16M-24 22l48-18"), pal::blue, 6); });
}

void broom(Canvas& c) {
    c.cord(path("M0 10V-26Q0-36 7-44"), pal::wood, 7);
    c.paint(both("M0 2H8Q26 20 23 44L14 39L9 47L0 41Z"), pal::gold);
    c.stroke(both("M4 18L6 33M11 18L15 30"), pal::wood, 2);
    c.paint(both("M0 4L18-5V14L0 9Z") + circle(0, 6, 5), pal::purple, {.outline = 2.5});
}

void crown(Canvas& c) {
    c.paint(ellipse(0, 0, 28, 20), pal::pink);
    c.paint(both("M0-28L16 2L38-16L30 26H0Z") + circle(38, -19, 6).mirrored() + circle(0, -30, 7), pal::gold);
    c.paint(box(0, 27, 66, 13, 6), pal::white);
    c.paint(both("M0 1Q10-7 11 3Q10 9 0 16Z"), pal::red, {.outline = 2});
}

}  // namespace

void drawPartnerWeapon(Canvas& c, int partner) {
    // The order is the partner numbering, which starts at 1, so partner 7 gets `drawCoinBag`. Too
    // many entries would not compile, but too few would leave null pointers at the end.
    constexpr void (*weapons[partnerWeaponCount])(Canvas&) = {
        axe, arrow, dagger, fireball, holyMace, ironFist, drawCoinBag, lute, shuriken, lance, broom, crown};
    // There is no range check: `partner` must lie between 1 and `partnerWeaponCount`.
    weapons[partner - 1](c);
}

}  // namespace quorravel::art
