/*
 * Adds the obstacle pictures to the Catalogue from a single table. Each row of `obstacles` joins a
 * type, stage and variant, which make up the file name, to a painter that draws round the origin.
 * The loop at the end moves that painter to the middle of a 90 by 90 frame, puts a question mark
 * on the Hiding ones and adds two hit frames for the Crumbling ones. Painters that serve several
 * rows, such as `urn` and `block`, are wrapped in lambdas that supply their colours and details.
 */
#include "creatures/Effects.h"

namespace quorravel::art {
namespace {

using fx::both;
using fx::cloud;

// Obstacles are drawn round the origin and fill their cell, or the diamond within it.
// The numbers are those of content/tables/board.json.
enum Type { Hiding = 0, Solid = 2, Hatching = 3, Crumbling = 4 };

void bush(Canvas& c) {
    // The two lower clumps go first, so that the large crown overlaps them and the three read as
    // one bush.
    c.paint(cloud(20, 18, 22, 24, 7).mirrored(), pal::green.darker(0.15));
    c.paint(cloud(0, -6, 41, 36, 10), pal::green);
    c.flat(circle(-25, -14, 4) + circle(24, -20, 4) + circle(27, 8, 4) + circle(-23, 12, 4), pal::red, 1.5);
}

void haystack(Canvas& c) {
    c.paint(both("M0-36L7-42L10-35Q38-32 41 40L30 36L22 42L10 37L0 42Z"), pal::gold);
    c.stroke(both("M20-20l4 10M28 0l2 10M16 26v8M30 26l1 6"), pal::wood, 2);
    c.cord(path("M-37 16Q0 26 37 16"), pal::brown, 4, 1.5);
}

void stump(Canvas& c) {
    c.paint(both("M0-26H34Q32 22 42 38Q30 43 20 36Q10 44 0 40Z"), pal::brown.lighter(0.15));
    c.stroke(both("M25-6V20"), pal::brown.darker(0.3), 2.5);
    c.paint(ellipse(0, -27, 35, 14), pal::sand);
    c.stroke(ellipse(0, -27, 23, 8) + ellipse(0, -27, 10, 3), pal::wood, 2);
}

void boulder(Canvas& c) {
    c.paint(polygon({{-34, -38}, {28, -41}, {41, -14}, {41, 41}, {-41, 41}, {-41, -4}}, 12), pal::stone);
    c.paint(cloud(-8, -29, 30, 12, 10), pal::green, {.outline = 2.5});
    c.stroke(path("M40 2L22 8L18 22M-40 20L-24 16L-14 26M-4-4l8 3"), pal::slate, 3);
}

void urn(Canvas& c, const char* half, Color color) {
    // The handles go first, so the body covers their inner ends.
    c.cord(both("M20-28Q44-36 36-4"), color, 4, 2.5);
    c.paint(both(half), color);
    // The zigzag is wider than some parts of the urn, so it is clipped to the same half outline
    // that was just painted. Any new `half` therefore gets a band that fits it.
    c.clipped(both(half), [&] { c.stroke(both("M0 24l7 6l7-6l7 6l7-6l7 6"), pal::cream, 3); });
    c.paint(box(0, -36, 52, 11, 5), color.lighter(0.25));
}

void pillar(Canvas& c) {
    c.paint(rect(-31, -30, 62, 60), pal::sand);
    c.stroke(both("M7-24V24M20-24V24"), pal::wood, 3);
    c.paint(rect(-41, -42, 82, 17, 3) + rect(-41, 25, 82, 17, 3), pal::sand.lighter(0.25));
    c.fill(rect(-41, -36, 82, 5), pal::teal);
}

void barrel(Canvas& c) {
    // The sides curve towards x = 50 but reach only 40.5 at the middle, since a quadratic curve
    // goes halfway to its control point: (31 + 2 * 50 + 31) / 4. That keeps the barrel inside its
    // cell.
    const Shape staves = both("M0-41H31Q50 0 31 41H0Z");
    c.paint(staves, pal::wood);
    c.stroke(both("M7-40Q10 0 7 40M20-40Q29 0 20 40"), pal::brown, 2);
    // At the height of the hoops the staves are about 36 wide on each side, so hoops reaching 38
    // stick out a little.
    c.paint(box(0, -27, 76, 8, 3) + box(0, 27, 76, 8, 3), pal::stone, {.outline = 2});
}

void present(Canvas& c) {
    c.paint(rect(-37, -16, 74, 57, 4), pal::red);
    c.paint(rect(-41, -27, 82, 16, 4), pal::red.lighter(0.15));
    c.flat(rect(-7, -27, 14, 68), pal::green, 1.5);
    c.paint(both("M0-28Q12-48 25-39Q28-26 0-26Z"), pal::green, {.outline = 2.5});
}

void mineCart(Canvas& c) {
    c.paint(cloud(0, -22, 35, 19, 8), pal::gold);
    c.paint(both("M0-18H39L32 30H0Z"), pal::stone);
    c.paint(box(0, -17, 84, 10, 3), pal::steel);
    c.flat(circle(22, 31, 4).mirrored(), pal::steel, 11);
    c.stroke(circle(22, 31, 8).mirrored(), pal::stone, 3);
}

void crate(Canvas& c, Color boards, Color frame) {
    c.paint(box(0, 0, 80, 80, 4), boards);
    c.stroke(both("M10-36V36"), boards.darker(0.35), 2);
    // The hole turns the square into a border 11 wide, (84 - 62) / 2, which covers the edges of
    // the boards. The nails at 36 sit near the middle of that border.
    c.paint(box(0, 0, 84, 84, 5).holed(box(0, 0, 62, 62, 2)), frame, {.outline = 2.5});
    c.fill((circle(36, -36, 2.5) + circle(36, 36, 2.5)).mirrored(), pal::ink);
}

// Whatever hatches keeps watch from a dark gap.
void lurker(Canvas& c, const Shape& gap) {
    c.flat(gap, pal::ink, 1.5);
    // The eyes take their height from the gap's bounds but stand at a fixed 10 on either side, so
    // a gap must reach about 15 each way at its middle height. The egg's crack runs from -13 to 8,
    // which puts the eyes at -2.5.
    c.fill(ellipse(10, gap.bounds().centre().y, 4.5, 5).mirrored(), pal::yellow);
}

void clam(Canvas& c) {
    // The gap is larger than what stays visible: the two halves of the shell are painted over it
    // and leave an opening between them.
    lurker(c, ellipse(0, 10, 37, 16));
    c.paint(both("M0 19Q24 22 41 10Q44 42 0 41Z"), pal::pink.darker(0.1));
    c.paint(both("M0-42Q12-43 16-36Q30-38 32-25Q44-20 41 2Q32 8 24 1Q16 6 8 0H0Z"), pal::pink.lighter(0.35));
    c.stroke(both("M8 0L14-32M24 0L30-22"), pal::pink.darker(0.25), 2.5);
}

void egg(Canvas& c, Color shell, Color spots, Color nest) {
    c.paint(both("M0-42C24-42 38-14 38 10Q36 38 0 38Z"), shell);
    c.fill(circle(-10, -27, 6) + circle(15, -21, 4) + circle(-22, 17, 6) + circle(20, 17, 7), spots);
    // Unlike the clam's gap, this one lies on top of the finished shell, as a jagged crack.
    lurker(c, both("M0-12L8-8L17-13L33-4L20 6L10 3L0 8Z"));
    c.paint(cloud(0, 34, 42, 8, 14), nest);
}

void gravestone(Canvas& c) {
    c.paint(both("M0-42Q36-42 35-10V34H0Z"), pal::stone.lighter(0.15));
    c.stroke(path("M-12-26H12M-18-17H18M35-12L25-8L27 0"), pal::slate, 3);
    lurker(c, both("M0 4Q24 4 24 28H0Z"));
    c.paint(rect(-42, 27, 84, 15, 4), pal::stone);
}

void diamond(Canvas& c, Color color, Color core) {
    const Shape outline = polygon({{0, -42}, {42, 0}, {0, 42}, {-42, 0}}, 2);
    c.flat(outline, color);
    // The upper left quarter is lit and the lower right one shaded; the other two keep the base
    // colour. Stopping at 41 instead of 42 leaves the outline's edge free.
    c.fill(path("M0-41V0H-41Z"), color.lighter(0.5));
    c.fill(path("M0 41V0H41Z"), color.darker(0.3));
    c.paint(outline.scaled(0.5), core, {.outline = 1.5});
}

void block(Canvas& c, Color color, const char* seams) {
    c.paint(box(0, 0, 83, 83, 9), color);
    c.stroke(path(seams), color.darker(0.35), 2.5);
    c.stroke(path("M-31-16L-17-30M-30-5l3-3"), color.lighter(0.7), 3.5);
}

struct Obstacle {
    // Type, stage and variant together must be unique, because they are all that tells one file
    // name from another. The type is also the folder number.
    Type type;
    int stage;
    int variant;
    Painter draw;
};

constexpr const char* cracks = "M12-40L6-24L18-14L12 0M-40 10L-24 8L-16 20M40 14L28 20";
constexpr const char* splinters = "M-6-32L3-18L-5-8L5 4L-2 16L4 30M-5-8L-22-2M5 4L22 12";
constexpr const char* facets = "M-40 6L-14-2L0-40M-14-2L20 10L40-12M20 10L28 40";
constexpr const char* bricks = "M-40-14H40M-40 14H40M0-40V-14M-20-14V14M20-14V14M0 14V40";

// Not constexpr, so it may be filled at start-up. It has to stay above `obstacleFrames`, as
// objects in one source file are initialised in the order of their definitions.
const Obstacle obstacles[] = {
    {Hiding, 0, 0, bush},
    {Hiding, 0, 1, haystack},
    {Hiding, 1, 0, stump},
    {Solid, 1, 0, boulder},
    {Hiding, 2, 0, [](Canvas& c) { urn(c, "M0-32H18Q46-14 39 14Q34 34 22 41H0Z", rgb(0xd9703f)); }},
    {Hiding, 2, 1, [](Canvas& c) { urn(c, "M0-32H16Q14-20 36-14Q40 14 22 32L32 41H0Z", pal::blue); }},
    {Solid, 2, 0, pillar},
    {Hiding, 3, 0, barrel},
    {Hatching, 3, 0, clam},
    {Hiding, 4, 0, present},
    {Crumbling, 4, 0, [](Canvas& c) { block(c, pal::ice, cracks); }},
    {Crumbling, 4, 1, [](Canvas& c) { block(c, pal::sky.lighter(0.3), facets); }},
    {Hiding, 5, 0, mineCart},
    {Hatching, 5, 0, [](Canvas& c) { egg(c, pal::orange, pal::wine, pal::wood); }},
    {Crumbling, 5, 0, [](Canvas& c) { block(c, rgb(0xb0684e), cracks); }},
    {Crumbling, 5, 1, [](Canvas& c) { block(c, rgb(0x8c7480), facets); }},
    {Hiding, 6, 0, [](Canvas& c) { crate(c, pal::wood, pal::sand); }},
    {Solid, 6, 0, [](Canvas& c) { diamond(c, pal::steel.darker(0.12), pal::gold); }},
    {Hatching, 6, 0, gravestone},
    {Crumbling, 6, 0, [](Canvas& c) { block(c, pal::stone, bricks); }},
    {Crumbling, 6, 1, [](Canvas& c) { block(c, rgb(0xb8626a), bricks); }},
    {Hiding, 7, 0, [](Canvas& c) { crate(c, pal::plum, pal::teal); }},
    {Solid, 7, 0, [](Canvas& c) { diamond(c, pal::purple, pal::ice); }},
    {Hatching, 7, 0, [](Canvas& c) { egg(c, pal::purple, pal::teal, pal::slate); }},
};

const Chapter obstacleFrames([](Catalogue& art) {
    for (const Obstacle& obstacle : obstacles) {
        // The mine cart's row {Hiding, 5, 0} becomes "StageObject/0/stage_object_05_00".
        const auto stem =
            named("StageObject/%d/stage_object_%02d_%02d", obstacle.type, obstacle.stage, obstacle.variant);
        // The reference stays valid after the loop because it points into the static table, not at
        // a loop copy.
        art.add(Sheet::StageObject, stem + ".png", 90, 90, [&obstacle](Canvas& c) {
            c.at(45, 45, [&] { obstacle.draw(c); });
            // Drawn outside the shifted block, so 45 and 48 count from the frame's corner.
            if (obstacle.type == Hiding) c.text("?", 45, 48, {.size = 42, .outline = 3.5});
        });
        // The type is tested in the loop condition, so other types add no hit frames.
        for (int frame = 0; obstacle.type == Crumbling && frame < 2; ++frame) {
            art.add(Sheet::StageObject, stem + named("_hit_%02d.png", frame), 90, 90, [&obstacle, frame](Canvas& c) {
                c.tinted(pal::white.alpha(0.5 - 0.3 * frame), [&] {
                    // The first frame tilts by -4 degrees under a strong flash, the second by +4
                    // under a weak one, while the splinters grow from 0.8 to 1.1. Shrinking to
                    // 0.93 makes room for the tilt: a block 83 wide becomes 77 and spans about 82
                    // when turned.
                    c.at(45, 45, 0.93, 8 * frame - 4, [&] {
                        obstacle.draw(c);
                        c.stroke(path(splinters).scaled(0.8 + 0.3 * frame), pal::ink, 2.5);
                    });
                });
            });
        }
    }
});

}  // namespace
}  // namespace quorravel::art
