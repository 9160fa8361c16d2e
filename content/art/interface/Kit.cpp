/*
 * Draws the shared pieces of the menus, from frames, wells and tiles to lettering and buttons,
 * onto a canvas the caller supplies. Later strokes cover earlier ones, so a window or plate has to
 * come before whatever stands on it. The functions that take a catalogue wrap such a drawing in a
 * painter with its own copies of icon, face and colours, and add it under a file name. For
 * buttons, the look sets colour and depth, and label then fits icon and words onto the top
 * surface.
 */
#include "interface/Kit.h"

#include <algorithm>
#include <cmath>

namespace quorravel::art::kit {

void window(Canvas& c, Color color) {
    const double w = c.width();
    const double h = c.height();
    c.flat(rect(2, 2, w - 4, h - 4, 20), linear({0, 0}, {0, h}, {pal::yellow, pal::gold, pal::wood}), 2);
    const Shape inside = rect(8, 8, w - 16, h - 16, 14);
    c.flat(inside, linear({0, 0}, {0, h}, {color, color.mix(pal::night, 0.75)}), 1.5);
    c.clipped(inside, [&] {
        // Odd rows start 32 further right, which staggers the stars: row 0 has x = 0, 64, 128 and
        // row 1 has x = 32, 96, 160. Both loops run past the edge so that stars cut by it are
        // drawn too; the clip trims them.
        for (int row = 0; row * 32 < h + 32; ++row) {
            for (int x = row % 2 * 32; x < w + 32; x += 64) {
                c.fill(star(x, row * 32, 9, 4, 4), pal::white.alpha(0.035));
            }
        }
    });
    for (const auto& [x, y] : {Point{10, 10}, Point{w - 10, 10}, Point{10, h - 10}, Point{w - 10, h - 10}}) {
        c.paint(circle(x, y, 6), pal::gold, {.outline = 2});
    }
}

void window(Canvas& c, const Words& title, Color ribbonColor) {
    window(c);
    // The ribbon follows the title's measured width up to a limit. On a canvas 560 wide it stops
    // at 390, and the tails, 32 more on each side, still end 53 from the edges.
    const double width =
        std::min(c.width() - 170.0, lettering(title.in(c.language()), 30, c.language()).bounds().width + 90);
    ribbon(c, c.centre().x, 44, width, ribbonColor);
    c.text(title, c.centre().x, 43, {.size = 30, .maxWidth = width - 30});
}

void ribbon(Canvas& c, double x, double y, double width, Color color) {
    const double left = x - width / 2;
    // The tails go first, because the band has to cover the 14 units by which they reach under it.
    c.mirrored(x, [&] {
        c.flat(polygon({{left + 14, y - 13},
                        {left - 32, y - 13},
                        {left - 19, y + 8},
                        {left - 32, y + 29},
                        {left + 14, y + 29}},
                       2),
               color.darker(0.35));
    });
    c.paint(box(x, y, width, 46, 8), color, {.shade = 0.6, .shine = 0.6});
}

void well(Canvas& c, double x, double y, double width, double height) {
    const Shape hollow = rect(x, y, width, height, std::min(12.0, height / 3));
    // Drawn before the fill and 1 lower, so that the hollow covers most of it and a faint light
    // edge remains at the bottom.
    c.stroke(hollow.moved(0, 1), pal::white.alpha(0.1), 2);
    c.fill(hollow, pal::night.darker(0.25).alpha(0.85));
}

void plate(Canvas& c, Color color) {
    const Shape body = rect(2, 2, c.width() - 4, c.height() - 4, 11);
    c.flat(body, linear({0, 0}, {0, c.height()}, {color, color.darker(0.22)}), 2);
    c.stroke(rect(3, 3, c.width() - 6, c.height() - 6, 10), color.lighter(0.3), 2);
}

void tile(Canvas& c, const Bounds& bounds, const Icon& icon, Color color, const Icon& badge) {
    const Shape square = rect(bounds.x + 2, bounds.y + 2, bounds.width - 4, bounds.height - 4, 11);
    c.flat(square, radial(bounds.centre(), bounds.width * 0.7, {color.lighter(0.45), color, color.darker(0.3)}), 2);
    c.stroke(square.scaled(1 - 4 / bounds.width, bounds.centre()), pal::white.alpha(0.35), 1.5);
    place(c, icon, bounds.centre().x, bounds.centre().y, bounds.width * 0.8);
    if (badge) {
        const double size = bounds.width * 0.36;
        c.outlined(1.5, pal::white, [&] {
            place(c, badge, bounds.x + bounds.width - size / 2 - 2, bounds.y + bounds.height - size / 2 - 2, size);
        });
    }
}

void rays(Canvas& c, double x, double y, double radius, Color color, double degrees) {
    const Point centre{x, y};
    Shape fan;
    for (int angle = 0; angle < 360; angle += 30) {
        fan += polygon({centre, centre + polar(radius, angle + degrees), centre + polar(radius, angle + degrees + 15)});
    }
    // The middle stop scales the colour's own opacity, so translucent colours work too: 0.5 at the
    // centre becomes 0.3 there.
    c.fill(fan, radial(centre, radius, {color, color.alpha(color.a * 0.6), color.alpha(0)}));
    c.glow(x, y, radius * 0.7, color);
}

void sparkles(Canvas& c, const Bounds& area, int count, int seed) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Each sparkle gets its own slice of the width, so they spread evenly: 10 over 512 have
        // 51.2 each. The random draws run in the order x, y, size; changing that order changes
        // every picture made with the same seed.
        const Point at{area.x + area.width * (i + random.between(0, 1)) / count,
                       area.y + random.between(0, area.height)};
        place(c, icon::sparkle, at.x, at.y, random.between(10, 24));
    }
}

