/*
 * Draws the forest monsters and registers them with their colours in one Chapter. A body is
 * painted from back to front, so later shapes hide the inner ends of limbs and ears, and the order
 * of the calls is part of the drawing. Between the idle frames the beat lifts an arm or paw, turns
 * a wing or branch, or swells a throat. Eyes and mouths come from the shared face functions, which
 * read the mood.
 */
#include "creatures/monsters/Monster.h"

namespace quorravel::art::monsters {
namespace {

void toadstool(Canvas& c, const Look& look) {
    c.paint(capsule({22, 18}, {36, 20 - 8 * look.beat}, 5).mirrored() + ellipse(22, 36, 15, 6).mirrored(), pal::sand);
    c.paint(both("M0-14H21Q24 10 30 26Q30 39 0 39Z"), pal::cream);
    c.paint(both("M0-42Q24-42 30-30Q34-20 42-10Q42-2 32-4Q24 1 16-5Q8 0 0-4Z"), look.color);
    // The spots are not clipped to the cap, so their own coordinates must keep them on it. They
    // stay yellow in both colours of the monster.
    c.fill(circle(-19, -27, 5) + circle(2, -33, 4) + circle(20, -24, 6) + circle(-3, -17, 5) + circle(-29, -13, 3),
           pal::yellow);
    glaringEyes(c, look, 11, 12, 7);
    jaws(c, look, 23, 10, 10);
}

void owl(Canvas& c, const Look& look) {
    marked(c, both("M0-32Q18-34 38-42Q32-30 35-10Q42 38 0 38Z"), look.color, ellipse(0, 28, 21, 22), pal::cream);
    c.stroke(path("M-12 18l4 4l4-4M4 18l4 4l4-4M-4 27l4 4l4-4"), look.color, 2);
    // The wing turns about its shoulder before it is mirrored. Turned afterwards, both wings would
    // swing round the right shoulder.
    c.paint(path("M32-2Q46 12 40 36Q22 28 26 8Z").rotated(-5 * look.beat, {32, 0}).mirrored(), look.color.darker(0.25));
    c.paint(cloud(13, 38, 10, 5, 6).mirrored(), pal::gold, {.outline = 2});
    c.fill(circle(15, -11, 16).mirrored(), look.color.lighter(0.6));
    glaringEyes(c, look, -11, 15, 11, pal::gold);
    c.paint(both("M0-7L6-1L0 11Z"), pal::orange, {.outline = 2});
}

void frog(Canvas& c, const Look& look) {
    c.paint(ellipse(31, 23, 11, 16).mirrored() + ellipse(30, 37, 12, 5).mirrored(), look.color.darker(0.15));
    // The bulges behind the eyes belong to the body shape, so they share its colour and outline
    // without a seam.
    const Shape body = ellipse(0, -2, 41, 26) + ellipse(0, 16, 30, 23) + circle(23, -26, 16).mirrored();
    // The throat swells from 21 by 18 to 24 by 20. It reaches y = 42 or more, below the body's end
    // at 39, and relies on `marked` to cut it off.
    marked(c, body, look.color, ellipse(0, 24, 21 + 3 * look.beat, 18 + 2 * look.beat), pal::cream);
    c.paint(capsule({19, 22}, {15, 36}, 4.5, 6).mirrored(), look.color, {.outline = 2.2});
    glaringEyes(c, look, -25, 23, 10, pal::orange);
    jaws(c, look, -7, 27, 15, 0);
    c.fill(circle(4, -14, 1.5).mirrored(), pal::ink);
}

void bear(Canvas& c, const Look& look) {
    marked(c, circle(44, -54, 18).mirrored(), look.color, circle(44, -53, 9).mirrored(), pal::sand);
    c.paint(rect(-64, -10, 128, 80, 34), look.color.darker(0.12));
    c.paint(ellipse(0, -18, 58, 47), look.color);
    c.paint(ellipse(0, 2, 28, 22), pal::sand, {.outline = 0});
    glaringEyes(c, look, -28, 25, 10);
    jaws(c, look, 2, 17, 18);
    c.paint(both("M0-15Q16-15 9-6L0-1Z"), pal::slate.darker(0.4), {.outline = 1.5});
    marked(c, both("M0 32H25L21 40Q36 56 22 71H0Z"), pal::teal, cloud(0, 34, 34, 17, 10), pal::gold);
    c.mirrored(0, [&] {
        c.paint(ellipse(50, 60, 20, 12), look.color);
        // Claws, paw and pads share this moved origin, so they rise together from y = 20 to 15.
        // The claws go first, and the paw then covers their roots.
        c.at(54, 20 - 5 * look.beat, [&] {
            c.flat(path("M-15-6L-14-25L-6-12L0-28L6-12L14-25L15-6Z"), pal::white, 2.2);
            c.paint(circle(0, 0, 17), look.color);
            c.fill(ellipse(0, 5, 8, 6) + circle(8, -5, 3).mirrored() + circle(0, -8, 3), pal::sand);
        });
    });
}

void elderTree(Canvas& c, const Look& look) {
    c.mirrored(0, [&] {
        const Shape arm = path("M50 44Q92 44 90 10L96-8L86-2L82-18L76-2L66-8L72 10Q72 22 50 20Z");
        // The branch turns about a point inside the trunk, which is painted next and hides the
        // joint.
        c.paint(arm.rotated(-6 * look.beat, {50, 30}), pal::wood.darker(0.2));
    });
    c.paint(both("M0-50H58Q52 30 64 62Q74 82 95 88Q96 97 60 95L48 86Q40 98 20 96L0 88Z"), pal::wood);
    c.stroke(both("M46 22Q46 56 58 76M34 66l4 14M50-16v12"), pal::brown, 3);
    c.paint(cloud(58, -54, 38, 36, 9).mirrored(), look.color.darker(0.18));
    c.paint(cloud(0, -63, 58, 34, 12), look.color);
    for (const Point bloom : Points{{-66, -56}, {-26, -74}, {16, -54}, {42, -78}, {72, -44}}) {
        c.flat(cloud(bloom.x, bloom.y, 9 + look.beat, 9 + look.beat, 5), pal::pink, 2);
        c.fill(circle(bloom.x, bloom.y, 3), pal::yellow);
    }
    // These dark sockets must come before the glowing eyes that are laid into them.
    c.fill(path("M8-4L44-20Q50 12 26 12Q10 12 8-4Z").mirrored(), pal::ink);
    glowingEyes(c, look, 0, 27, 9, pal::lime);
    c.paint(both("M0 26Q34 20 38 46Q32 70 20 72Q14 86 0 92Z"), pal::lime.greyed(0.3));
    jaws(c, look, 36, 24, 26, 4);
    c.paint(capsule({0, 4}, {0, 22}, 5, 10), pal::wood.lighter(0.15));
}

const Chapter forest([](Catalogue& art) {
    addMonster(art, 3, toadstool, pal::purple, pal::blue);
    addMonster(art, 4, owl, pal::wood, pal::stone);
    addMonster(art, 5, frog, pal::lime, pal::orange);
    // The id alone sets the size. The bear is drawn to reach about 75, so an id below 50 would
    // leave it overflowing a small cell.
    addMonster(art, 51, bear, rgb(0xb06c40), rgb(0x8a6bb8));
    addBoss(art, "01", elderTree, pal::green);
});

}  // namespace
}  // namespace quorravel::art::monsters
