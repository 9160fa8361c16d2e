#include "world/Flourishes.h"

namespace quorravel::art {

void drawTwinkle(Canvas& c, Point at, double radius, Color color) {
    c.glow(at.x, at.y, radius * 1.2, color.alpha(0.45));
    c.fill(star(at.x, at.y, radius, radius * 0.28, 4), color.lighter(0.4));
}

void drawTwinkleRing(Canvas& c, Point centre, double radius, int count, double turn, Color color) {
    for (int i = 0; i < count; ++i) {
        drawTwinkle(c, centre + polar(radius * (i % 2 ? 0.82 : 1), turn + 360.0 * i / count), 4 + i % 3 * 2, color);
    }
}

void drawSmokeRing(Canvas& c, Point centre, double radius, double age, Color color) {
    Shape smoke;
    for (int i = 0; i < 9; ++i) {
        const Point puff = centre + polar(radius * (0.42 + 0.42 * age), i * 40 + age * 30);
        smoke += circle(puff.x, puff.y, radius * (i % 2 ? 0.36 : 0.44) * (1 - 0.75 * age));
    }
    if (age < 0.2) smoke += circle(centre.x, centre.y, radius * 0.4);
    c.paint(smoke, color.alpha(1 - age * 0.5), {.outline = 2, .shade = 0.5, .ink = color.darker(0.6)});
}

void drawFlame(Canvas& c, Point base, double height, Color outer, Color inner) {
    const Shape flame = path("M0 0C-42 0-40-38-20-58Q-18-46-11-44Q-16-76 6-100Q6-76 22-58C42-34 38 0 0 0z");
    c.glow(base.x, base.y - height * 0.4, height * 1.1, outer.alpha(0.4));
    c.at(base.x, base.y, height / 100, [&] {
        c.fill(flame, outer);
        c.fill(flame.scaled(0.58).flipped().moved(0, -3), inner);
    });
}

void FrameFormat::add(Catalogue& art, const std::string& name, const Painter& painter) const {
    art.add(sheet, name + ".png", width, height,
            [painter, at = origin](Canvas& c) { c.at(at.x, at.y, [&] { painter(c); }); });
}

void FrameFormat::addFrames(Catalogue& art, const std::string& stem, int count,
                            const std::function<void(Canvas&, int)>& painter) const {
    for (int frame = 0; frame < count; ++frame) {
        add(art, stem + named("_%02d", frame), [=](Canvas& c) { painter(c, frame); });
    }
}

}  // namespace quorravel::art