void trail(Canvas& c, const Points& corners, Color color) {
    for (std::size_t leg = 1; leg < corners.size(); ++leg) {
        const Point span = corners[leg] - corners[leg - 1];
        // A leg of 100 gets 5 dots, 20 apart; the minimum of one keeps a leg shorter than 17 from
        // vanishing. Dots count from 1 and end on the far corner, so corners shared by two legs
        // are not dotted twice, and the very first corner stays bare.
        const int dots = std::max(1, static_cast<int>(std::hypot(span.x, span.y) / 17));
        for (int dot = 1; dot <= dots; ++dot) {
            const Point at = corners[leg - 1] + span * (static_cast<double>(dot) / dots);
            c.flat(circle(at.x, at.y, 3.5), color, 1.5);
        }
    }
}

void headline(Canvas& c, const Words& words, double x, double y, double size, double maxWidth, Color color) {
    const double outline = 2 + size / 16;
    // An ink copy slightly lower gives the letters their thickness; at size 52 it sits about 3.7
    // down. It must come before the coloured text.
    c.text(words, x, y + size / 14, {.size = size, .color = pal::ink, .outline = outline, .maxWidth = maxWidth});
    c.text(
        words, x, y,
        {.size = size,
         .color = linear({0, y - size / 2}, {0, y + size / 2}, {color.lighter(0.9), color, color.mix(pal::red, 0.3)}),
         .outline = outline,
         .maxWidth = maxWidth});
}

void prose(Canvas& c, const Words& words, double y, double size) {
    c.text(words, c.centre().x, y, {.size = size, .outline = 2, .maxWidth = c.width() - 60.0, .lineHeight = 1.45});
}

Icon silhouette(const Icon& icon) {
    return [=](Canvas& c) { c.tinted(pal::night, [&] { icon(c); }); };
}

