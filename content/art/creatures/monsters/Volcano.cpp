/*
 * Draws the monsters of the volcano and registers them in one Chapter. Wings, horns and shoulders
 * are painted before the head or body that covers their roots, and muzzle, nose and ring come
 * after the eyes. The beat makes flames flicker, beats wings or lifts fists. Some bodies take the
 * Look's colour as a whole, while the cinder is plain rock and shows it only in its cracks, eyes
 * and mouth.
 */
#include "creatures/monsters/Monster.h"

namespace quorravel::art::monsters {
namespace {

void ember(Canvas& c, const Look& look) {
    // Beat 1 gives a width factor of -1, so the lopsided flame flips over and seems to flicker.
    // This needs a beat of exactly 0 or 1: at 0.5 the flame would have no width.
    const Shape blaze = path(
                            "M0 42C-44 42-46 14-38-8Q-42-24-36-38Q-28-24-18-22Q-18-36 4-43Q2-28 16-22Q30-24 "
                            "34-40Q44-22 39-6C48 16 42 42 0 42Z")
                            .stretched(1 - 2 * look.beat, 1);
    c.flat(blaze, linear({0, -40}, {0, 40}, {look.color.darker(0.15), look.color, look.color}));
    // Shrinking about (0, 32) keeps the inner flame low: its base moves from 42 to 39.6, but its
    // top drops from -43 to -25.
    c.fill(blaze.scaled(0.76, {0, 32}), look.color.lighter(0.4));
    c.fill(ellipse(0, 20, 24, 17), look.color.lighter(0.75));
    glaringEyes(c, look, 1, 15, 8.5);
    jaws(c, look, 15, 12, 13);
}

void cinder(Canvas& c, const Look& look) {
    const Color rock = pal::stone.mix(pal::brown, 0.35);
    c.paint(polygon({{-30, -40}, {-8, -35}, {12, -42}, {37, -33}, {41, 8}, {32, 40}, {-32, 40}, {-41, -8}}, 5), rock);
    c.cord(path("M-8-34L-3-26L-12-21M36-26L26-24L22-31M-38-4l8 6"), look.color, 2.5, 1.5);
    // The sockets are filled with ink first, for the glowing eyes to stand out against.
    c.fill(path("M3-8L29-19Q33 3 16 3Q4 3 3-8Z").mirrored(), pal::ink);
    glowingEyes(c, look, -6, 17, 7, look.color.lighter(0.3));
    // This mouth ignores the mood. On beat 1 it turns lighter by 0.4, and on beat 0 it has the
    // plain glow colour.
    c.flat(both("M0 12L7 16L16 10L18 20L8 26L0 22Z"), look.color.lighter(0.4 * look.beat), 2.5);
    c.paint(box(32, 31 - 3 * look.beat, 20, 21, 6).mirrored(), rock.darker(0.1));
}

void imp(Canvas& c, const Look& look) {
    c.mirrored(0, [&] {
        // The wing turns about its root at (14, 20) and is then hidden there by the body, which is
        // painted after it.
        c.paint(path("M14 18L41 2Q44 22 40 36Q34 28 28 36Q22 28 14 32Z").rotated(-6 * look.beat, {14, 20}),
                pal::plum.lighter(0.15));
        c.paint(path("M12-28Q28-30 32-42Q42-26 26-14Z"), pal::cream);
    });
    c.paint(ellipse(0, 27, 17, 13) + ellipse(13, 37, 10, 5).mirrored(), look.color.darker(0.12));
    c.paint(ellipse(0, -6, 32, 27) + path("M26-12L42-18Q40 2 28 4Z").mirrored(), look.color);
    glaringEyes(c, look, -11, 14, 8, pal::gold);
    jaws(c, look, 2, 17, 13, 4);
}

void minotaur(Canvas& c, const Look& look) {
    c.paint(rect(-56, -6, 112, 76, 22), look.color.darker(0.18));
    c.paint(rect(-46, 54, 92, 17, 4), pal::brown);
    c.paint(box(0, 62, 24, 18, 4), pal::gold, {.outline = 2});
    c.mirrored(0, [&] {
        c.paint(box(56, 50 - 5 * look.beat, 31, 36, 13), look.color);
        c.paint(path("M52-2L70-18L68 8Z"), pal::cream, {.outline = 2.2});
        c.paint(path("M34 26Q32-6 54-2Q74 4 72 32Z"), pal::stone);
        // Horns and ears start inside the head, whose side lies at 38, so they must come before
        // it.
        c.paint(path("M26-52Q54-46 60-72Q84-36 32-30Z"), pal::cream);
        c.paint(ellipse(46, -22, 13, 7), look.color);
    });
    c.paint(rect(-38, -58, 76, 80, 28), look.color);
    // The burning mane goes over the head but under the eyes, so the brows stay visible. It
    // shrinks from 29 to 26 on the beat.
    fx::fire(c, 0, -42, 29 - 3 * look.beat);
    glaringEyes(c, look, -25, 18, 10, pal::orange);
    c.paint(rect(-31, -9, 62, 39, 19), pal::skin);
    c.fill(ellipse(13, 2, 4, 5).mirrored(), pal::ink);
    jaws(c, look, 14, 20, 11, 5);
    // The ring comes last because it hangs to y = 17, over a mouth that starts at 14.
    c.cord(arc(0, 6, 11, -10, 190), pal::gold, 3.5, 1.8);
}

void dragon(Canvas& c, const Look& look) {
    c.mirrored(0, [&] {
        const Shape wing =
            path("M36 20L50-50L92-94Q100-30 94 30Q84 12 74 30Q60 14 50 36Z").rotated(-3 * look.beat, {36, 20});
        c.paint(wing, pal::orange);
        // The clip uses the turned wing and not the path at rest, so the thick ribs stay inside
        // its edge on both beats.
        c.clipped(wing, [&] { c.stroke(path("M90-90L74 30M90-90L48 30M92-94L48-50"), look.color.darker(0.3), 5); });
    });
    c.paint(ellipse(0, 48, 62, 47), look.color);
    c.paint(ellipse(0, 58, 36, 36), pal::sand, {.outline = 2});
    c.stroke(path("M-34 56Q0 66 34 56M-31 72Q0 82 31 72"), pal::wood, 2.5);
    // This second mirrored part comes after the body, so arms and claws lie in front of it while
    // the wings stay behind.
    c.mirrored(0, [&] {
        c.paint(ellipse(68, 68, 26, 26), look.color);
        c.flat(path("M50 96L58 80L65 94L72 80L79 94L86 80L94 96Z"), pal::cream, 2.5);
        c.paint(path("M16-62Q34-70 38-96Q62-70 40-46Z"), pal::cream);
    });
    c.paint(both("M0-90L12-64H0Z"), pal::gold);
    c.paint(both("M0-70Q42-72 50-40L68-40L56-24L68-12L50-6Q50 46 0 46Z"), look.color);
    glaringEyes(c, look, -36, 25, 13, pal::gold);
    jaws(c, look, 4, 36, 35, 5);
    c.paint(both("M0-22Q14-28 26-20Q44-12 41 5Q20 12 0 10Z"), look.color.lighter(0.2), {.outline = 2.5});
    c.fill(ellipse(16, -8, 4, 6).rotated(25, {16, -8}).mirrored(), pal::ink);
    // Fire leaves the mouth only in the idle frames, growing from 20 to 28. It is drawn last, over
    // chin and belly, and a hurt dragon stops breathing it.
    if (look.mood == Mood::Calm) fx::fire(c, 0, 40, 20 + 8 * look.beat);
}

const Chapter volcano([](Catalogue& art) {
    addMonster(art, 15, ember, pal::orange, pal::sky);
    addMonster(art, 16, cinder, pal::orange, pal::lime);
    addMonster(art, 17, imp, pal::red, pal::teal);
    addMonster(art, 55, minotaur, rgb(0xc9683e), rgb(0x6f7fc4));
    addBoss(art, "05", dragon, pal::red);
});

}  // namespace
}  // namespace quorravel::art::monsters
