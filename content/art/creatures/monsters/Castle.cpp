/*
 * Paints the castle's monsters and its boss, then registers each painter under a number with its
 * colours. A painter takes its main colour from the look and draws fixed details from the palette,
 * so one painter can serve several colourings. The beat nudges small parts such as jaws, hands and
 * wings to animate the figure. Ghost and bat occupy half a cell along the diagonal and are
 * registered again through flipped.
 */
#include "creatures/monsters/Monster.h"

namespace quorravel::art::monsters {
namespace {

void skeletonGuard(Canvas& c, const Look& look) {
    c.paint(rect(-30, 16, 60, 26, 8), look.color.darker(0.15));
    c.paint(path("M20 40Q18 14 34 16Q44 22 42 40Z").mirrored(), pal::steel);
    // The jaw's top stays at y 10 while its height grows with the beat, so the mouth opens
    // downwards. The skull is painted over it and hides the upper edge.
    c.paint(rect(-15, 10, 30, 16 + 3 * look.beat, 6), pal::cream);
    c.paint(rect(-32, -28, 64, 42, 17) + rect(-17, 0, 34, 20, 4), pal::cream);
    c.stroke(path("M-9 14v6M0 14v6M9 14v6"), pal::ink, 2);
    c.fill(circle(15, -4, 10).mirrored() + both("M0 3L4 10H0Z"), pal::ink);
    glowingEyes(c, look, -4, 15, 5.5, pal::red.lighter(0.3));
    c.paint(path("M24-22Q44-22 40-42Q34-32 22-34Z").mirrored(), pal::gold, {.outline = 2.5});
    c.paint(both("M0-42Q32-42 36-14L0-18Z"), look.color);
    c.paint(both("M0-42H4V-16L0-10Z"), pal::gold, {.outline = 2});
}

// Fills the lower left half of its cell.
void ghost(Canvas& c, const Look& look) {
    // The long edge falls at 45 degrees from (-33, -38) to (38, 33). Keep new parts below that
    // slope, or they spill into the half that this painter leaves empty.
    const Shape sheet = path("M-42-36Q-42-46-33-38L38 33Q46 42 32 42Q24 34 16 41Q6 45-2 38Q-12 45-21 39Q-32 45-42 40Z");
    c.paint(sheet, look.color);
    // The face helpers lay features out around x = 0, so the whole face is shifted into the body
    // here.
    c.at(-18, 8, [&] {
        beadyEyes(c, look, 0, 10, 5);
        jaws(c, look, 10, 9, 13);
    });
    c.paint(ellipse(9, 24 - 4 * look.beat, 7, 4.5), look.color, {.outline = 2});
}

// Hangs in the upper left half of its cell, wings spread along the slope.
void bat(Canvas& c, const Look& look) {
    // The wings are built symmetrically about a vertical axis and then turned by -45 to lie along
    // the slope. The head has its own transform, so it can nod without moving them.
    c.at(0, 0, 1, -45, [&] {
        const Shape wings = both("M0-34L22-36L58-1Q46-9 39 1Q29-8 20 1Q10-5 0 0Z").stretched(1 - 0.03 * look.beat, 1);
        c.paint(wings, look.color.darker(0.2));
        c.stroke(both("M22-34L38-2M22-34L21-2"), look.color.lighter(0.4), 2);
    });
    c.at(-18, -15, 1, -12 - 8 * look.beat, [&] {
        const Shape ears = path("M3-14L18-25L20-3Z").mirrored();
        marked(c, ellipse(0, 0, 21, 18) + ears, look.color.lighter(0.2), ears.stretched(0.85, 0.45, {0, -18}),
               pal::pink);
        glaringEyes(c, look, -1, 9, 6, pal::red);
        jaws(c, look, 7, 8, 8);
    });
}

// Works on a larger scale than the painters above, out to about 76 units from the centre instead
// of under 50.
void warlock(Canvas& c, const Look& look) {
    const Shape robe = polygon({{0, -76}, {74, 72}, {-74, 72}}, 8);
    marked(c, robe, look.color, rect(-80, 58, 160, 7) + star(0, -36, 9, 4), pal::gold);
    // The dark hood opening has to come before the eyes, which glow on top of it.
    c.flat(both("M0-14Q22-12 27 14Q22 30 0 30Z"), pal::ink, 3, look.color.lighter(0.4));
    glowingEyes(c, look, 8, 12, 8);
    c.paint(both("M0 20Q14 16 20 26Q14 40 0 48Z"), pal::white, {.outline = 2});
    c.paint(both("M0-18Q24-18 37-6Q34 0 28-3Q14-9 0-8Z"), look.color.darker(0.2), {.outline = 2.5});
    c.glow(0, 55, 22 + 6 * look.beat, pal::lime);
    c.paint(circle(0, 55, 14), pal::lime);
    c.paint(ellipse(20, 54 - 2 * look.beat, 7, 9).mirrored(), pal::steel, {.outline = 2.5});
}

void blackKnight(Canvas& c, const Look& look) {
    c.paint(both("M0-40H70Q94 20 96 96L70 88L48 96H0Z"), pal::red.darker(0.15));
    c.paint(rect(8, 60, 42, 36, 10).mirrored(), look.color.darker(0.2));
    c.paint(both("M0-10H56L46 52L54 72H0Z"), look.color);
    c.mirrored(0, [&] {
        c.paint(path("M24-64Q74-58 84-96Q102-46 34-36Z"), pal::gold);
        c.paint(path("M70-16L96-36L88 2Z"), pal::steel);
        c.paint(capsule({68, 20}, {26, 44}, 15, 13), look.color.darker(0.1));
        marked(c, path("M38 16Q34-28 66-22Q96-14 94 28Z"), look.color, path("M30 7L100 20V32H30Z"), pal::gold);
    });
    // The plume goes in before the helmet, which covers its lower part as it bobs with the beat.
    c.paint(cloud(0, -84 + look.beat, 18, 13, 7), pal::red);
    c.paint(both("M0-78Q42-76 42-36V-4L0 18Z"), look.color.lighter(0.12));
    c.flat(both("M0-34L35-48V-26L8-16V6L0 10Z"), pal::ink, 2.5, pal::gold);
    glowingEyes(c, look, -31, 19, 9, pal::red.lighter(0.15));
    c.paint(both("M0-78H5V-46L0-38Z"), pal::gold, {.outline = 2});
    c.glow(0, 74, 22 + 4 * look.beat, pal::purple);
    c.paint(both("M0 56H13V82L0 97Z"), pal::steel);
    c.paint(both("M0 52H22L36 44L32 62H0Z") + circle(0, 26, 7), pal::gold);
    // The fists come after the hilt so that they close over it; painted earlier, they would vanish
    // behind the sword.
    c.paint(box(11, 41, 22, 20, 8).mirrored(), look.color.lighter(0.2));
    c.paint(circle(0, 57, 5), pal::red, {.outline = 2});
}

// Each flipped entry repeats the colours of the entry before it, so change both together to keep
// the pairs alike.
const Chapter castle([](Catalogue& art) {
    addMonster(art, 18, skeletonGuard, pal::blue, pal::red);
    addMonster(art, 19, ghost, pal::white, pal::lime.lighter(0.35));
    addMonster(art, 20, flipped<ghost>, pal::white, pal::lime.lighter(0.35));
    addMonster(art, 21, bat, pal::purple, pal::orange);
    addMonster(art, 22, flipped<bat>, pal::purple, pal::orange);
    addMonster(art, 56, warlock, pal::purple, pal::red);
    addBoss(art, "06", blackKnight, pal::slate);
});

}  // namespace
}  // namespace quorravel::art::monsters
