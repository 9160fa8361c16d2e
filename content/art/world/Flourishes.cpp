/*
 * Paints twinkles, smoke and flames straight onto a canvas, and registers pictures that share one
 * format: addFrames numbers its frames and passes each one through add.
 */
#include "world/Flourishes.h"

namespace quorravel::art {

void drawTwinkleRing(Canvas& c, Point centre, double radius, int count, double turn, Color color) {
    for (int i = 0; i < count; ++i) {
        // Odd twinkles sit at 0.82 of the radius, so with a count of 5 two of them lie inside the
        // circle.
        const Point place = centre + polar(radius * (i % 2 ? 0.82 : 1), turn + 360.0 * i / count);
        fx::sparkle(c, place.x, place.y, 5 + i % 3 * 2, color);
    }
}

void drawSmokeRing(Canvas& c, Point centre, double radius, double age, Color color) {
    Shape smoke;
    for (int i = 0; i < 9; ++i) {
        // The puffs travel from 0.42 to 0.84 of the radius while each shrinks to a quarter of its
        // size.
        const Point puff = centre + polar(radius * (0.42 + 0.42 * age), i * 40 + age * 30);
        smoke += circle(puff.x, puff.y, radius * (i % 2 ? 0.36 : 0.44) * (1 - 0.75 * age));
    }
    if (age < 0.2) smoke += circle(centre.x, centre.y, radius * 0.4);
    c.paint(smoke, color.alpha(1 - age * 0.5), {.outline = 2, .shade = 0.5, .ink = color.darker(0.6)});
}

void drawFlame(Canvas& c, Point base, double height, Color outer, Color inner) {
    c.glow(base.x, base.y - height * 0.4, height * 1.1, outer.alpha(0.4));
    c.fill(fx::flame(base.x, base.y, height), outer);
    c.fill(fx::flame(base.x, base.y - height * 0.03, height * 0.58), inner);
}

void FrameFormat::add(Catalogue& art, const std::string& name, const Painter& painter) const {
    // The closure copies the painter and this format, so it does not depend on a local FrameFormat
    // that has gone out of scope.
    art.add(sheet, name + ".png", width, height,
            [painter, *this](Canvas& c) { c.at(origin.x, origin.y, scale, [&] { painter(c); }); });
}

void FrameFormat::addFrames(Catalogue& art, const std::string& stem, int count,
                            const std::function<void(Canvas&, int)>& painter) const {
    for (int frame = 0; frame < count; ++frame) {
        add(art, stem + named("_%02d", frame), [=](Canvas& c) { painter(c, frame); });
    }
}

}  // namespace quorravel::art
