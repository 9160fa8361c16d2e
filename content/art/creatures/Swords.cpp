/*
 * Draws the hero's swords from one table, in which a row holds path strings and colours and the
 * row's position is the sword's id. A single routine turns a row into a picture, adding the same
 * grip and pommel to each. Blades and guards must therefore keep to a shared frame, with the tip
 * near y -50 and the guard over the join between blade and grip.
 */
#include "creatures/Effects.h"
#include "creatures/Weapons.h"

namespace quorravel::art {
namespace {

struct Sword {
    const char* blade;
    // Needs at least one colour, because drawSword calls back() on it for the etching.
    std::vector<Color> metal;  // From the tip down.
    const char* etching;       // Lines on the blade.
    // The right half only, starting and ending on x = 0 so that the mirrored copy meets it without
    // a gap.
    const char* halfGuard;
    Color guard;
    Color grip;
    // Rows that leave this out get no gem, since drawSword tests its alpha.
    Color gem = pal::clear;
};

// The vectors are filled during start-up, so a static initialiser in another source file must not
// draw a sword: it could run before this table exists.
const Sword swords[swordCount] = {
    // 0 Wooden Sword
    {"M-11 18V-36Q-9-48 0-49Q9-48 11-36V18Z",
     {pal::sand, pal::wood},
     "M-4-34v14M4-16v16M-4-6v10",
     "M0 13H17Q22 18 17 23H0Z",
     pal::wood,
     pal::brown},
    // 1 Bronze Sword
    {"M-7 18Q-7 0-14-16Q-13-34 0-47Q13-34 14-16Q7 0 7 18Z",
     {rgb(0xffc27a), rgb(0xd9772f)},
     "M0-30V8",
     "M0 11Q19 11 18 27Q8 20 0 21Z",
     rgb(0x4fae94),
     pal::brown},
    // 2 Iron Sword
    {"M-11 18V-34L0-49L11-34V18Z",
     {pal::white, pal::steel},
     "M0-28V8",
     "M0 13H17L24 10V26L17 23H0Z",
     pal::stone,
     pal::navy},
    // 3 Pirate Cutlass
    {"M-7 18Q-3-8-15-25L-6-31L-10-49Q31-26 9 18Z",
     {pal::white, pal::ice},
     "M3-28Q9-12 2 8",
     "M0 13H14Q23 14 22 25Q14 21 0 23Z",
     pal::gold,
     pal::red},
    // 4 Noble Rapier
    {"M-5 14L-4-34L0-50L4-34L5 14Z",
     {pal::white, pal::steel},
     "M0-8V4",
     "M0 5Q17 5 18 22H25V27H0Z",
     pal::gold,
     pal::plum,
     pal::pink},
    // 5 Giant's Cleaver
    {"M-17 18V-28L18-48V-22L10-17L18-12V18Z",
     {pal::steel, pal::stone},
     "M-8-22v.1M-8-8v.1M-8 6v.1",
     "M0 14H22V24H0Z",
     pal::slate,
     pal::brown},
    // 6 Moonlight Katana
    {"M-7 16Q-11-18-1-43L12-50Q4-18 7 16Z",
     {pal::white, pal::sky},
     "M2-38q-5 6-2 12t-2 12t1 12t0 12",
     "M0 11Q16 11 16 16T0 21Z",
     pal::gold,
     pal::night},
    // 7 Fishbone Sword
    {"M-4 18V7L-18 10L-4-2V-7L-20-3L-4-16V-19L-16-18Q-16-40 0-49Q16-40 16-18L4-19V-16L20-3L4-7V-2L18 10L4 7V18Z",
     {pal::white, pal::cream},
     "M-8-33l6 6m0-6l-6 6M3-45l3 9",
     "M0 13L21 27Q8 27 0 23Z",
     pal::teal,
     pal::navy},
    // 8 Elven Leaf Blade
    {"M0 18Q-32-6-12-33Q-2-42 2-50Q8-38 15-26Q27-2 0 18Z",
     {pal::lime, pal::green},
     "M0-32V12M0-14l-9-9M0-14l9-9M0 2l-11-11M0 2l11-11",
     "M0 14Q12 16 21 6Q24 26 0 24Z",
     pal::wood,
     pal::forest,
     pal::pink},
    // 9 Flame Sword
    {"M-9 18Q-23 2-18-16L-11-8Q-19-30 4-50Q0-34 11-24L16-33Q22-16 14-4L21-7Q20 8 9 18Z",
     {pal::red, pal::orange, pal::yellow},
     "M0 10Q-7-2 0-10T-2-26",
     "M0 12L14 14L26 6Q25 25 0 25Z",
     pal::wine,
     pal::night,
     pal::gold},
    // 10 Frost Sword
    {"M-8 18L-21-8L-11-4L-16-30L-9-26L0-50L9-26L16-30L11-4L21-8L8 18Z",
     {pal::white, pal::ice, pal::sky},
     "M0-32V10M0-8l-7-9M0-8l7-9",
     "M0 11L14 13L27 20L14 25H0Z",
     pal::blue,
     pal::navy,
     pal::white},
    // 11 Thunder Sword
    {"M-8 18L-3 1L-19 3L-6-20L-17-19L11-50L5-30L19-32L8-9L21-11L8 18Z",
     {pal::white, pal::yellow, pal::gold},
     "M0-26L-2-12L5 2",
     "M0 13H13L18 7L26 24L15 21L0 25Z",
     pal::navy,
     pal::slate,
     pal::sky},
    // 12 Shadow Fang
    {"M-8 18L-18-2L-11-6Q-22-28-9-50Q-7-30 0-20Q7-30 9-50Q22-28 11-6L18-2L8 18Z",
     {pal::pink, pal::purple, pal::plum},
     "M0-12V8",
     "M0 12Q14 14 20 4Q33 12 32 28Q26 20 21 27Q15 20 9 27L0 25Z",
     pal::slate,
     pal::wine,
     pal::red},
    // 13 Angel's Sword
    {"M-9 18L-10-20L-16-26L0-50L16-26L10-20L9 18Z",
     {pal::white, pal::cream, pal::yellow},
     "M0-36V6M-6-26H6",
     "M0 13Q18 14 33-2Q37 8 30 13Q33 20 23 21Q23 28 13 26L0 25Z",
     pal::white,
     pal::gold,
     pal::teal},
    // 14 Starlight Sword, the legend
    {"M-9 18L-20 0L-13-4L-18-28L0-50L18-28L13-4L20 0L9 18Z",
     {pal::pink, pal::yellow, pal::lime, pal::sky, pal::purple},
     "M0-35l2 8l7 2l-7 2l-2 9l-2-9l-7-2l7-2z",
     "M0 5L8 13L22 12L34 1L31 20L15 24L16 34L0 27Z",
     pal::gold,
     pal::wine,
     pal::red},
};

}  // namespace

// The id must be from 0 to swordCount - 1, as it indexes the table directly.
void drawSword(Canvas& c, int id) {
    const Sword& sword = swords[id];
    const Shape blade = path(sword.blade);
    c.flat(blade, linear({0, -45}, {0, 15}, sword.metal));
    // Darkens the blade right of x = 0, which gives it a ridge down the middle. The rectangle
    // reaches further right than any blade in the table, and the clip trims it to the outline.
    c.clipped(blade, [&] { c.fill(rect(0, -50, 30, 70), pal::plum.alpha(0.18)); });
    c.stroke(path(sword.etching), sword.metal.back().darker(0.45), 2.5);
    // The grip starts at y 20, while most blades end at y 18. The guard, painted later, covers
    // that gap: on the centre line every guard spans at least y 14 to 21. The pommel hides the
    // lower end in the same way.
    c.paint(rect(-4.5, 20, 9, 22), sword.grip, {.shine = 0});
    c.stroke(path("M-4 30l8-2M-4 36l8-2"), sword.grip.lighter(0.4), 1.5);
    c.paint(circle(0, 43, 6), sword.guard);
    c.paint(fx::both(sword.halfGuard), sword.guard);
    if (sword.gem.a > 0) c.paint(circle(0, 18, 5), sword.gem, {.outline = 2});
}

}  // namespace quorravel::art
