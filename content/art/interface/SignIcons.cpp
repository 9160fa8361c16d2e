/*
 * Draws the signs and symbols that larger pictures use as icons. The painters work around the
 * origin in a square of about 100 units, with x to the right and y downwards, and know nothing of
 * their final spot; place shifts, scales and turns them. A painter may place other icons inside
 * itself, as rebound does with sparkle and stall with coin. Later calls cover earlier ones, so
 * their order decides what hides what.
 */
#include "interface/Icons.h"

namespace quorravel::art::icon {

// Size is the width that the icon's 100-unit square gets on the canvas. At size 44 the scale is
// 0.44, so sparkle's points, 50 units out, land 22 from the centre.
void place(Canvas& c, const Icon& icon, double x, double y, double size, double degrees) {
    c.at(x, y, size / 100, degrees, [&] { icon(c); });
}

void sparkle(Canvas& c) {
    c.fill(path("M0-50Q6-6 50 0Q6 6 0 50Q-6 6-50 0Q-6-6 0-50Z"), pal::yellow.lighter(0.5));
}

void favourite(Canvas& c) {
    c.paint(star(0, 4, 50, 25, 5, 7), pal::gold, bold);
}

void pause(Canvas& c) {
    c.paint(box(-20, 0, 24, 76, 8).mirrored(), pal::cream, bold);
}

void play(Canvas& c) {
    c.paint(polygon({{-30, -44}, {46, 0}, {-30, 44}}, 12), pal::cream, bold);
}

void cross(Canvas& c) {
    c.cord(line({{-28, -28}, {28, 28}}).mirrored(), pal::white, 20, 6);
}

void tick(Canvas& c) {
    c.cord(line({{-34, 2}, {-10, 28}, {36, -28}}), pal::lime, 19, 6);
}

void gear(Canvas& c) {
    Shape wheel = circle(0, 0, 33);
    // Each bar runs right through the hub and makes two opposite teeth, so the four turns from 0
    // to 135 degrees give eight. Going on to 360 would only repeat them.
    for (int degrees = 0; degrees < 180; degrees += 45) {
        wheel += box(0, 0, 19, 90, 5).rotated(degrees);
    }
    c.paint(wheel, pal::steel, bold);
    c.flat(circle(0, 0, 11), pal::slate, 5);
}

void padlock(Canvas& c) {
    // The shackle's ends at y 0 are hidden by the body, which is painted afterwards and starts at
    // -8.
    c.cord(path("M-20 0V-18C-20-46 20-46 20-18V0"), pal::steel, 10, 5);
    c.paint(rect(-35, -8, 70, 52, 11), pal::gold, bold);
    c.fill(circle(0, 12, 8) + box(0, 23, 7, 18, 3), pal::ink);
}

void video(Canvas& c) {
    c.cord(line({{-18, -44}, {0, -26}, {18, -44}}), pal::steel, 4, 4);
    c.paint(box(0, 8, 88, 68, 14), pal::red, bold);
    c.flat(box(0, 7, 64, 44, 8), pal::night, 2);
    c.fill(polygon({{-10, -9}, {18, 7}, {-10, 23}}, 4), pal::white);
}

void fastForward(Canvas& c) {
    // The right-hand arrowhead goes down first, so that the tip of the left one, at x 10, lies
    // over its back edge at -2.
    for (int x : {-2, -42}) {
        c.paint(polygon({{x, -36}, {x + 52, 0}, {x, 36}}, 8), pal::yellow, bold);
    }
}

void arrowUp(Canvas& c) {
    c.paint(polygon({{0, -48}, {42, 2}, {18, 2}, {18, 44}, {-18, 44}, {-18, 2}, {-42, 2}}, 6), pal::lime, bold);
}

void rebound(Canvas& c) {
    c.paint(rect(33, -44, 13, 88, 4), pal::stone, bold);
    c.cord(line({{-36, 38}, {22, 4}, {-16, -22}}), pal::sky, 11, 5);
    c.paint(polygon({{-44, -42}, {-2, -40}, {-26, -4}}, 4), pal::sky, bold);
    place(c, sparkle, 27, 4, 44);
}

void retry(Canvas& c) {
    const Shape head = polygon({{4, -50}, {40, -26}, {4, -2}}, 4);
    // The head's outline goes under the arc and its fill over it, so no dark line crosses the
    // join. The arc's end at 280 degrees is about (6, -26), the middle of the head's back edge.
    c.stroke(head, pal::ink, 10);
    c.cord(arc(0, 6, 32, 5, 280), pal::cream, 14, 5);
    c.fill(head, pal::cream);
}

void infinity(Canvas& c) {
    c.cord(path("M0 0C18-32 42-20 42 0S18 32 0 0S-42-20-42 0S-18 32 0 0Z"), pal::yellow, 11, 5);
}

void burst(Canvas& c) {
    c.flat(star(0, 0, 48, 27, 9, 2), pal::red, 4.5);
    c.fill(star(0, 0, 33, 18, 9, 2), pal::orange);
    c.fill(star(0, 0, 20, 11, 9, 2), pal::yellow);
}

void skull(Canvas& c) {
    c.paint(ellipse(0, -8, 41, 35) + box(0, 26, 46, 32, 9), pal::cream, bold);
    c.fill(ellipse(-17, -2, 11, 12).mirrored() + polygon({{0, 10}, {6, 21}, {-6, 21}}), pal::ink);
    c.stroke(line({{-8, 31}, {-8, 42}}).mirrored(), pal::ink, 4);
}

void flag(Canvas& c) {
    c.paint(path("M-28-38Q-10-48 6-38T42-38L32-16L42 6Q22 16 6 6T-28 6Z"), pal::red, bold);
    c.cord(line({{-31, -42}, {-31, 43}}), pal::sand, 8, 5);
}

void clock(Canvas& c) {
    c.paint(circle(0, 0, 44), pal::sky, bold);
    c.flat(circle(0, 0, 31), pal::cream, 3);
    c.stroke(line({{0, -21}, {0, 0}, {15, 10}}), pal::ink, 7);
}

void calendar(Canvas& c) {
    c.paint(box(0, 4, 80, 78, 10), pal::cream, bold);
    c.flat(rect(-40, -35, 80, 20, 8), pal::red, 4);
    c.cord(line({{-20, -43}, {-20, -30}}).mirrored(), pal::steel, 6, 3.5);
    c.stroke(line({{-18, 13}, {-5, 27}, {20, 0}}), pal::green, 11);
}

void envelope(Canvas& c) {
    c.paint(box(0, 0, 88, 64, 8), pal::cream, bold);
    c.stroke(line({{-41, -28}, {0, 6}, {41, -28}}), pal::ink, 4.5);
    c.flat(circle(0, 6, 9), pal::red, 3);
}

void share(Canvas& c) {
    c.cord(line({{26, -28}, {-28, 0}, {26, 28}}), pal::cream, 8, 5);
    c.paint(circle(26, -28, 15) + circle(-28, 0, 15) + circle(26, 28, 15), pal::cream, {.outline = 5, .shine = 0});
}

void note(Canvas& c) {
    c.paint(ellipse(-26, 30, 17, 13) + ellipse(22, 22, 17, 13) + rect(-18, -30, 9, 60) + rect(30, -38, 9, 60) +
                polygon({{-18, -34}, {39, -44}, {39, -24}, {-18, -14}}),
            pal::pink, bold);
}

void globe(Canvas& c) {
    c.paint(circle(0, 0, 43), pal::sky, bold);
    // At 15 above or below the centre, a circle of radius 43 reaches about 40 to each side, so
    // lines to 39 stop just inside the rim.
    c.stroke(ellipse(0, 0, 19, 43) + line({{-39, -15}, {39, -15}}) + line({{-39, 15}, {39, 15}}), pal::navy, 5);
}

void stall(Canvas& c) {
    c.paint(rect(-37, -14, 74, 56, 4), pal::wood, bold);
    c.flat(rect(-27, -10, 54, 28, 3), pal::night, 2);
    place(c, coin, 0, 14, 32);
    // Stripes are 14 wide at the top and 18 at the bottom and share their edges, so the awning
    // flares without gaps: stripe 2 goes from 21..35 to 27..45.
    const auto stripe = [](int i) {
        return polygon({{i * 14 - 7, -40}, {i * 14 + 7, -40}, {i * 18 + 9, -14}, {i * 18 - 9, -14}}) +
               circle(i * 18, -14, 9);
    };
    // The five stripes form one shape with one outline; the second and fourth are then recoloured
    // without disturbing it.
    c.flat(stripe(-2) + stripe(-1) + stripe(0) + stripe(1) + stripe(2), pal::red, 5);
    c.fill(stripe(-1) + stripe(1), pal::cream);
}

void map(Canvas& c) {
    c.paint(polygon({{-44, -30}, {-15, -39}, {15, -30}, {44, -39}, {44, 30}, {15, 39}, {-15, 30}, {-44, 39}}, 3),
            pal::sand, bold);
    c.fill(polygon({{-15, -39}, {15, -30}, {15, 39}, {-15, 30}}), pal::brown.alpha(0.2));
    c.fill(circle(-31, 20, 4) + circle(-22, 8, 4) + circle(-8, 6, 4) + circle(4, 11, 4) + circle(15, 3, 4), pal::brown);
    c.stroke(line({{19, -22}, {35, -6}}).mirrored(27), pal::red, 7);
}

void hand(Canvas& c) {
    const Style glove{.outline = 3.5, .shine = 0};
    c.paint(box(14, 3, 46, 52, 20) + capsule({-42, -10}, {6, -10}, 8.5) + capsule({-4, -27}, {16, -17}, 7.5, 9),
            pal::white, glove);
    // The lowest finger comes first, so that each finger overlaps the one below it.
    for (int finger = 2; finger >= 0; --finger) {
        c.paint(capsule({-12 + finger * 3, 5 + finger * 10}, {3, 5 + finger * 10}, 5.5), pal::white,
                {.outline = 2.5, .shine = 0});
    }
    c.paint(box(41, 3, 13, 48, 6), pal::red, {.outline = 3.5});
}

}  // namespace quorravel::art::icon
