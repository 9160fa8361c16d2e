/*
 * Fills the Catalogue with the pictures of bombs and of their explosion. The Chapter at the end
 * pairs each casing colour with each blast shape and adds a plain picture and two damage frames
 * for every pair, all through drawBomb. The five explosion frames come from drawExplosion and
 * carry neither stage nor blast in their names. Both painters draw round the origin, so the
 * Chapter moves them to the middle of the frame first.
 */
#include "creatures/Effects.h"

namespace quorravel::art {
namespace {

constexpr int firstStageWithBombs = 2;
// One casing per stage, in order: six colours starting at stage 2 give file names from 02 to 07.
constexpr Color casings[] = {pal::brown, pal::navy, pal::blue, pal::wine, pal::slate, pal::plum};

// The arrows on a bomb's plate point where its blast will go.
struct Blast {
    const char* name;
    Color plate;
    int arrows;
    double degrees;
};
constexpr Blast blasts[] = {
    {"horizontal", pal::gold, 2, 0}, {"vertical", pal::lime, 2, 90}, {"round", pal::orange, 8, 0}};

void drawBomb(Canvas& c, const Blast& blast, Color casing, double swelling) {
    c.paint(box(0, 0, 84, 84, 12), blast.plate);
    for (int arrow = 0; arrow < blast.arrows; ++arrow) {
        const bool corner = blast.arrows == 8 && arrow % 2 == 1;
        const Shape head = path(blast.arrows == 8 ? "M29-8L40 0L29 8Z" : "M18-6H27V-14L40 0L27 14V6H18Z");
        // The outward push comes before the turn, so it follows each arrow's own direction. Of
        // eight arrows, the odd ones at 45, 135, 225 and 315 degrees sit 8 further out, towards
        // the corners.
        c.flat(head.moved(corner ? 8 : 0, 0).rotated(blast.degrees + 360.0 * arrow / blast.arrows), pal::white, 1.8);
    }
    c.at(0, 0, 1 + swelling, 40, [&] {
        c.cord(path("M0-26Q0-34 5-37"), pal::cream, 2.5, 1.8);
        c.paint(box(0, -22, 14, 10, 2), pal::steel, {.outline = 2.2});
        c.paint(circle(0, 0, 22), casing.darker(0.35), {.outline = 2.5});
        c.flat(star(5, -38, 9, 4, 6), pal::yellow, 1.5, pal::red);
    });
    // The face is drawn outside the block above, so it stays upright and keeps its size while the
    // casing swells.
    c.fill(circle(0, -2, 10) + box(0, 8, 11, 8, 2), pal::white);
    c.fill(circle(4.2, -2, 3).mirrored() + fx::both("M0 2L2 6H0Z"), pal::ink);
}

void drawExplosion(Canvas& c, int frame) {
    // One size per frame, so `frame` must be 0 to 4. The last is 0 because only smoke and sparks
    // are left by then.
    constexpr double sizes[] = {44, 70, 76, 56, 0};
    const double size = sizes[frame];
    if (frame >= 2) fx::smoke(c, (frame - 2) / 2.0, 88, pal::stone);
    if (frame < 2) c.flat(star(0, 0, size * 1.24, size * 0.6, 10), pal::yellow, 2, pal::orange);
    if (frame > 0 && frame < 4) {
        c.flat(fx::cloud(0, 0, size * 0.85, size * 0.85, 9), pal::red, 2.5, pal::wine);
        c.fill(fx::cloud(0, -2, size * 0.68, size * 0.68, 8), pal::orange);
    }
    if (frame < 3)
        c.fill(fx::cloud(0, -3, size * 0.5, size * 0.5, 7),
               radial({0, 0}, size * 0.5, {pal::white, pal::white, pal::yellow}));
    fx::scatter(c, frame / 4.0, 82, pal::gold);
}

const Chapter bombs([](Catalogue& art) {
    int stage = firstStageWithBombs;
    for (const Color casing : casings) {
        for (const Blast& blast : blasts) {
            const auto add = [&](const char* suffix, double swelling, Color wash) {
                const auto name = named("StageObject/5/stage_object_%02d_%s%s.png", stage, blast.name, suffix);
                art.add(Sheet::StageObject, name, 90, 90, [=](Canvas& c) {
                    c.tinted(wash, [&] { c.at(45, 45, [&] { drawBomb(c, blast, casing, swelling); }); });
                });
            };
            add("", 0, pal::clear);
            add("_damage_00", 0.14, pal::white.alpha(0.45));
            add("_damage_01", 0.07, pal::red.alpha(0.4));
        }
        ++stage;
    }
    for (int frame = 0; frame < 5; ++frame) {
        art.add(Sheet::StageObject, named("StageObject/bomb_effect_%02d.png", frame), 180, 180,
                [=](Canvas& c) { c.at(90, 90, [&] { drawExplosion(c, frame); }); });
    }
});

}  // namespace
}  // namespace quorravel::art
