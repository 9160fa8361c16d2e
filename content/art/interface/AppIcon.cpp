// The game's icon, for the window and the desktop's menus: the logo's shield, crown and swords round its first letter.
#include "creatures/Weapons.h"
#include "interface/Kit.h"

namespace quorravel::art {
namespace {

using namespace kit;

// The sizes that desktops look for, which the install rules take from the same list.
constexpr int sides[] = {QUORRAVEL_ICON_SIDES};

// Small icons keep only what still reads: below 48 pixels the swords go, and below 32 the crown, so that the shield
// can fill the picture.
bool crowned(int side) {
    return side >= 32;
}

bool armed(int side) {
    return side >= 48;
}

// Drawn about 100 across round the origin. Outlines keep a width in pixels, so that the small ones stay crisp.
void appIcon(Canvas& c, int side, double pixel) {
    const double ink = (1 + side / 64.0) * pixel;
    if (armed(side)) {
        c.mirrored(0, [&] { c.at(0, 2, 1.2, 45, [&] { c.stretched(0.72, 1, {}, [&] { drawSword(c, 2); }); }); });
    }
    const Shape shield = path("M0-30Q20-18 34-21Q37 20 0 40Q-37 20-34-21Q-20-18 0-30Z");
    c.paint(shield, pal::blue, {.outline = ink});
    if (crowned(side)) place(c, icon::crown, 0, -33, 34);

    const Shape letter = lettering("Q", 56, Language::ZH);
    const Bounds bounds = letter.bounds();
    const Shape q = letter.moved(-bounds.centre().x, 6 - bounds.centre().y);
    const Brush gold = linear({0, -20}, {0, 36}, {pal::cream, pal::yellow, pal::gold, pal::orange});
    c.stroke(q, pal::ink, 2 * ink + 2 * pixel);
    c.stroke(q, pal::brown.darker(), 2 * pixel);
    c.fill(q, gold);
}

// Each level of detail is framed on its own, in the middle of the picture: `across` units of the drawing fill the
// picture, and the height `middle` comes at its centre. With the swords the drawing runs from the crown's top, at -49,
// down to the pommels, at 48.
struct Framing {
    double across, middle;
};

Framing framing(int side) {
    if (armed(side)) return {106, -0.5};
    if (crowned(side)) return {100, -4};
    return {86, 5};
}

const Chapter appIcons([](Catalogue& art) {
    for (const int side : sides) {
        art.add(Sheet::File, named("Icon/quorravel_%d.png", side), side, side, [=](Canvas& c) {
            const Framing frame = framing(side);
            const double scale = side / frame.across;
            c.at(side / 2.0, side / 2.0 - frame.middle * scale, scale, [&] { appIcon(c, side, 1 / scale); });
        });
    }
});

}  // namespace
}  // namespace quorravel::art
