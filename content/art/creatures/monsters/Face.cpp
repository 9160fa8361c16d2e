/*
 * Draws the eyes, mouths and markings that the monster bodies share. The three eye functions hand
 * their open eye to `eyePair`, which swaps it for a shut mark when the mood is not Calm, so a body
 * passes its Look on and needs no mood test for them. `smirk` likewise gives way to `jaws`. Most
 * outlines are drawn for a radius or half width of 10 and scaled from there, with y growing
 * downwards.
 */
#include "creatures/monsters/Monster.h"

namespace quorravel::art::monsters {
namespace {

// Draws the right eye round the origin, or squeezes it shut, and then the left one.
void eyePair(Canvas& c, const Look& look, Point place, double radius, Color shutColor, const Canvas::Drawing& open) {
    c.mirrored(0, [&] {
        c.at(place.x, place.y, [&] {
            // The return leaves only this inner function, so the mirrored eye is still drawn.
            if (look.mood == Mood::Calm) return open();
            const Shape shut = path(look.mood == Mood::Hurt ? "M7-7L-7 0L7 7" : "M-7-7L7 7M7-7L-7 7");
            // The added 0.15 favours small eyes: radius 5 gets a scale of 0.65 instead of 0.5.
            c.stroke(shut.scaled(radius / 10 + 0.15), shutColor, 2 + radius * 0.2);
        });
    });
}

}  // namespace

void beadyEyes(Canvas& c, const Look& look, double y, double gap, double radius) {
    eyePair(c, look, {gap, y}, radius, pal::ink, [&] {
        c.fill(ellipse(0, 0, radius * 0.85, radius), pal::ink);
        c.fill(circle(-radius * 0.2, -radius * 0.3, radius * 0.33), pal::white);
        c.stroke(line({{-radius, -radius * 1.05}, {radius * 1.1, -radius * 1.8}}), pal::ink, 1.5 + radius * 0.25);
    });
}

void glaringEyes(Canvas& c, const Look& look, double y, double gap, double radius, Color iris) {
    eyePair(c, look, {gap, y}, radius, pal::ink, [&] {
        const double unit = radius / 10;
        // The slanted clip is the eyelid, lower towards the nose. The brow stroked after it stays
        // outside the clip and covers the cut edge.
        c.clipped(path("M-20-1L20-13V20H-20Z").scaled(unit), [&] {
            c.flat(circle(0, 0, radius), pal::white, 2);
            c.fill(circle(-2 * unit, 0, 6.5 * unit), iris);
            c.fill(circle(-2 * unit, 0, 3.8 * unit), pal::ink);
            c.fill(circle(0.5 * unit, -2.5 * unit, 2 * unit), pal::white);
        });
        c.stroke(path("M-11-3.5L11-10.5").scaled(unit), pal::ink, 2 + radius * 0.2);
    });
}

void glowingEyes(Canvas& c, const Look& look, double y, double gap, double radius, Color light) {
    // The shut mark takes the light colour, since ink would vanish in the dark sockets that
    // callers fill first.
    eyePair(c, look, {gap, y}, radius, light, [&] {
        c.glow(0, 0, radius * (1.7 + 0.4 * look.beat), light.alpha(0.55));
        c.fill(path("M-10-1L10-9Q12 8 0 8Q-9 8-10-1Z").scaled(radius / 10), light);
        c.fill(circle(0, radius * 0.15, radius * 0.35), pal::white);
    });
}

void smirk(Canvas& c, const Look& look, double y, double halfWidth) {
    if (look.mood != Mood::Calm) return jaws(c, look, y, halfWidth, halfWidth, 0);
    c.flat(path("M2 3.5L5 9L7.5 2Z").scaled(halfWidth / 10).moved(0, y), pal::white, 1.2);
    c.stroke(path("M-10 0Q0 7 10 0").scaled(halfWidth / 10).moved(0, y), pal::ink, 2.5);
}

void jaws(Canvas& c, const Look& look, double y, double halfWidth, double depth, int teeth) {
    const double drop = depth * (0.88 + 0.12 * look.beat);
    const char* outline =
        look.mood == Mood::Calm ? "M-10 0Q0 2 10 0Q9 10 0 10T-10 0Z" : "M-9 9Q-10 0 0 0T9 9Q0 11-9 9Z";
    const Shape mouth = path(outline).stretched(halfWidth / 10, drop / 10).moved(0, y);
    c.flat(mouth, pal::wine.darker(0.45), 2.2);
    c.clipped(mouth, [&] {
        c.fill(ellipse(0, y + drop, halfWidth * 0.55, drop * 0.38), pal::red.lighter(0.2));
        // Five teeth over a half width of 27 give a pitch of 54 / 5.4 = 10 and stand from -20 to
        // 20. Two fangs stand half the half width from the middle.
        const double pitch = halfWidth * 2 / (teeth == 2 ? 4 : teeth + 0.4);
        for (int tooth = 0; tooth < teeth; ++tooth) {
            // Dividing by 2.0 keeps the half: four teeth start at -1.5 pitches, where whole-number
            // division would push the row off centre.
            const double x = (tooth - (teeth - 1) / 2.0) * pitch * (teeth == 2 ? 2 : 1);
            c.fill(polygon({{x - pitch * 0.6, y}, {x + pitch * 0.6, y}, {x, y + drop * 0.55}}), pal::white);
            if (teeth > 2)
                c.fill(polygon({{x, y + drop}, {x + pitch, y + drop}, {x + pitch / 2, y + drop * 0.6}}), pal::white);
        }
    });
    // Drawn after the clip has ended, so that the tongue can hang out over the lip.
    if (look.mood == Mood::Dead)
        c.flat(box(halfWidth * 0.2, y + drop, halfWidth * 0.6, drop * 0.8, 20), pal::pink, 1.5);
}

void blush(Canvas& c, double y, double gap) {
    c.fill(ellipse(gap, y, 5.5, 3.2).mirrored(), pal::red.alpha(0.4));
}

void marked(Canvas& c, const Shape& shape, Color color, const Shape& markings, Color markingColor) {
    c.paint(shape, color);
    c.clipped(shape, [&] { c.fill(markings, markingColor); });
}

}  // namespace quorravel::art::monsters
