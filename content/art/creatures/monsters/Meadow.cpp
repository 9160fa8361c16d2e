/*
 * Draws the meadow monsters, from a turnip to the pumpkin king, and registers them in one Chapter.
 * Legs, wings and leaves are painted first so that the body covers their roots, then come
 * markings, face and whatever lies over the face. The beat moves small parts such as leaves, horns
 * or nostrils. The small ones and the boar use the shared mouths, while the pumpkin king carves
 * his own and so has to test the mood himself.
 */
#include "creatures/monsters/Monster.h"

namespace quorravel::art::monsters {
namespace {

void turnip(Canvas& c, const Look& look) {
    // The leaf turns about its root at the crown. Mirroring comes afterwards, so the two leaves
    // open and close against each other.
    const Shape leaf = path("M0-18Q8-44 38-38Q34-16 0-18Z").rotated(5 * look.beat, {0, -18});
    c.paint(leaf.mirrored(), pal::green);
    c.paint(both("M0-42Q16-32 4-16H0Z"), pal::lime);
    c.paint(ellipse(24, 36, 13, 6).mirrored(), pal::sand);
    // The Look's colour reaches only this cloudy collar; the rest of the turnip is cream in both
    // versions.
    marked(c, both("M0-22C30-24 42-12 41 8Q40 36 8 37L0 42Z"), pal::cream, cloud(0, -25, 56, 20, 14), look.color);
    beadyEyes(c, look, 8, 16, 5.5);
    blush(c, 17, 27);
    jaws(c, look, 16, 8, 10);
}

void bee(Canvas& c, const Look& look) {
    // The wings turn from 30 to 58 degrees about a point near the body, which is painted later and
    // covers their lower ends.
    c.paint(ellipse(28, -26, 11, 16).rotated(30 + 28 * look.beat, {28, -24}).mirrored(), pal::ice);
    c.stroke(both("M6-22Q6-34 12-37"));
    c.flat(circle(12, -38, 3.5).mirrored(), look.color, 2);
    c.paint(both("M0 30H8L0 42Z") + ellipse(30, 34, 9, 6).mirrored(), pal::slate);
    // The bands run out to 45 on both sides although the body ends at 39, so the clip in `marked`
    // gives them clean ends on its curve.
    const Shape stripes = path("M-45 8Q0 22 45 8V16Q0 30-45 16ZM-45 23Q0 37 45 23V40H-45Z");
    marked(c, rect(-39, -25, 78, 61, 27), look.color, stripes, pal::brown.darker(0.4));
    glaringEyes(c, look, -7, 15, 8.5);
    smirk(c, look, 5, 6);
}

void ram(Canvas& c, const Look& look) {
    c.paint(rect(15, 24, 15, 18, 4).mirrored(), pal::slate);
    c.paint(cloud(0, -1, 42, 39, 12) + circle(27, 23, 13).mirrored(), look.color);
    c.paint(both("M0-20H14Q26-6 20 14Q16 27 0 27Z"), pal::skin.darker(0.1));
    c.mirrored(0, [&] {
        c.paint(circle(27, -24 + look.beat, 15), pal::gold);
        // The curl moves by the same beat as the horn under it, or it would slide about on the
        // horn.
        c.stroke(path("M15-26Q22-37 32-32T31-16Q23-15 24-22Q26-26 29-24").moved(0, look.beat), pal::brown, 2.2);
    });
    c.paint(cloud(0, -21, 16, 11, 7), look.color, {.outline = 2});
    beadyEyes(c, look, 2, 10, 4.5);
    c.stroke(both("M4 12L0 16Q0 22 6 21"), pal::ink, 2.2);
}

void boar(Canvas& c, const Look& look) {
    c.paint(rect(28, 46, 28, 26, 7).mirrored(), look.color.darker(0.5));
    const Shape ears = path("M30-52Q48-74 70-68Q74-44 56-26Z").rotated(-3 * look.beat, {45, -40}).mirrored();
    // The pink is the ears' own shape, already turned and mirrored, shrunk about x = 0. It
    // therefore follows their movement and stays even on both sides.
    marked(c, ears, look.color, ears.stretched(0.9, 0.6, {0, -50}), pal::pink);
    c.paint(both("M0-58Q56-60 64-14L72-2L66 2L72 22L66 24Q68 62 0 62Z"), look.color);
    c.paint(both("M0-72L8-60L20-68L19-52L28-52Q12-36 0-26Z"), look.color.darker(0.45));
    glaringEyes(c, look, -16, 28, 12, pal::red);
    jaws(c, look, 32, 30, 20, 0);
    c.paint(path("M26 44Q62 44 54-4Q46 22 28 26Z").mirrored(), pal::cream);
    // The snout ends at y = 34 and the mouth starts at 32, so the snout has to come after `jaws`
    // to overlap the lip.
    c.paint(rect(-27, -2, 54, 36, 17), pal::pink);
    c.fill(ellipse(11, 16, 5 + look.beat, 8).mirrored(), pal::wine);
    c.stroke(path("M38-42l14 10M48-43l-7 12"), look.color.lighter(0.5), 2.5);
}

void pumpkinKing(Canvas& c, const Look& look) {
    c.paint(both("M0-40L92-78Q82-40 88-20Q98 40 96 94Q70 86 50 96H0Z"), pal::wine);
    // The ribs go from the outside in, and from dark to light, each pair partly covered by the
    // next. The middle one comes last, with a softer outline in its own colour.
    c.paint(ellipse(52, 12, 40, 66).mirrored(), look.color.darker(0.1));
    c.paint(ellipse(28, 12, 38, 72).mirrored(), look.color);
    c.flat(ellipse(0, 12, 28, 73), look.color.lighter(0.1), 2, look.color.darker(0.35));
    c.paint(both("M0-90L15-70L40-88L35-48Q16-42 0-42Z") + circle(40, -88, 5).mirrored() + circle(0, -90, 6), pal::gold);
    c.paint(circle(0, -58, 7) + circle(23, -59, 4).mirrored(), pal::red, {.outline = 2});
    c.fill(path("M10 2L58-30Q68 10 36 12Q20 12 10 2Z").mirrored() + both("M0 8L8 22H0Z"), pal::ink);
    glowingEyes(c, look, -3, 40, 11);
    // The calm grin has square teeth, and the other one is jagged. A boss has no dead frame, so
    // the second stands for Hurt alone.
    const Shape grin =
        both(look.mood == Mood::Calm ? "M0 34H12V44H26V32Q48 28 64 18Q60 50 42 60L38 50L24 54V66Q12 70 0 70Z"
                                     : "M0 32L14 40L26 34L48 62L26 58L14 68L0 60Z");
    // The gradient's radius grows from 54 to 74, which spreads the bright middle like a flickering
    // candle.
    c.flat(grin, radial({0, 52}, 54 + 20 * look.beat, {pal::cream, pal::yellow, pal::red}), 4);
    c.mirrored(0, [&] {
        c.cord(path("M56 82Q92 86 86 62Q80 52 74 62"), pal::green, 6);
        c.paint(path("M0 82Q24 66 56 84Q30 104 0 88Z"), pal::green);
    });
    c.paint(circle(0, 85, 9), pal::gold);
}

const Chapter meadow([](Catalogue& art) {
    addMonster(art, 0, turnip, pal::purple, pal::red);
    addMonster(art, 1, bee, pal::gold, rgb(0xff7a50));
    addMonster(art, 2, ram, pal::white, pal::pink);
    addMonster(art, 50, boar, pal::wood, pal::slate.lighter(0.15));
    addBoss(art, "00", pumpkinKing, pal::orange);
});

}  // namespace
}  // namespace quorravel::art::monsters
