/*
 * Draws the sea monsters and registers them in one Chapter. Legs, tentacles, fins and arms come
 * first and the body goes over their roots; the face follows, and then things worn or dangling in
 * front of it, such as a lure, an eyepatch or a hat. The beat turns limbs about the point where
 * they join the body or bends them sideways. Parts that must move together are drawn inside one
 * transform or built from the same shape.
 */
#include "creatures/monsters/Monster.h"

namespace quorravel::art::monsters {
namespace {

void crab(Canvas& c, const Look& look) {
    c.mirrored(0, [&] {
        c.cord(path("M26 22Q38 24 39 38M18 28Q27 30 27 39M28 6Q38 0 32-14"), look.color.darker(0.15), 5, 2.5);
        const Shape claw = path("M30-10Q14-14 17-30Q18-38 25-42L29-26L36-41Q48-20 30-10Z");
        // The claw turns about (30, -10), the corner where its outline starts and ends, so that
        // corner stays put while the claw snaps.
        c.paint(claw.rotated(-12 * look.beat, {30, -10}), look.color);
    });
    // The cream belly reaches down to y = 51 although the shell ends at 35; `marked` trims it to
    // the shell's rim.
    marked(c, ellipse(0, 13, 35, 22) + circle(11, -5, 11).mirrored(), look.color, ellipse(0, 38, 30, 13), pal::cream);
    glaringEyes(c, look, -3, 11, 8);
    jaws(c, look, 11, 11, 11);
}

void jellyfish(Canvas& c, const Look& look) {
    // Sway is 6 on beat 0 and -6 on beat 1. The three lower points of a tentacle shift by 3, -2
    // and 3 and then by the opposite, so its bend flips while the root stays still.
    const double sway = 6 - 12 * look.beat;
    for (int x = -32; x <= 32; x += 16) {
        c.cord(curve({{x * 0.8, 8}, {x + sway / 2, 20}, {x - sway / 3, 30}, {x + sway / 2, 38}}),
               look.color.lighter(0.4), 6, 2.5);
    }
    // The bell comes after the tentacles, to cover their roots at y = 8.
    c.paint(both("M0-42C30-42 40-26 39 0Q46 14 32 13Q24 20 16 13Q8 20 0 14Z"), look.color);
    c.fill(circle(-20, -28, 4) + circle(-9, -33, 2.5) + circle(23, -26, 3), pal::white.alpha(0.7));
    beadyEyes(c, look, -9, 15, 5.5);
    blush(c, 0, 26);
    smirk(c, look, 0, 7);
}

void pufferfish(Canvas& c, const Look& look) {
    // The spines pulse between 41 and 43. The four long ones are turned by 45 degrees into the
    // corners, where 53 reaches only about 37.5 each way; upright they would leave the cell.
    c.paint(star(0, 0, 41 + 2 * look.beat, 30, 12) + star(0, 0, 53, 24, 4).rotated(45), look.color.darker(0.15),
            {.outline = 2.5});
    marked(c, circle(0, 0, 34), look.color, ellipse(0, 27, 42, 22), pal::cream);
    c.paint(path("M27 6L41-3Q45 8 39 17Z").rotated(14 * look.beat, {27, 6}).mirrored(), pal::teal, {.outline = 2});
    c.fill(circle(0, -25, 2.5) + circle(11, -23, 2).mirrored(), look.color.darker(0.4));
    glaringEyes(c, look, -7, 15, 8.5);
    // This round mouth does not follow the mood, so only the eyes tell a hurt fish from a calm
    // one.
    c.paint(ellipse(0, 11, 9, 8), pal::pink, {.outline = 2});
    c.fill(circle(0, 11, 3.5), pal::ink);
}

void anglerfish(Canvas& c, const Look& look) {
    c.mirrored(0, [&] {
        c.paint(path("M30-40L68-70L64-52L72-44L64-34L68-20L50-10Z"), pal::teal);
        c.paint(path("M44 30L72 34Q74 60 58 71L36 54Z").rotated(5 * look.beat, {44, 40}), pal::teal);
    });
    marked(c, both("M0-52C44-52 68-22 68 16Q66 68 0 68Z"), look.color, ellipse(0, 66, 70, 30), look.color.lighter(0.4));
    c.fill(circle(55, -8, 3).mirrored() + circle(59, 3, 2).mirrored(), pal::yellow);
    glaringEyes(c, look, -19, 29, 13, pal::lime);
    jaws(c, look, 6, 52, 48, 6);
    // The stalk ends at (12, -60), the top of the bulb with radius 8 round (12, -52). Move one and
    // the other has to follow.
    c.cord(path("M-2-40Q-22-70 0-69Q12-68 12-60"), look.color, 4, 2.5);
    c.glow(12, -52, 18 + 4 * look.beat, pal::yellow);
    c.paint(circle(12, -52, 8), pal::yellow, {.outline = 2});
}

void captainKraken(Canvas& c, const Look& look) {
    c.mirrored(0, [&] {
        // Suckers are drawn within the same rotation as their arm, so they stay on it. The three
        // arms share one pivot near the head, which later covers it.
        const auto arm = [&](const char* outline, Color color, const Points& suckers) {
            c.rotated(-3 * look.beat, {40, 50}, [&] {
                c.paint(path(outline), color);
                for (const Point sucker : suckers) c.flat(circle(sucker.x, sucker.y, 3), pal::cream, 1.2);
            });
        };
        arm("M40 52Q98 50 96-4Q94-34 76-32Q66-28 72-18Q82-18 79 0Q74 24 40 22Z", look.color.darker(0.15),
            {{87, -8}, {86, 8}, {78, 24}});
        arm("M22 40Q26 96 70 96Q100 94 95 68Q88 56 80 64Q86 76 70 76Q52 72 54 36Z", look.color,
            {{46, 76}, {58, 85}, {74, 87}});
        arm("M0 44Q-2 96 26 96Q42 92 34 84Q20 80 28 44Z", look.color, {{12, 72}, {18, 85}});
    });
    c.paint(both("M0-60Q66-58 62 4Q60 30 52 42Q34 62 0 60Z"), look.color);
    glaringEyes(c, look, -2, 26, 14, pal::gold);
    c.stroke(path("M-60 8L30-34"), pal::ink, 4);
    // The eyes come only in pairs, so the patch of radius 16 is laid over the left one, whose
    // radius is 14. It is not mirrored, and the right eye is left to show the mood.
    c.paint(circle(-26, -2, 16), pal::navy);
    jaws(c, look, 24, 27, 25, 5);
    const Shape hat = both("M0-96Q34-96 48-72Q70-66 90-84Q96-34 52-28Q24-40 0-38Z");
    c.paint(hat, pal::navy);
    // The trim is the hat's own outline, shrunk about a point inside it, so it follows any change
    // to the hat.
    c.stroke(hat.stretched(0.92, 0.8, {0, -60}), pal::gold, 3);
    c.stroke(both("M0-76V-49Q13-50 15-61M0-70H8") + circle(0, -80, 4), pal::white, 4);
}

const Chapter shore([](Catalogue& art) {
    addMonster(art, 9, crab, pal::red, pal::blue.lighter(0.15));
    addMonster(art, 10, jellyfish, pal::pink, pal::lime);
    addMonster(art, 11, pufferfish, pal::gold, pal::purple.lighter(0.2));
    addMonster(art, 53, anglerfish, pal::blue, pal::orange);
    addBoss(art, "03", captainKraken, rgb(0xe8638c));
});

}  // namespace
}  // namespace quorravel::art::monsters
