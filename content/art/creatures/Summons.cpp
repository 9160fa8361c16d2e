/*
 * Paints the four summoned creatures as stacks of vector shapes on a Canvas. Later calls cover
 * earlier ones, so the order of statements is the depth order. The flourish goes straight into
 * coordinates, angles and sizes, which makes rest and casting the two ends of one continuous pose.
 * The public entry point picks a painter from a table by number and shrinks what it draws.
 */
#include "creatures/Summons.h"

#include "creatures/Effects.h"

namespace quorravel::art {
namespace {

using fx::both;

// Ink stands twice in the gradient, so the dark holds on down the eye and the iris colour comes in
// towards the bottom. The highlight sits up and to the left: an eye of radius 8 at (-23, -18) gets
// a white dot of radius 2.8 at (-25, -21.2).
void brightEye(Canvas& c, double x, double y, double radius, Color iris) {
    c.flat(ellipse(x, y, radius * 0.8, radius), linear({x, y - radius}, {x, y + radius}, {pal::ink, pal::ink, iris}),
           1);
    c.fill(circle(x - radius * 0.25, y - radius * 0.4, radius * 0.35), pal::white);
}

void unicorn(Canvas& c, double flourish) {
    const Color coat = pal::white.mix(pal::ice, 0.2);
    const auto leg = [&](Point hip, Point knee, Point hoof, Color color) {
        c.paint(capsule(hip, knee, 9, 6) + capsule(knee, hoof, 6, 6.5), color, {.shine = 0});
        c.paint(box(hoof.x, hoof.y + 2, 14, 10, 4), pal::gold, {.outline = 2.5});
    };
    c.at(0, 4 * flourish, 1 - 0.07 * flourish, 8 * flourish, [&] {
        c.flat(path("M38 20Q52-6 66 10Q74 28 62 42Q62 50 68 54Q42 54 48 28Z"),
               linear({50, 5}, {60, 55}, {pal::pink, pal::purple, pal::sky}));
        // The steel legs are the far pair and go in before the body; the coat-coloured pair
        // follows after it. In each pair only the front leg moves: the far hoof rises from y 40 to
        // y 26 at full flourish.
        leg({18, 38}, {16, 52}, {14, 63}, pal::steel);
        leg({-14, 30}, {-36, 28 - 6 * flourish}, {-44, 40 - 14 * flourish}, pal::steel);
        c.flat(path("M-22-44Q8-58 18-34Q32-26 26-10Q38 2 26 16L0 14Z"),
               linear({0, -50}, {20, 15}, {pal::pink, pal::purple, pal::sky}));
        c.paint(ellipse(10, 30, 34, 20) + capsule({-12, -14}, {-6, 24}, 16, 19), coat);
        leg({32, 38}, {38, 52}, {36, 63}, coat);
        leg({-8, 40}, {-14 - 10 * flourish, 52 - 6 * flourish}, {-12 - 14 * flourish, 63 - 6 * flourish}, coat);
        c.paint(path("M-8-34Q-6-54 6-56Q10-42 2-30Z"), coat);
        c.paint(circle(-19, -18, 23) + capsule({-22, -14}, {-46, -4}, 18, 14), coat);
        c.paint(path("M-37-34L-49-66L-24-40Z"), pal::gold);
        c.stroke(path("M-39-43l8-4M-43-52l5-3"), pal::orange, 2);
        c.paint(path("M-28-40Q-10-52 2-32Q-6-36-10-28Q-18-38-28-40Z"), pal::pink, {.outline = 2.5});
        brightEye(c, -23, -18, 8, pal::purple);
        c.stroke(path("M-18-24l5-3M-53-8v2M-50 3q6 3 11-1"), pal::ink, 2.2);
        c.fill(ellipse(-15, -5, 6, 3.5), pal::pink.alpha(0.7));
        c.fill(star(26, 27, 8, 4), pal::gold);
        fx::sparkle(c, -48, -62, 3 + 8 * flourish, pal::yellow);
    });
}

// A round, fox-eared squirrel that hoards jewels.
void carbuncle(Canvas& c, double flourish) {
    const Color fur = rgb(0xffa9a0);
    // The pivot (16, 55) lies inside the body ellipse painted later, so the tail can swing without
    // its root coming into view. The rotated shape is kept in a variable because the cream tip
    // must be clipped to the same outline.
    const Shape tail = path("M16 62Q74 62 70 14Q68-8 48-10Q56 6 44 18Q34 30 16 34Z").rotated(-8 * flourish, {16, 55});
    c.paint(tail, fur);
    c.clipped(tail, [&] { c.fill(fx::cloud(60, -6, 26, 24, 8), pal::cream); });
    c.paint(ellipse(0, 42, 27, 25), fur);
    c.fill(ellipse(0, 46, 16, 17), pal::cream);
    c.mirrored(0, [&] {
        c.paint(ellipse(19, 65, 12, 6), pal::cream);
        c.paint(capsule({21, 30}, {14 + 26 * flourish, 42 - 22 * flourish}, 6.5), fur);
        c.rotated(9 * flourish, {20, -20}, [&] {
            c.paint(path("M8-30Q16-62 48-68Q56-34 32-14Z"), fur);
            c.fill(path("M20-32Q26-52 42-57Q44-38 31-24Z"), pal::wine.lighter(0.25));
        });
    });
    c.paint(both("M0-38Q32-38 37-8L47 0L38 5L42 13Q24 27 0 27Z"), fur);
    c.fill(both("M0 2Q14 12 34 10Q20 24 0 24Z"), pal::cream);
    // A loop rather than mirrored keeps both highlights on the same side of their eyes, as a
    // single light would.
    for (const int x : {-18, 18}) brightEye(c, x, -1, 9, pal::teal);
    c.fill(ellipse(0, 7, 3.5, 2.5), pal::ink);
    c.stroke(both("M0 9Q3 17 9 12"), pal::ink, 2);
    c.paint(polygon({{0, -37}, {11, -23}, {0, -9}, {-11, -23}}), pal::red.darker(0.05),
            {.outline = 2.5, .ink = pal::gold});
    fx::sparkle(c, -2, -26, 5 + 14 * flourish);
}

// Boulders held together by moss and a rune.
void golem(Canvas& c, double flourish) {
    const Color rock = pal::stone.lighter(0.15);
    c.paint(rect(8, 40, 27, 30, 9).mirrored(), rock.darker(0.15));
    c.paint(polygon({{-44, -26}, {44, -26}, {40, 20}, {24, 50}, {-24, 50}, {-40, 20}}, 12), rock);
    c.mirrored(0, [&] {
        // Arm, fist and knuckle lines all hang on this one height, which goes from 36 at rest to
        // -32 when casting.
        const double fist = 36 - 68 * flourish;
        c.paint(capsule({48, -8}, {56, fist}, 11), rock.darker(0.15));
        c.paint(polygon({{30, -28}, {56, -32}, {66, -10}, {52, 4}, {34, -2}}, 7), rock);
        c.paint(fx::cloud(46, -28, 15, 7, 7), pal::green, {.outline = 2});
        c.paint(box(55, fist, 31, 33, 10), rock);
        c.stroke(path("M50 6v9M60 6v9").moved(0, fist), pal::ink, 2.2);
    });
    c.paint(polygon({{-22, -56}, {22, -56}, {28, -14}, {-28, -14}}, 11), rock);
    c.paint(fx::cloud(-4, -55, 23, 8, 9), pal::green, {.outline = 2.5});
    c.flat(fx::cloud(9, -64, 8, 8, 5), pal::pink, 2);
    c.fill(circle(9, -64, 2.5), pal::yellow);
    c.flat(ellipse(11, -36, 4, 5).mirrored(), pal::ice, 3);
    c.stroke(path("M-7-23q7 4 14 0M-30 24l9 3l2 9M30 6l-7 4"), pal::ink, 2.2);
    c.glow(0, 14, 20 + 16 * flourish, pal::sky);
    c.cord(path("M0 29L-15 14L0-1L15 14L3 22L-3 14"), pal::ice, 3.5, 1.8);
}

void phoenix(Canvas& c, double flourish) {
    const auto blaze = [](Point from, Point to) { return linear(from, to, {pal::red, pal::orange, pal::yellow}); };
    c.flat(both("M0 20Q16 44 44 44Q40 60 20 54L10 46Q14 62 0 72Z"), blaze({0, 25}, {0, 70}));
    c.mirrored(0, [&] {
        // The wing angle runs from 18 at rest through 0 at flourish 0.75 to -6, and the mirror
        // turns the other wing the opposite way.
        c.at(0, 0, 0.9, 18 - 24 * flourish, [&] {
            const Shape wing =
                path("M8-6Q34-14 40-40Q46-56 62-62Q68-44 60-32L68-33Q68-16 54-8L61-5Q54 8 40 8L43 15Q24 24 8 18Z");
            c.flat(wing, blaze({14, 10}, {66, -40}));
            c.fill(wing.scaled(0.6, {10, 4}), pal::red);
        });
        c.cord(path("M8 30v9m-4 4l4-4l4 4"), pal::gold, 2.5, 2);
    });
    fx::fire(c, 0, -34, 36, pal::gold);
    c.paint(ellipse(0, 10, 19, 24) + circle(0, -23, 20), pal::red);
    c.fill(both("M0-4H11Q16 12 8 16L6 13Q4 22 0 26Z"), pal::yellow);
    for (const int x : {-10, 10}) brightEye(c, x, -25, 6, pal::navy);
    c.paint(both("M0-22L7-16L0-6Z"), pal::gold, {.outline = 2});
}

}  // namespace

// The kind is used directly as an index, so callers must keep it from 0 to summonCount - 1.
void drawSummon(Canvas& c, int kind, double flourish) {
    // The order here gives the numbers their meaning. Raising summonCount without adding a painter
    // would still compile and leave a null pointer in the last slot.
    constexpr void (*summons[summonCount])(Canvas&, double) = {unicorn, carbuncle, golem, phoenix};
    // They are drawn half as large again, for the finer outline that their cut-ins need.
    c.at(0, 0, 2.0 / 3, [&] { summons[kind](c, flourish); });
}

}  // namespace quorravel::art
