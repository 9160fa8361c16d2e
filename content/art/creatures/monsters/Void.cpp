/*
 * Draws the monsters of the void and registers them in one Chapter. Three of them look out of
 * `loneEye`, a single eye drawn round the origin that callers place with `at`; it keeps its own
 * shut marks, since `eyePair` would mirror it. The triangular shard and comet are each drawn once
 * and registered a second time through `flipped`. The two bosses are built from stars and discs
 * laid over each other, with the shared faces on top.
 */
#include "creatures/monsters/Monster.h"

namespace quorravel::art::monsters {
namespace {

void loneEye(Canvas& c, const Look& look, double radius, Color iris) {
    c.flat(ellipse(0, 0, radius * 1.2, radius), pal::white, 2.5);
    if (look.mood != Mood::Calm) {
        const Shape shut =
            path(look.mood == Mood::Hurt ? "M-8 1Q0-5 8 1M0-2V4M-5-1L-6 4M5-1L6 4" : "M-5-5L5 5M5-5L-5 5");
        // Returning here leaves out the iris, so a shut eye is the mark alone on the white.
        return c.stroke(shut.scaled(radius / 10), pal::ink, 1.2 + radius * 0.12);
    }
    // The gaze jumps from one side to the other: with radius 20 it is -4 on beat 0 and 4 on beat
    // 1. The iris then ends at 0.92 of the radius, inside a white that is 1.2 wide.
    const double gaze = radius * 0.2 * (2 * look.beat - 1);
    c.paint(circle(gaze, 0, radius * 0.72), iris, {.outline = 1.2});
    c.fill(ellipse(gaze, 0, radius * 0.22, radius * 0.55), pal::ink);
    c.fill(circle(gaze - radius * 0.3, -radius * 0.3, radius * 0.18), pal::white);
}

void watcher(Canvas& c, const Look& look) {
    c.cord(path("M20 20Q24 42 38 35M8 24Q6 36 12 39M18-18L32-31").mirrored(), look.color.darker(0.15), 6, 2.5);
    c.paint(ellipse(0, -3, 38, 34), look.color);
    // A loop and not `mirrored` places the side eyes, so that both glance the same way; mirrored,
    // they would turn cross-eyed and back.
    for (const int x : {-32, 32}) c.at(x, -33, [&] { loneEye(c, look, 7, pal::gold); });
    c.at(0, -11, [&] { loneEye(c, look, 16, pal::teal); });
    jaws(c, look, 11, 18, 13, 5);
}

// Fills the lower left half of its cell.
void shard(Canvas& c, const Look& look) {
    c.flat(polygon({{-42, -42}, {42, 42}, {-42, 42}}, 3), look.color);
    // The next three fills are bevels, light on the left, dark below and mid-toned on the slope.
    // They share their inner corners, so a corner has to be moved in both bevels that meet there.
    c.fill(path("M-42-40L-33-19V33L-42 42Z"), look.color.lighter(0.55));
    c.fill(path("M-42 42L-33 33H19L40 42Z"), look.color.darker(0.3));
    c.fill(path("M-41-41L41 41L19 33L-33-19Z"), look.color.lighter(0.25));
    // The eye is 14.4 wide to each side, which just fits between the left bevel at -33 and the
    // slope.
    c.at(-17, 13, [&] { loneEye(c, look, 12, pal::red); });
    c.fill(fx::twinkle(-33, -22, 5 + 4 * look.beat), pal::white);
}

// Its tail fans out over the upper left half of the cell.
void comet(Canvas& c, const Look& look) {
    const Shape tail = path("M-42-30Q-42-42-30-42H41L19-25L22-19L1-6L2 2L-6 1L-19 22L-25 19L-42 41Z");
    c.flat(tail, radial({-30, -30}, 70, {pal::white, look.color.lighter(0.2), look.color.darker(0.15)}));
    // Star, eyes and smirk are drawn inside one tilt that goes from -10 to 0, so the face turns
    // with the head while the tail stays still.
    c.at(-19, -18, 1, -10 + 10 * look.beat, [&] {
        c.paint(star(0, 0, 26, 16, 5, 5), pal::yellow, {.outline = 2.5});
        beadyEyes(c, look, 0, 7, 3.8);
        smirk(c, look, 7, 5);
    });
}

void livingSeal(Canvas& c, const Look& look) {
    const Shape tablet = polygon({{0, -76}, {76, 0}, {0, 76}, {-76, 0}}, 9);
    c.paint(tablet, look.color);
    // The dark panel and its gold rim both scale the tablet by 0.76; the two factors have to stay
    // equal.
    c.fill(tablet.scaled(0.76), radial({0, 0}, 56, {look.color.darker(0.3), pal::night}));
    c.stroke(tablet.scaled(0.76), pal::gold, 2.5);
    fx::around(c, 4, 42, 0, [&] { fx::sparkle(c, 0, 0, 6 + 3 * look.beat, pal::yellow); });
    c.at(0, -10, [&] { loneEye(c, look, 20, pal::orange); });
    jaws(c, look, 16, 19, 16, 4);
}

// The last two bosses are masks that the demon lord has hung in the sky.
void falseSun(Canvas& c, const Look& look) {
    c.paint(star(0, 0, 96, 72, 8, 6).rotated(3 * look.beat), pal::red);
    // Eight rays stand 45 degrees apart, so half of that puts these between the red ones. Turned
    // so, a ray of 104 reaches only about 96 along either axis and stays within the boss's 100.
    c.paint(star(0, 0, 104, 62, 8, 6).rotated(22.5), pal::orange);
    c.paint(circle(0, 0, 68), look.color);
    c.stroke(circle(0, 0, 60), pal::orange, 2);
    c.paint(both("M0-58L9-44L0-30Z"), pal::red, {.outline = 2.5});
    c.fill(path("M10-14Q34-44 56-30Q58 4 30 6Q14 4 10-14Z").mirrored() + circle(46, 18, 8).mirrored(), pal::orange);
    glaringEyes(c, look, -13, 29, 15, pal::red);
    jaws(c, look, 20, 34, 32, 6);
    c.paint(both("M0 6Q14 4 24 14Q36 18 42 6Q44 28 22 24Q8 22 0 15Z"), pal::wine, {.outline = 2});
}

void falseMoon(Canvas& c, const Look& look) {
    c.paint(star(0, 0, 103, 95, 8, 8).rotated(22.5).scaled(0.98), pal::plum);
    c.fill(circle(0, 0, 86), radial({0, 0}, 86, {pal::purple, pal::navy}));
    const Shape crescent = path("M44-76C-20-110-88-60-88 0C-88 60-20 110 44 76C-20 84-58 44-58 0C-58-44-20-84 44-76Z");
    c.paint(circle(4, 0, 64), look.color);
    c.paint(crescent, pal::yellow);
    c.fill(circle(24, -46, 7) + circle(52, 18, 6) + circle(-12, -48, 4) + circle(-38, 24, 5), look.color.darker(0.15));
    for (const int degrees : {-42, 0, 42}) {
        const Point place = polar(80, degrees);
        fx::sparkle(c, place.x, place.y, 8 + 3 * look.beat, pal::yellow);
    }
    // The crescent takes up the left side, so the face moves 5 to the right. The shift wraps the
    // calls because eyes and mouth are centred on x = 0.
    c.at(5, 0, [&] {
        c.fill(path("M4-10L50-34Q56 6 28 6L24 22L20 5Q8 2 4-10Z").mirrored(), pal::plum.darker(0.3));
        glowingEyes(c, look, -9, 29, 13, pal::sky);
        jaws(c, look, 26, 25, 24);
    });
}

const Chapter theVoid([](Catalogue& art) {
    addMonster(art, 23, watcher, pal::pink, pal::orange);
    addMonster(art, 24, shard, pal::sky, pal::pink);
    // `flipped` is a template and not a lambda with a capture, so that the result is still a plain
    // function and fits `Body`.
    addMonster(art, 25, flipped<shard>, pal::sky, pal::pink);
    addMonster(art, 26, comet, pal::teal, pal::red);
    addMonster(art, 27, flipped<comet>, pal::teal, pal::red);
    addMonster(art, 57, livingSeal, pal::sky, pal::pink);
    addBoss(art, "07_00", falseSun, pal::gold);
    addBoss(art, "07_01", falseMoon, pal::steel);
});

}  // namespace
}  // namespace quorravel::art::monsters
