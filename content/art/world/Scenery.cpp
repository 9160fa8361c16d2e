/*
 * Draws landscape pieces, masonry and a throne by laying shapes on the canvas from back to front,
 * so the order of the calls decides what covers what. Standing pieces grow from the origin towards
 * negative y, and many begin with drawShadow to settle them on the ground. battlement and archway
 * draw nothing: they build a Shape for the caller to paint or to hand to drawWall, which gets its
 * stones from drawMasonry. No state is kept between calls, and stones and stars take their chances
 * from fixed seeds, so the same arguments place and shade them alike.
 */
#include "world/Scenery.h"

namespace quorravel::art {
namespace {

constexpr Style soft{.outline = 2.2, .shine = 0.6};

void drawShadow(Canvas& c, double radius) {
    c.fill(ellipse(2, 0, radius, radius * 0.28), pal::ink.alpha(0.25));
}

}  // namespace

void drawTree(Canvas& c, Color leaves) {
    drawShadow(c, 24);
    c.paint(path("M-8 0Q-4-10-5-24H5Q4-10 8 0z"), pal::brown, soft);
    c.paint(fx::cloud(0, -39, 28, 24, 8), leaves, soft);
    c.stroke(path("M-14-36q4 5 9 1M4-44q4 5 9 1M2-29q4 4 8 0"), leaves.darker(0.25), 2);
}

void drawPine(Canvas& c, Color needles, bool snowy) {
    drawShadow(c, 22);
    c.flat(rect(-4, -12, 8, 12), pal::brown, 2);
    for (int tier = 0; tier < 3; ++tier) {
        // Every tier is a smaller copy set higher up: scales 1, 0.82 and 0.64, raised by 9, 26 and
        // 43. Going upwards, each tier overlaps the top of the one before.
        const Shape boughs = polygon({{-26, 0}, {0, -32}, {26, 0}}, 4).scaled(1 - tier * 0.18).moved(0, -9 - tier * 17);
        c.paint(boughs, needles, soft);
        // The cloud is wider than the boughs near their tip, so the clip is what gives the snow
        // the tier's own slanting sides.
        if (snowy) c.clipped(boughs, [&] { c.fill(fx::cloud(0, -36 - tier * 15, 24, 18, 9), pal::white); });
    }
}

void drawDeadTree(Canvas& c) {
    drawShadow(c, 16);
    c.cord(path("M0 0Q4-20-2-34L4-54M0-20Q-14-22-19-40M0-32Q14-32 18-46"), pal::stone.mix(pal::purple, 0.25), 5, 2);
}

void drawPalm(Canvas& c) {
    drawShadow(c, 18);
    c.cord(path("M0 0Q8-22 2-44"), pal::wood, 6, 2);
    const Shape frond = path("M0 0Q16-16 30 4Q14-2 0 0z");
    c.paint((frond.rotated(18) + frond.rotated(-32)).mirrored().moved(2, -45), pal::green, soft);
}

void drawCactus(Canvas& c) {
    drawShadow(c, 17);
    c.cord(path("M0-4V-44M0-16Q-15-14-15-32M0-23Q15-21 15-38"), pal::green.darker(0.1), 10, 2.2);
    c.stroke(line({{-2, -8}, {-2, -44}}), pal::lime, 2);
}

void drawMushroom(Canvas& c) {
    drawShadow(c, 14);
    c.paint(rect(-5, -16, 10, 16, 4), pal::cream, soft);
    // The cap comes after the stem because it has to hide the stem's square top: its lower edge
    // lies near -11 in the middle, the stem's top at -16.
    c.paint(path("M-18-13C-16-36 16-36 18-13Q0-9-18-13z"), pal::red, soft);
    c.fill(circle(-7, -20, 3) + circle(4, -24, 2.5) + circle(10, -17, 2), pal::cream);
}

void drawRock(Canvas& c, Color color) {
    drawShadow(c, 27);
    c.paint(polygon({{-24, 0}, {-20, -20}, {-4, -32}, {14, -26}, {22, 0}}, 5), color, soft);
    c.paint(polygon({{10, 3}, {14, -11}, {26, -12}, {31, 3}}, 4), color, soft);
}

void drawMountain(Canvas& c, Color rock, Color peak) {
    const Shape mountain = polygon({{-44, 0}, {-16, -44}, {0, -66}, {22, -34}, {44, 0}, {0, 5}}, 5);
    c.flat(mountain, rock, 1.6);
    // Both fills run past the mountain, up to -70 where its top is at -66, and rely on the clip to
    // end at its slopes. Only their inner edges matter: the zigzag under the peak's colour and the
    // ridge where the shaded side begins.
    c.clipped(mountain, [&] {
        c.fill(path("M-30-70H30V-34L14-32 7-41 0-30-9-40-16-33-30-36z"), peak);
        c.fill(path("M0-70L5-40-2-22 10 6H50V-70z"), pal::night.alpha(0.25));
    });
}

void drawCrystals(Canvas& c, Color color) {
    c.glow(0, -20, 42, color.alpha(0.35));
    // The two small leaning crystals come first and the full-sized one last, so that it stands in
    // front. The tilt also shifts each foot sideways: -30 puts it at -7.5, 28 at 7.
    for (const auto& [tilt, size] : {std::pair{-30, 0.62}, {28, 0.72}, {-3, 1.0}}) {
        c.at(tilt * 0.25, 0, size, tilt, [&] {
            c.flat(polygon({{-7, 0}, {-10, -38}, {0, -54}, {10, -38}, {7, 0}}), color, 2.4);
            c.fill(polygon({{-7, 0}, {-10, -38}, {0, -54}, {-1, 0}}), color.lighter(0.5));
        });
    }
}

void drawBrokenColumn(Canvas& c, Color color) {
    drawShadow(c, 22);
    c.paint(path("M-11-6V-52L-4-46 2-54 11-42V-6z"), color, soft);
    c.stroke(path("M-4-10V-40M4-10V-42"), color.darker(0.25), 1.6);
    // The base goes on last to cover the shaft's lower end at -6.
    c.paint(box(0, -4, 32, 9, 2), color, soft);
}

void drawBrazier(Canvas& c, Color fire) {
    drawShadow(c, 20);
    c.paint(fx::both("M0-26H5Q4-8 14-4V0H0z"), pal::slate, soft);
    // Painted before the bowl, whose rim at -35 then hides the foot of the flame at -30.
    drawFlame(c, {0, -30}, 38, fire, fire.lighter(0.75));
    c.paint(path("M-19-35H19Q16-21 0-21T-19-35z"), pal::gold.darker(0.15), soft);
}

void drawTuft(Canvas& c, Color color) {
    c.stroke(path("M-5 0Q-6-5-9-8M0 0V-11M5 0Q6-5 9-8"), color, 2.6);
}

void drawFlower(Canvas& c, Color petals) {
    fx::around(c, 5, 3.6, -90, [&] { c.fill(circle(0, 0, 2.6), petals); });
    // The middle borrows the petals' alpha, so that a half-transparent flower fades as a whole.
    c.fill(circle(0, 0, 2), pal::gold.alpha(petals.a));
}

// Lays the stones over a darker ground that shows through as mortar. The rows cover the bounds of
// the area and the clip trims them to its true outline, so any shape will do. Both stone sizes
// must be above zero, or the loops would not advance.
void drawMasonry(Canvas& c, const Shape& area, Color color, double stoneWidth, double stoneHeight) {
    const Bounds bounds = area.bounds();
    const double joint = 0.5 + stoneHeight * 0.016;
    // The fixed seed gives a wall the same shades each time it is drawn.
    Random random(7);
    c.clipped(area, [&] {
        c.fill(color.darker(0.22));
        for (int row = 0; row * stoneHeight < bounds.height; ++row) {
            // Odd rows start half a stone to the left, so that the upright joints are staggered:
            // with stones 29 wide they start at -14.5.
            for (double x = -(row % 2) * stoneWidth / 2; x < bounds.width; x += stoneWidth) {
                c.fill(rect(bounds.x + x + joint, bounds.y + row * stoneHeight + joint, stoneWidth - joint * 2,
                            stoneHeight - joint * 2, joint * 3),
                       color.darker(random.between(0, 0.1)));
            }
        }
    });
}

void drawWall(Canvas& c, const Shape& wall, Color color, double stoneWidth, double stoneHeight) {
    const Bounds bounds = wall.bounds();
    // The masonry covers the inner half of this line, which leaves about 2.5 of ink outside the
    // wall. Stroked afterwards, it would eat into the stones.
    c.stroke(wall, pal::ink, 5);
    drawMasonry(c, wall, color, stoneWidth, stoneHeight);
    c.fill(wall, linear({bounds.x, 0}, {bounds.x + bounds.width, 0},
                        {pal::cream.alpha(0.2), pal::cream.alpha(0), pal::night.alpha(0.04), pal::night.alpha(0.35)}));
}

Shape battlement(double x, double y, double width, double height, int merlons) {
    // Merlons and the gaps between them are equally wide, with a merlon at either end, hence 2n -
    // 1 steps. A width of 232 with 6 merlons gives 232 / 11, about 21.1. There must be at least
    // one merlon.
    const double step = width / (merlons * 2 - 1);
    const double notch = step * 0.8;
    Shape wall = rect(x - width / 2, y - height + notch, width, height - notch);
    // The extra 2 sinks each merlon into the wall below, so that the joined outline has no seam
    // there.
    for (int i = 0; i < merlons; ++i) wall += rect(x - width / 2 + i * 2 * step, y - height, step, notch + 2, 1);
    return wall;
}

Shape archway(double x, double y, double width, double height) {
    const double half = width / 2;
    // Where the straight sides end and the curves begin. An arch 68 wide and 82 high springs at
    // -34.4; the height should exceed 0.7 of the width for the sides to rise at all. The control
    // points sit straight above the springs, so sides and curves meet without a corner.
    const double spring = -height + width * 0.7;
    Shape arch;
    arch.moveTo({-half, 0}).lineTo({-half, spring}).quadTo({-half, -height + width * 0.2}, {0, -height});
    return arch.quadTo({half, -height + width * 0.2}, {half, spring}).lineTo({half, 0}).close().moved(x, y);
}

void drawCarpet(Canvas& c, Bounds area, Color color) {
    const auto& [x, y, width, height] = area;
    const Color thread = color.mix(pal::gold, 0.55);
    c.fill(rect(x - 4, y, width + 8, height), pal::ink.alpha(0.5));
    c.fill(rect(x, y, width, height),
           linear({x, 0}, {x + width, 0}, {color.darker(0.15), color, color, color.darker(0.15)}));
    c.fill((rect(x + 7, y, 5, height) + rect(x + 16, y, 2, height)).mirrored(x + width / 2), thread);
    c.clipped(rect(x, y, width, height), [&] {
        // Stars sit every 90, the first 45 below the top. The loop runs past the end so that a
        // star cut by the edge is still drawn: on a carpet 138 long they are at 45 and 135, and
        // the clip trims the second.
        for (double motif = y + 45; motif < y + height + 45; motif += 90) {
            c.stroke(star(x + width / 2, motif, 27, 13, 4, 3), color.mix(thread, 0.22), 3);
        }
    });
}

void drawStars(Canvas& c, Bounds area, int count) {
    Random random(count);
    for (int i = 0; i < count; ++i) {
        // Braces evaluate from left to right, so x is drawn from the generator before y. Changing
        // the order or number of draws rearranges the whole sky.
        const Point place{area.x + random.between(0, area.width), area.y + random.between(0, area.height)};
        const double size = random.between(1, 2.2);
        c.fill(i % 6 == 0 ? fx::twinkle(place.x, place.y, size * 3.5) : circle(place.x, place.y, size * 0.8),
               pal::cream.alpha(random.between(0.4, 0.95)));
    }
}

void drawThrone(Canvas& c) {
    const Color gilt = pal::gold.darker(0.22);
    c.paint(fx::both("M0-238L16-206Q34-204 44-192Q66-200 70-228Q92-190 66-160L62-20H0z"), gilt);
    c.paint(archway(0, -50, 96, 146), pal::wine.darker(0.25), {.shine = 0.3});
    c.paint(polygon({{0, -222}, {8, -210}, {0, -198}, {-8, -210}}), pal::teal, {.outline = 2});
    c.paint(rect(-62, -34, 124, 32, 4), gilt);
    // The cushion overlaps the seat and covers the lower edge of the wine-red back, which ends at
    // -50.
    c.paint(rect(-56, -56, 112, 24, 10), pal::wine, {.shine = 0.4});
    c.mirrored(0, [&] { c.paint(rect(58, -70, 22, 70, 5) + circle(69, -74, 15), gilt); });
}

}  // namespace quorravel::art
