/*
 * Registers the sprite frames for weapons in flight, weapons breaking and the hits they land.
 * Swords and partner weapons go through the same helper, which wraps a weapon painter in its own
 * transforms and adds trails or debris. Hit effects are built separately, per weapon number, frame
 * and side. The painters given to the catalogue capture their inputs by copy, so they do not
 * depend on loop variables or arguments that have gone out of scope.
 */
#include "creatures/Effects.h"
#include "creatures/Weapons.h"

namespace quorravel::art {
namespace {

// A weapon that reaches 50 units from its centre comes to 30 pixels, within the 36 that half a
// flight cell allows at any angle.
constexpr double flyingScale = 0.6;

// The stem is a name without an ending: "Weapon/00_sword_03" yields "Weapon/00_sword_03_00.png"
// for its first flight frame.
void addFlight(Catalogue& art, const std::string& stem, const Painter& weapon) {
    for (int frame = 0; frame < 3; ++frame) {
        art.add(Sheet::Weapon, stem + named("_%02d.png", frame), 72, 72, [=](Canvas& c) {
            // Turns of 0, 120 and 240 degrees make the spin loop evenly, as a further step would
            // land on the first frame again.
            c.at(36, 36, flyingScale, frame * 120, [&] {
                const Shape trail = path("M0-52Q-48-50-54 2Q-38-30 0-30Z");
                c.fill(trail, linear({0, -40}, {-54, 0}, {pal::white.alpha(0.75), pal::white.alpha(0.05)}));
                c.outlined(2, pal::white.alpha(0.85), [&] { weapon(c); });
            });
        });
    }
    // The weapon lies flat against what broke it, and its halves spring back from there.
    const std::pair<const char*, double> sides[] = {{"upper", 90}, {"under", 270}, {"left", 0}, {"right", 180}};
    for (const auto& [side, degrees] : sides) {
        art.add(Sheet::Weapon, stem + "_break_" + side + ".png", 88, 88, [weapon, turn = degrees](Canvas& c) {
            c.at(44, 44, flyingScale, turn, [&] {
                c.fill(star(-14, 0, 20, 8, 7), pal::yellow);
                c.fill(star(-14, 0, 11, 5, 7), pal::white);
                // The weapon is drawn once per half, clipped to one side of the same jagged line,
                // so the two broken edges match. The sign then moves the halves 17 units up or
                // down and tilts them in opposite directions.
                for (const int half : {-1, 1}) {
                    const Shape piece = polygon(
                        {{-60, 0}, {-8, -4}, {-2, 4}, {4, -4}, {10, 2}, {60, 0}, {60, 60 * half}, {-60, 60 * half}});
                    c.at(4, 17 * half, 0.9, -20 * half, [&] { c.clipped(piece, [&] { weapon(c); }); });
                }
                c.flat(path("M30-6l10 2l-7 7zM48 8l8 4l-8 4zM46-16l7-4v8z"), pal::steel, 2);
            });
        });
    }
}

// What a hit throws off: its colour and the outline of the bits that fly.
struct Impact {
    Color color;
    const char* bit;
};

constexpr const char* spark = "M0-9L3 0L0 9L-3 0Z";
constexpr const char* glint = "M0-9Q1-1 9 0Q1 1 0 9Q-1 1-9 0Q-1-1 0-9Z";
constexpr const char* chip = "M-6-4L3-7L7 3L-2 7Z";

// Indexed by weapon number, hence the extra entry: 0 serves all the hero's swords, and 1 to 12 the
// partners' weapons.
constexpr Impact impacts[partnerWeaponCount + 1] = {
    {pal::yellow, spark},
    {pal::red, chip},
    {pal::lime, "M0-9Q9 0 0 9Q-9 0 0-9Z"},
    {pal::teal, spark},
    {pal::orange, "M0 8Q-11 5-3-4L1-10Q12 6 0 8Z"},
    {pal::cream, glint},
    {pal::orange, chip},
    {pal::gold, "M0-7Q7-7 7 0T0 7T-7 0T0-7Z"},
    {pal::sky, "M0-10L9-6V-2L3-4V5Q2 10-4 9Q-9 4 0 2Z"},
    {pal::steel, "M0-9L2-2L9 0L2 2L0 9L-2 2L-9 0L-2-2Z"},
    {pal::blue, spark},
    {pal::purple, glint},
    {pal::pink, "M0-3Q7-11 9-2Q8 3 0 9Q-8 3-9-2Q-7-11 0-3Z"},
};

// A hit on something to the left and above; the bits fly away from it.
void drawImpact(Canvas& c, const Impact& impact, int frame) {
    const Color edge = impact.color.darker(0.5);
    // The burst belongs to frames 0 and 1; the last frame keeps just a thinner slash and the
    // flying bits.
    if (frame < 2) {
        c.glow(-8, -4, 36, impact.color.alpha(0.7));
        c.flat(star(-8, -4, 22 + 9 * frame, 9 + 3 * frame, 7).rotated(frame * 25, {-8, -4}), impact.color, 1.5, edge);
        c.fill(star(-8, -4, 14 + 4 * frame, 7, 7), pal::white);
    }
    const Shape slash = path(frame < 2 ? "M16-44Q-36-24-32 40Q-20-10 16-44Z" : "M16-44Q-36-24-32 40Q-30-20 16-44Z");
    c.flat(slash.scaled(0.7 + 0.2 * frame), pal::white, 1.5, impact.color);
    for (const int degrees : {-45, -5, 35, 75, 115}) {
        // The bits travel outwards at 18, 31 and 44 units. At the last distance they still fit the
        // 55 units from centre to cell edge.
        const Point place = polar(18 + 13 * frame, degrees + 6 * frame);
        c.at(place.x, place.y, frame == 1 ? 1 : 0.75, degrees / 2.0,
             [&] { c.flat(path(impact.bit), impact.color, 1.5, edge); });
    }
}

const Chapter weaponFrames([](Catalogue& art) {
    for (int id = 0; id < swordCount; ++id) {
        addFlight(art, named("Weapon/00_sword_%02d", id), [=](Canvas& c) { drawSword(c, id); });
    }
    for (int id = 1; id <= partnerWeaponCount; ++id) {
        addFlight(art, named("Weapon/%02d_sword", id), [=](Canvas& c) { drawPartnerWeapon(c, id); });
    }
    for (int id = 0; id <= partnerWeaponCount; ++id) {
        for (int frame = 0; frame < 3; ++frame) {
            for (const int side : {-1, 1}) {
                const auto name =
                    named("Weapon/Effect/%s/%02d_effect_%02d.png", side < 0 ? "Left" : "Right", id, frame);
                art.add(Sheet::Weapon, name, 110, 110, [=](Canvas& c) {
                    // A side of -1 flips the picture horizontally, so the left-hand files are
                    // mirror images of the right-hand ones.
                    c.at(55, 55, [&] { c.stretched(side, 1, {}, [&] { drawImpact(c, impacts[id], frame); }); });
                });
            }
        }
    }
});

}  // namespace
}  // namespace quorravel::art
