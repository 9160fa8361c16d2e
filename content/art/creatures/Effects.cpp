/*
 * Builds a few reusable shapes and paints the effects made from them. The shapes are laid out at a
 * fixed size round the origin, then scaled and moved into place. `smoke` and `scatter` take a
 * progress from 0 to 1 and leave the spacing of their pieces to `around`.
 */
#include "creatures/Effects.h"

namespace quorravel::art::fx {

Shape both(std::string_view half) {
    return path(half).mirrored();
}

Shape cloud(double x, double y, double radiusX, double radiusY, int lobes) {
    const double step = 360.0 / lobes;
    // Lobes meet at `hollow` and bulge towards `crest`, both fractions of the radius. Six lobes
    // give 0.75 and about 1.12; more lobes bring both closer to 1, so the bumps get shallower.
    const double hollow = 1 - 1.5 / lobes;
    const double crest = 1 + 0.7 / lobes;
    Shape shape;
    shape.moveTo(polar(hollow, -90 - step / 2));
    for (int lobe = 0; lobe < lobes; ++lobe) {
        const double angle = lobe * step - 90;
        shape.curveTo(polar(crest, angle - step * 0.36), polar(crest, angle + step * 0.36),
                      polar(hollow, angle + step / 2));
    }
    return shape.close().stretched(radiusX, radiusY).moved(x, y);
}

Shape flame(double x, double y, double height) {
    // The tip lies 100 above the foot, hence the division by 100 below.
    return path("M0 0C-38 0-44-34-30-62Q-26-50-18-46Q-20-78 6-100Q4-74 20-56Q26-60 27-70C46-40 42 0 0 0Z")
        .scaled(height / 100)
        .moved(x, y);
}

Shape twinkle(double x, double y, double radius) {
    return path("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z").scaled(radius / 10).moved(x, y);
}

void fire(Canvas& c, double x, double y, double height, Color color) {
    c.flat(flame(x, y, height), color, 2.5, color.darker(0.55));
    c.fill(flame(x, y - height * 0.05, height * 0.6), color.mix(pal::yellow, 0.7).lighter(0.3));
}

void sparkle(Canvas& c, double x, double y, double radius, Color color) {
    c.glow(x, y, radius * 1.2, color.alpha(0.5));
    c.fill(twinkle(x, y, radius), color);
    c.fill(twinkle(x, y, radius * 0.55), pal::white);
}

void smoke(Canvas& c, double progress, double reach, Color color) {
    // The puffs shrink while their ring widens: for a reach of 88 the size falls from about 32 to
    // 12 and the ring grows from about 40 to 73. At progress 1 the smoke is still 45% opaque.
    const double size = reach * (0.36 - 0.22 * progress);
    c.faded(1 - 0.55 * progress, [&] {
        around(c, 7, reach * (0.45 + 0.38 * progress), progress * 25,
               [&] { c.paint(cloud(0, 0, size, size, 6), color, {.outline = 1.5, .ink = color.darker(0.4)}); });
    });
}

void around(Canvas& c, int count, double radius, double degrees, const Canvas::Drawing& drawing) {
    for (int i = 0; i < count; ++i) {
        // Only the position goes round; the drawing itself is not turned.
        const Point place = polar(radius, degrees + 360.0 * i / count);
        c.at(place.x, place.y, drawing);
    }
}

void scatter(Canvas& c, double progress, double reach, Color color) {
    const double distance = reach * (0.5 + 0.5 * progress);
    around(c, 5, distance, progress * 30 - 90, [&] { sparkle(c, 0, 0, 10 - 6 * progress, color); });
    // 54 is 36 degrees, half a step of five, past the sparkles' 90, so the dots fly in the gaps
    // between them.
    around(c, 5, distance * 0.75, progress * 30 - 54, [&] { c.fill(circle(0, 0, 3 - 2 * progress), color); });
}

}  // namespace quorravel::art::fx
