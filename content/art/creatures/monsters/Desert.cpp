/*
 * Paints the desert's monsters and its boss and registers them with their colours. The painters
 * are independent of one another and share a look, which supplies the main colour and the beat
 * that drives the motion. Moving parts usually pivot at a point that a later shape covers, so
 * statement order hides the joints as well as setting depth.
 */
#include "creatures/monsters/Monster.h"

namespace quorravel::art::monsters {
namespace {

// A barrel cactus that lives in a flowerpot.
void cactus(Canvas& c, const Look& look) {
    // The spines are stroked before the body, so only their outer ends show around its edge.
    c.stroke(both("M30-28l9-8M36-14l7-3M37 4l6 2M18-32l3-9"), pal::ink, 3);
    c.paint(ellipse(0, -4, 38, 31), look.color);
    c.stroke(both("M14-32Q34-16 27 16M5-33Q10-28 11-22"), look.color.darker(0.3), 2);
    c.paint(cloud(0, -34, 14 + 2 * look.beat, 8, 7), pal::pink, {.outline = 2});
    c.fill(ellipse(0, -35, 4, 2.5), pal::yellow);
    glaringEyes(c, look, -9, 13, 7.5);
    jaws(c, look, 3, 9, 10);
    // The pot follows the body because it has to cover the cactus's lower end: the body reaches y
    // 27, and the rim starts at y 18.
    c.paint(both("M0 24H37L32 42H0Z"), rgb(0xd9703f));
    c.paint(rect(-41, 18, 82, 10, 3), rgb(0xe98a52));
}

void mummy(Canvas& c, const Look& look) {
    // The loose bandage end swings about (26, -30), a point inside the rounded head, so its root
    // stays hidden behind the body.
    c.paint(path("M26-34Q36-46 42-34L38-18Q36-34 30-26Z").rotated(8 * look.beat, {26, -30}), look.color,
            {.outline = 2});
    const Shape body = rect(-36, -41, 72, 62, 22) + rect(-28, 8, 56, 28, 8) + rect(6, 26, 26, 16, 6).mirrored();
    c.paint(body, look.color);
    // The wrapping lines run out to x = 40, past the head's edge at 36, and the clip cuts them off
    // there. The dark eye slit comes last so that no bandage line crosses it.
    c.clipped(body, [&] {
        c.stroke(path("M-40-24L30-42M-10-32L40-24M-40 2L40 12M-36 20L6 8M-30 32L30 22M10 25l24 12"),
                 look.color.darker(0.4), 2);
        c.fill(path("M-40-16L40-23V2L-40-4Z"), pal::ink);
    });
    glowingEyes(c, look, -10, 15, 8);
    for (const int side : {-1, 1}) {
        // The side's sign makes the hands move against each other: at beat 0 they sit at y 22 on
        // the left and 18 on the right, at beat 1 at 17 and 23.
        c.paint(box(33 * side, 20 + side * (5 * look.beat - 2), 17, 16, 7), look.color, {.outline = 2.5});
    }
}

void scarab(Canvas& c, const Look& look) {
    c.cord(path("M24-18L37-26L39-38M28-2L40-4M26 16L38 24L39 38").moved(0, look.beat).mirrored(), pal::gold, 4, 2.5);
    c.paint(ellipse(0, -7, 33, 34), look.color);
    c.stroke(path("M0-40V0"));
    c.fill(circle(16, -22, 5).mirrored() + circle(25, -9, 3).mirrored(), pal::gold);
    // Rotating before mirroring makes both sides turn symmetrically from one angle.
    c.paint(path("M18 20Q30 38 6 42L12 36L6 34L10 24Z").rotated(-10 * look.beat, {14, 22}).mirrored(), pal::gold,
            {.outline = 2.2});
    c.paint(ellipse(0, 11, 26, 18), look.color.lighter(0.3));
    glaringEyes(c, look, 12, 12, 7.5);
    c.paint(both("M0 2Q5 0 4-10L10-20L0-15Z"), pal::gold, {.outline = 2});
}

void cobra(Canvas& c, const Look& look) {
    // The tail tip turns about (54, 50), which the coils painted next cover.
    c.paint(path("M56 56Q74 44 67 18Q62 34 48 38Z").rotated(-8 * look.beat, {54, 50}), pal::gold);
    c.paint(rect(-71, 46, 142, 26, 13), look.color.darker(0.1));
    c.paint(rect(-56, 28, 112, 24, 12), look.color);
    c.fill(fx::twinkle(40, 40, 8).mirrored() + fx::twinkle(52, 60, 9).mirrored() + fx::twinkle(18, 62, 8).mirrored(),
           pal::gold);
    const Shape hood = both("M0-70Q72-76 70-30Q66 6 22 26V44Q10 52 0 50Z");
    marked(c, hood, look.color, hood.stretched(0.8, 0.72, {0, -16}), look.color.darker(0.4));
    c.flat(ellipse(47, -30, 5, 10).mirrored(), pal::red, 3.5, pal::gold);
    c.paint(rect(-16, -10, 32, 58, 12), pal::cream, {.outline = 2});
    c.stroke(path("M-15 14h30M-15 25h30M-15 36h30"), pal::wood, 2);
    c.paint(both("M0-64Q38-64 36-32Q30 4 0 4Z"), look.color.lighter(0.2));
    glaringEyes(c, look, -40, 17, 10, pal::gold);
    jaws(c, look, -22, 20, 20);
    c.cord(path("M0-6V6M-5 13L0 6L5 13").moved(0, 3 * look.beat), pal::red, 3, 1.5);
}

// A tomb cat in a king's headdress.
void sphinx(Canvas& c, const Look& look) {
    c.paint(both("M0 0H60Q70-50 95-92Q100-40 90-24L96-22Q96 10 84 22L92 26Q88 60 60 74H0Z"), pal::teal);
    c.paint(rect(-78, 30, 156, 62, 26), look.color.darker(0.15));
    Shape stripes;
    // Collects six bars into one shape, at y -74, -50, -26, -2, 22 and 46, each 11 high with gaps
    // of 13, so the headdress can be marked in a single call.
    for (int y = -74; y < 70; y += 24) stripes += rect(-90, y, 180, 11);
    marked(c, both("M0-84Q54-86 64-48L82 14L54 34V62H32V40H0Z"), pal::gold, stripes, pal::blue);
    marked(c, path("M14-56Q30-86 54-95Q62-62 48-30Z").mirrored(), look.color,
           path("M28-56L48-80Q52-62 44-44Z").mirrored(), pal::wine);
    c.paint(both("M0-60Q50-60 52-12Q54 38 0 42Z"), look.color);
    c.paint(both("M0-62Q32-62 46-44L42-38Q24-48 0-46Z"), pal::gold, {.outline = 2});
    c.paint(both("M0-76L10-57L0-40Z"), pal::red, {.outline = 2.5});
    c.paint(rect(-9, 40, 18, 28, 6), pal::blue);
    glaringEyes(c, look, -16, 24, 13, pal::teal);
    jaws(c, look, 14, 16, 19);
    c.flat(ellipse(11, 11, 13, 9).mirrored(), pal::cream, 2);
    c.fill(both("M0-1H8L0 9Z"), pal::ink);
    c.stroke(both("M30 8l18-3M30 15l16 4M36-18l10-2"), pal::ink, 2.2);
    for (const int side : {-1, 1}) {
        // Only the left paw taps, rising from y 79 to 72 at beat 1, while the right one stays put.
        c.at(62 * side, side < 0 ? 79 - 7 * look.beat : 79, [&] {
            c.paint(box(0, 0, 64, 34, 16), look.color);
            c.stroke(both("M10 3V16"));
        });
    }
}

const Chapter desert([](Catalogue& art) {
    addMonster(art, 6, cactus, pal::green, pal::sky);
    addMonster(art, 7, mummy, pal::cream, pal::purple.lighter(0.45));
    addMonster(art, 8, scarab, pal::teal, pal::red);
    addMonster(art, 52, cobra, pal::green, pal::blue);
    addBoss(art, "02", sphinx, rgb(0xf0b872));
});

}  // namespace
}  // namespace quorravel::art::monsters