namespace {

void label(Canvas& c, const Bounds& top, const Face& face, Color ink) {
    const std::string_view words = face.words.in(c.language());
    const auto [x, y] = top.centre();
    if (words.empty()) {
        place(c, face.icon, x, y, std::min(top.width, top.height) * 0.76);
    } else if (face.stacked) {
        place(c, face.icon, x, y - 9, top.height - 20);
        c.text(words, x, top.y + top.height - 12, {.size = 19, .maxWidth = top.width - 12, .ink = ink});
    } else {
        const double size = std::min(top.height * 0.54, 36.0);
        const double iconSize = face.icon ? top.height * 0.68 : 0;
        const double iconRoom = iconSize * 1.16;
        // Icon, gap and words are centred as one group, and the words shrink if the group would
        // not fit. With top.height 50 and words 100 wide, the icon is 34 and its room 39.44, so
        // the group runs from x - 69.72 to x + 69.72. Without an icon the room is 0 and the words
        // sit at x.
        const double width = std::min(top.width - iconRoom - 20, lettering(words, size, c.language()).bounds().width);
        if (face.icon) {
            place(c, face.icon, x - (width + iconRoom - iconSize) / 2, y, iconSize);
        }
        c.text(words, x + iconRoom / 2, y, {.size = size, .maxWidth = width, .ink = ink});
    }
}

}  // namespace

void button(Canvas& c, const Bounds& bounds, const Face& face, Look look) {
    if (look == Look::Locked) {
        // Draws the normal button and dims it as a whole, icon and words included. The inner call
        // passes Normal, so it goes only one level deep.
        c.tinted(pal::navy.alpha(0.45), [&] { c.greyed([&] { button(c, bounds, face, Look::Normal); }); });
        return;
    }
    const bool pressed = look == Look::Pressed;
    const Color color = pressed ? face.color.darker(0.18) : face.color;
    const double thickness = bounds.height < 50 ? 4 : 6;
    // Pressing moves the top down but leaves the foot in place. At height 60 and y 0, the top
    // spans 3 to 51, or 8 to 56 when pressed, and the side below it ends at 57 both times.
    const double sunk = pressed ? thickness - 1 : 0;
    const double radius = std::min(16.0, bounds.height * 0.26);
    const Bounds top{bounds.x + 3, bounds.y + 3 + sunk, bounds.width - 6, bounds.height - 6 - thickness};

    c.flat(rect(top.x, top.y, top.width, top.height + thickness - sunk, radius), color.darker(0.42), 2.5);
    c.fill(rect(top.x, top.y, top.width, top.height, radius),
           linear({0, top.y}, {0, top.y + top.height}, {color.lighter(0.22), color, color.darker(0.08)}));
    c.fill(rect(top.x + 4, top.y + 3, top.width - 8, top.height * 0.42, radius - 3),
           linear({0, top.y}, {0, top.y + top.height * 0.5}, {pal::white.alpha(0.42), pal::white.alpha(0.06)}));
    label(c, top, face, color.darker(0.8));
}

void button(Canvas& c, const Face& face, Look look) {
    button(c, rect(0, 0, c.width(), c.height()).bounds(), face, look);
}

void addButton(Catalogue& art, const char* name, int width, int height, const Face& face, bool lockable) {
    for (const auto& [ending, look] : {std::pair{"off", Look::Normal}, {"on", Look::Pressed}, {"lock", Look::Locked}}) {
        if (look == Look::Locked && !lockable) {
            continue;
        }
        const std::string file = named("UI/btn_%s_%s.png", name, ending);
        const Painter painter = [face, shown = look](Canvas& c) { button(c, face, shown); };
        // The Japanese words decide for all languages: a face that leaves them empty is added as a
        // picture without words.
        if (face.words.jp.empty()) {
            art.add(Sheet::UI, file, width, height, painter);
        } else {
            art.addWorded(Sheet::UI, file, width, height, painter);
        }
    }
}

void addListIcon(Catalogue& art, const std::string& name, const Icon& icon, Color color, const Icon& badge) {
    // The tile takes the upper 74 of the 82 units, which leaves 8 clear at the foot.
    art.add(Sheet::UI, name, 74, 82, [=](Canvas& c) { tile(c, {0, 0, 74, 74}, icon, color, badge); });
}

void addIcon(Catalogue& art, Sheet sheet, const std::string& name, int side, const Icon& icon) {
    art.add(sheet, name, side, side, [=](Canvas& c) { place(c, icon, side / 2.0, side / 2.0, side); });
}

}  // namespace quorravel::art::kit
