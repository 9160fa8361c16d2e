/*
 * Adds the pictures for the four summons: a banner with a posed figure for each, then the effect
 * it has on the board. `addFrames` numbers the frames and hands each painter its frame index. The
 * unicorn, carbuncle and phoenix each have one painter that places the creature with `drawSummon`,
 * while the golem appears as a wall of stones, built by `drawWall` from a pose function that says
 * where each stone is at that moment.
 */
#include "creatures/Effects.h"
#include "creatures/Summons.h"

#include <algorithm>
#include <cstdlib>

namespace quorravel::art {
namespace {

// The values index `themes` and match the numbers in the file names, so the order must not change:
// Golem is 2 and its wall is "summon_02".
enum Summon { Unicorn, Carbuncle, Golem, Phoenix };

constexpr Color themes[summonCount] = {pal::purple, pal::teal, pal::blue, pal::red};

void addFrames(Catalogue& art, const std::string& stem, int frames, int width, int height,
               const std::function<void(Canvas&, int frame)>& draw) {
    for (int frame = 0; frame < frames; ++frame) {
        art.add(Sheet::Skills, "Skills/" + stem + named("_%02d.png", frame), width, height,
                [=](Canvas& c) { draw(c, frame); });
    }
}

// A slanted banner with ends of its own, so that it suits any screen width.
void drawPlate(Canvas& c, Color color) {
    const Shape banner = polygon({{46, 8}, {632, 8}, {594, 212}, {8, 212}}, 10);
    // The wide dark stroke goes under the banner, so only its outer part shows beyond the gold
    // edge.
    c.stroke(banner, pal::ink, 16);
    c.flat(banner, radial({320, 110}, 340, {color.lighter(0.65), color, color.darker(0.5)}), 5, pal::gold);
    c.clipped(banner, [&] {
        for (int degrees = 0; degrees < 360; degrees += 20) {
            // Eighteen rays leave the centre at steps of 20 degrees. Each is 400 long, farther
            // than any corner of the banner, and the clip cuts off the rest.
            c.fill(path("M320 110L720 80V140Z").rotated(degrees, {320, 110}), pal::white.alpha(0.14));
        }
        c.stroke(circle(320, 110, 150) + circle(320, 110, 166) + star(320, 110, 150, 112, 8), pal::white.alpha(0.45),
                 3);
        for (const Point place : Points{{78, 52}, {128, 160}, {60, 130}, {510, 50}, {560, 160}, {588, 84}}) {
            fx::sparkle(c, place.x, place.y, place.y < 60 ? 18 : 11, pal::yellow);
        }
    });
}

// Rainbow stars circle the hero, who shows through the middle.
void drawUnicornAura(Canvas& c, int frame) {
    c.at(80, 80, [&] {
        c.fill(circle(0, 0, 66), radial({0, 0}, 66,
                                        {pal::white.alpha(0), pal::white.alpha(0), pal::pink.alpha(0.1),
                                         pal::pink.alpha(0.45), pal::white.alpha(0)}));
        // Eight frames of 45 degrees make one full turn, so the last frame leads back into the
        // first. The four stars have different colours, so a shorter turn would not close the
        // loop.
        double degrees = frame * 45;
        for (const Color color : {pal::pink, pal::yellow, pal::lime, pal::sky}) {
            // The tail covers the 60 degrees behind the star and fades out towards its far end.
            c.stroke(arc(0, 0, 54, degrees - 60, degrees),
                     linear(polar(54, degrees - 60), polar(54, degrees), {color.alpha(0), color}), 6);
            const Point place = polar(54, degrees);
            c.flat(star(place.x, place.y, 11, 5.5, 5, 2), color, 1.5, pal::white);
            degrees += 90;
        }
        // The little unicorn bobs by 3 and moves through its pose once per turn: 1 in frame 0, 0
        // in frame 4.
        c.at(48, -48 + polar(3, frame * 45).y, 0.52, [&] { drawSummon(c, Unicorn, 0.5 + polar(0.5, frame * 45).x); });
    });
}

// It pops up, conjures the box (which the board shows from frame 4) and hops away.
void drawCarbuncleVisit(Canvas& c, int frame) {
    // One entry per frame here and in `sizes`, so both need eight, the count given to `addFrames`.
    constexpr double heights[] = {0, 14, 0, 30, 70, 84, 92, 96};
    constexpr double sizes[] = {0.4, 0.85, 0.95, 1, 0.95, 0.9, 0.65, 0.3};
    c.at(70, 145, [&] {
        // The puff of smoke plays twice, over frames 0 to 2 in white and again over 3 to 5 in
        // yellow.
        if (frame < 6) fx::smoke(c, frame % 3 / 2.0, 45, frame < 3 ? pal::white : pal::yellow);
        c.at(0, -heights[frame] - 4, sizes[frame], [&] { drawSummon(c, Carbuncle, frame >= 3 ? 1 : frame * 0.2); });
        if (frame >= 3) c.at(0, -heights[frame], [&] { fx::scatter(c, (frame - 3) / 4.0, 46, pal::pink); });
    });
}

// It dives on the monster, bursts into flame and burns out.
void drawPhoenixStrike(Canvas& c, int frame) {
    constexpr double blazes[] = {50, 120, 160, 130, 84, 40};
    const double blaze = blazes[frame];
    c.at(90, 196, [&] {
        // The tallest blaze, 160, gives an opacity of 0.94; a value above 170 would go past 1.
        c.glow(0, -60, 60, pal::orange.alpha(blaze / 170));
        c.faded(frame < 4 ? 0.92 : 0.65, [&] {
            // Mirroring every other frame makes the three fires flicker.
            c.stretched(frame % 2 == 0 ? 1 : -1, 1, {}, [&] {
                fx::fire(c, -38, 0, blaze * 0.55, pal::red);
                fx::fire(c, 40, 0, blaze * 0.65, pal::red);
                fx::fire(c, 0, 0, blaze);
            });
        });
        constexpr double heights[] = {120, 74, 96, 122, 138, 150};
        // The bird is solid for four frames, then fades to 0.68 and 0.3 as it climbs and shrinks
        // from 1.4 to 1.1 and 0.9.
        c.faded(frame < 4 ? 1 : 2.2 - 0.38 * frame, [&] {
            c.at(0, -heights[frame], frame < 4 ? 1.4 : 1.9 - 0.2 * frame,
                 [&] { drawSummon(c, Phoenix, frame % 2 == 0); });
        });
        if (frame > 0) c.at(0, -90, [&] { fx::scatter(c, frame / 5.0, 82, pal::gold); });
    });
}

// Swords rebound from the bottom edge of the wall's picture, which has to stay above the hero's throwing hand.
constexpr int wallWidth = 640;
// Also the height that `drawWall` centres the stones in: they end 27 below the middle, at 57.
constexpr int wallHeight = 60;
// Keep this odd, so that one stone stands exactly in the middle as the head.
constexpr int wallStones = 9;

// One stone round the origin. The middle one is the golem's head.
void drawWallStone(Canvas& c, int stone, bool cracked) {
    const bool head = stone == wallStones / 2;
    const double top = head ? -25 : stone % 2 == 0 ? -14 : -6;
    // The height is reckoned from `top`, so tall and low stones share the same bottom edge at 27.
    c.paint(rect(-33, top, 66, 27 - top, 9), pal::stone.lighter(stone % 2 == 0 ? 0.2 : 0.05));
    c.paint(fx::cloud(head ? -4 : stone % 3 * 12 - 12, top + 2, 18, 5, 9), pal::green, {.outline = 2});
    const Color rune = cracked ? pal::orange : pal::ice;
    if (head) {
        c.flat(ellipse(13, -3, 4, 5).mirrored(), rune, 3);
        c.stroke(path(cracked ? "M-8 14q8-6 16 0" : "M-8 11q8 5 16 0"));
    } else {
        c.cord(path(stone % 2 == 0 ? "M0 17L-9 8L0-1L9 8L2 13" : "M-12 11l6-4l6 8l6-8l6 4"), rune, 2.5, 1.5);
    }
    if (cracked)
        c.stroke(path("M22 0L17 9L25 15L19 27M-33 6L-22 10L-25 18L-16 26").stretched(stone % 2 * 2 - 1, 1), pal::ink,
                 2.5);
}

// `pose` places each stone, given how many stones it lies from the middle.
void drawWall(Canvas& c, const std::function<void(int fromMiddle, const Canvas::Drawing&)>& pose, bool cracked) {
    for (int stone = 0; stone < wallStones; ++stone) {
        const int fromMiddle = stone - wallStones / 2;
        // Stones 66 wide at steps of 70.5 reach from 5 to 635, inside the 640 of the frame.
        c.at(wallWidth / 2.0 + fromMiddle * 70.5, c.centre().y,
             [&] { pose(fromMiddle, [&] { drawWallStone(c, stone, cracked); }); });
    }
}

void addWall(Catalogue& art) {
    addFrames(art, "summon_02", 6, wallWidth, wallHeight, [](Canvas& c, int frame) {
        const auto rising = [&](int fromMiddle, const Canvas::Drawing& stone) {
            // The wall grows outwards from the middle. In frame 0 the head waits one step and its
            // neighbours two; the outermost stones, four away, arrive in frame 5, so six frames
            // are just enough.
            const int delay = std::max(0, std::abs(fromMiddle) + 1 - frame);
            // Stones more than two steps early are left out; the others rise by 16 a step, with
            // dust at their foot until they are in place.
            if (delay <= 2) c.at(0, delay * 16, stone);
            if (delay == 1 || delay == 2) c.fill(fx::cloud(0, 27, 36, 12, 9), pal::sand.alpha(0.85));
        };
        drawWall(c, rising, false);
    });
    art.add(Sheet::Skills, "Skills/summon_02_damage_01.png", wallWidth, wallHeight, [](Canvas& c) {
        drawWall(
            c, [](int, const Canvas::Drawing& stone) { stone(); }, true);
    });
    addFrames(art, "summon_02_break", 3, wallWidth, 110, [](Canvas& c, int frame) {
        const auto tumbling = [&](int fromMiddle, const Canvas::Drawing& stone) {
            // Testing for zero also works to the left of the middle, where the remainder of an odd
            // number is -1.
            const int way = fromMiddle % 2 == 0 ? 1 : -1;
            if (frame > 0) fx::smoke(c, frame / 2.0, 36, pal::sand);
            // Even stones drop by 16 a frame and odd ones by 4, turning opposite ways while
            // shrinking from 0.9 to 0.36.
            c.at(0, frame * (10 + 6 * way), 0.9 - 0.27 * frame, way * (9 + 24 * frame), stone);
        };
        drawWall(c, tumbling, true);
    });
}

const Chapter summonFrames([](Catalogue& art) {
    for (int kind = 0; kind < summonCount; ++kind) {
        const std::string stem = named("summon_%02d_cutin", kind);
        art.add(Sheet::Skills, "Skills/" + stem + ".png", 640, 220, [=](Canvas& c) { drawPlate(c, themes[kind]); });
        // These share the plate's lower left corner, and stand out over its top edge.
        addFrames(art, stem, 3, 470, 290, [=](Canvas& c, int frame) {
            // The figure's centre is 144 above the bottom, which is 76 from the top of the plate
            // when the lower corners meet. The three frames run through the poses 0, 0.5 and 1.
            c.outlined(4, pal::white, [&] { c.at(320, 146, 2.7, [&] { drawSummon(c, kind, frame / 2.0); }); });
        });
    }
    addFrames(art, "summon_00", 8, 160, 160, drawUnicornAura);
    addFrames(art, "summon_01", 8, 140, 190, drawCarbuncleVisit);
    addFrames(art, "summon_03", 6, 180, 200, drawPhoenixStrike);
    addWall(art);
});

}  // namespace
}  // namespace quorravel::art
