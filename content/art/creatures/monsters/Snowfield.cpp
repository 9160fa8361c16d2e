/*
 * Draws the monsters of the snow and registers them in one Chapter. Colour variants differ in how
 * much they change: the Look's colour is the coat of some, but only the hat and scarf of the
 * snowman. The penguin and snowman have fixed mouths and show their mood through the eyes, while
 * the others open `jaws`. Tusks, whiskers and noses depend on being painted in the right order
 * round that mouth.
 */
#include "creatures/monsters/Monster.h"

namespace quorravel::art::monsters {
namespace {

void penguin(Canvas& c, const Look& look) {
    c.paint(ellipse(22, 37, 15, 5).mirrored(), pal::orange);
    c.paint(path("M28-4Q44 8 42 28Q32 26 26 14Z").rotated(4 * look.beat, {28, 0}).mirrored(), look.color.darker(0.2));
    // Cheeks and belly are joined into one bib, so a single `marked` call cuts both to the coat.
    const Shape bib = circle(12, -12, 15).mirrored() + ellipse(0, 18, 25, 22);
    marked(c, both("M0-40Q34-40 33-6Q42 38 0 38Z"), look.color, bib, pal::white);
    // The crest turns about its inner end at (6, -24) before being mirrored, so the tips wag and
    // the roots stay by the brow.
    c.paint(path("M6-24L40-42L35-33L42-30L34-25L38-19Z").rotated(3 * look.beat, {6, -24}).mirrored(), pal::yellow,
            {.outline = 2});
    beadyEyes(c, look, -11, 13, 5);
    c.paint(both("M0-8Q7-8 10-2L0 5Z"), pal::orange, {.outline = 2});
    c.paint(both("M0 14L12 9V21L0 17Z"), pal::red, {.outline = 2});
}

void wolf(Canvas& c, const Look& look) {
    c.paint(rect(-32, 10, 64, 29, 12), look.color.darker(0.15));
    c.paint(ellipse(25, 35, 13, 7).mirrored(), pal::white);
    const Shape head = both("M0-28L12-29Q22-40 36-42Q40-26 35-12L42 0L37 3L42 14Q20 30 0 30Z");
    // The white runs out to 46 and down to 34, past the head at 42 and 30, and is trimmed to the
    // jagged fur.
    marked(c, head, look.color, both("M0-16Q6 4 20 2L46-4V34H0Z") + path("M20-27L32-35L31-20Z").mirrored(), pal::white);
    glaringEyes(c, look, -9, 17, 7.5, pal::gold);
    // Nothing else in this body reads the beat, so apart from the pose's squash the idle wolf only
    // moves its mouth, from a depth of 11.44 to 13.
    jaws(c, look, 11, 13, 13);
    c.fill(both("M0 2Q10 2 5 8L0 11Z"), pal::ink);
}

void snowman(Canvas& c, const Look& look) {
    c.paint(rect(-39, 8, 78, 34, 17), pal::white);
    // The stick arms turn about (28, 18), at the side of the body, so their hands swing while the
    // shoulders hold still.
    c.cord(path("M28 18L38 2V-12M37 2L31-4").rotated(-7 * look.beat, {28, 18}).mirrored(), pal::wood, 3.5, 2);
    c.paint(ellipse(0, -6, 30, 24), pal::white);
    c.paint(both("M0-42H20L25-24H0Z"), look.color);
    c.paint(box(0, -24, 64, 7, 3), look.color.darker(0.15));
    c.paint(path("M-28 11Q0 20 28 11V19Q10 25-10 23L-12 36L-24 34L-22 21L-28 19Z"), look.color, {.outline = 2.2});
    beadyEyes(c, look, -8, 13, 4.5);
    c.paint(path("M-3-4L18 2L-3 5Z"), pal::orange, {.outline = 1.8});
    // The coals are drawn one by one and do not react to the mood. The last circle, at y = 31, is
    // a button and not part of the mouth.
    c.fill(circle(0, 10, 1.7) + circle(-7, 9, 1.7) + circle(7, 9, 1.7) + circle(0, 31, 3), pal::ink);
}

void walrus(Canvas& c, const Look& look) {
    c.paint(both("M0-56Q56-58 60-10Q76 30 66 56Q60 70 0 70Z"), look.color);
    c.fill(ellipse(0, 50, 40, 18), look.color.lighter(0.35));
    c.paint(path("M42 30Q70 40 72 70Q44 76 34 58Z").rotated(4 * look.beat, {44, 36}).mirrored(),
            look.color.darker(0.18));
    // The horns go before the helmet, whose edge then covers their inner ends.
    c.paint(path("M40-34Q76-36 68-72Q60-54 36-54Z").mirrored(), pal::cream);
    c.paint(both("M0-70Q42-70 48-38H0Z"), pal::steel);
    c.paint(box(0, -38, 104, 11, 5) + rect(-5, -71, 10, 36, 3), pal::gold, {.outline = 2.5});
    glaringEyes(c, look, -17, 27, 10);
    jaws(c, look, 14, 13, 18, 0);
    // The order is mouth, tusks, cheeks: the tusks cross the open mouth, and the cheeks, which
    // reach down to y = 24, hide the roots at 12 to 14. `jaws` gets no teeth because the tusks
    // take their place.
    c.paint(path("M12 14Q12 46 22 62Q32 40 30 12Z").mirrored(), pal::white);
    c.paint(ellipse(19, 8, 22, 16).mirrored(), pal::sand);
    // Only the bracketed dots are mirrored, as `both` has already made the nose whole.
    c.fill(both("M0-11Q15-11 9-2L0 3Z") + (circle(16, 8, 1.7) + circle(27, 5, 1.7) + circle(25, 14, 1.7)).mirrored(),
           pal::ink);
}

void yeti(Canvas& c, const Look& look) {
    // The skin is mixed from fixed colours, so changing the boss's colour would alter the fur
    // alone.
    const Color hide = pal::sky.mix(pal::slate, 0.3);
    c.paint(path("M50-30L60-78L70-62L90-94L94-50L96-20Z").mirrored(), pal::sky.lighter(0.4));
    c.paint(rect(14, 72, 44, 24, 11).mirrored(), hide);
    c.paint(cloud(0, 20, 80, 64, 18), look.color.darker(0.06));
    c.mirrored(0, [&] {
        c.paint(cloud(69, 10, 28, 54, 13), look.color);
        // Fist and knuckle lines share this origin and rise together by 7, from y = 72 to 65.
        c.at(72, 72 - 7 * look.beat, [&] {
            c.paint(box(0, 0, 47, 44, 17), hide);
            c.stroke(path("M-11 8v12M0 9v12M11 8v12"));
        });
        c.paint(path("M26-66Q58-66 50-96Q78-66 44-44Z"), pal::gold);
    });
    c.paint(both("M0-94L10-80L24-86L28-72Q52-62 54-36L62-24L55-20L62 2L52 2Q50 30 32 38L30 50L16 46L0 62Z"),
            look.color);
    c.paint(both("M0-44Q40-66 42-24Q50 32 0 32Z"), hide);
    glaringEyes(c, look, -28, 20, 11, pal::red);
    c.fill(ellipse(0, -14, 8, 5), pal::ink);
    jaws(c, look, -4, 31, 29, 4);
}

const Chapter snowfield([](Catalogue& art) {
    addMonster(art, 12, penguin, pal::navy.lighter(0.12), pal::teal.darker(0.15));
    addMonster(art, 13, wolf, pal::stone, pal::purple);
    addMonster(art, 14, snowman, pal::red, pal::green);
    addMonster(art, 54, walrus, rgb(0xb9795e), rgb(0x7f8fd0));
    addBoss(art, "04", yeti, pal::white);
});

}  // namespace
}  // namespace quorravel::art::monsters
