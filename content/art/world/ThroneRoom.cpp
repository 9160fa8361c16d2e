// The throne room, where the title and the stories play. It is three layers, so that it fits a screen of any height:
//   Story/backdrop.png            the hall's floor and the night outside; stands on the bottom edge, behind the rest
//   Story/demon_castle_upper.png  the throne and its wall, hanging from the top; the night shows through its windows
//   Story/demon_castle_lower.png  the landing where the hero stops, above the banner
#include "world/Scenery.h"

namespace quorravel::art {
namespace {

// A little wider than a tablet, for the earthquake.
constexpr int roomWidth = 868;
constexpr double half = roomWidth / 2.0;
constexpr double carpetWidth = 180;
// In the backdrop: hidden by the throne's steps on the tallest screen, below its windows on the shortest.
constexpr double horizon = 545;
constexpr Color wallStone = rgb(0x54467f);
constexpr Color floorStone = rgb(0x463c70);
constexpr Color carpet = rgb(0x94264c);
constexpr Color spiritFire = rgb(0x6fd8ff);

constexpr FrameFormat backdrop{Sheet::File, roomWidth, 1400, {half, 0}};
constexpr FrameFormat upper{Sheet::File, roomWidth, 640, {half, 0}};
constexpr FrameFormat lower{Sheet::File, roomWidth, 130, {half, 0}};
constexpr FrameFormat candles{Sheet::File, 700, 460, {350, 0}};
constexpr FrameFormat vision{Sheet::File, roomWidth, 600, {half, 0}};

// The candlesticks on the right, by their feet; the left ones are their reflection.
constexpr Point outerCandles{252, 452};
constexpr Point innerCandles{168, 384};

Shape across(double top, double height) {
    return rect(-half, top, roomWidth, height);
}

void drawNight(Canvas& c) {
    c.fill(across(0, horizon),
           linear({0, 0}, {0, horizon}, {rgb(0x272a72), rgb(0x4d3a9c), rgb(0x9a4cae), rgb(0xf58a9c)}));
    drawStars(c, {-half, 0, roomWidth, horizon - 60}, 220);
    // Two moons, of which the throne's window frames one: the lower on a short screen, the upper on a tall one.
    for (const double y : {horizon - 150, horizon - 405}) {
        c.glow(0, y, 125, pal::cream.alpha(0.55));
        c.fill(circle(0, y, 66), pal::cream);
        c.fill(circle(-30, y - 28, 11) + circle(26, y - 40, 7) + circle(40, y - 6, 12), pal::sand.alpha(0.55));
    }
    for (int peak = -5; peak <= 5; ++peak) {
        c.fill(polygon({{-75, 0}, {0, -52 - (peak + 5) * 17 % 36}, {75, 0}}, 4).moved(peak * 92, horizon + 2),
               pal::plum.darker(0.15));
    }
}

void drawSteps(Canvas& c, double top, int count, double depth) {
    for (int step = 0; step < count; ++step) {
        const double y = top + step * depth;
        drawMasonry(c, across(y, depth), wallStone.lighter(0.1 - step * 0.03), 142, depth);
    }
    drawCarpet(c, {-carpetWidth / 2, top, carpetWidth, count * depth}, carpet);
    for (int step = 0; step < count; ++step) {
        c.fill(across(top + step * depth, depth * 0.5), pal::ink.alpha(0.4));
        c.fill(across(top + step * depth - 1, 2), pal::cream.alpha(0.22));
    }
}

void drawBackdrop(Canvas& c) {
    drawNight(c);
    drawMasonry(c, across(horizon, 1400 - horizon), floorStone, 106.5, 62);
    drawCarpet(c, {-carpetWidth / 2, horizon, carpetWidth, 1400 - horizon}, carpet);
    drawSteps(c, 1300, 4, 25);
    c.fill(across(horizon, 1400 - horizon), linear({-half, 0}, {half, 0},
                                                   {pal::ink.alpha(0.8), pal::ink.alpha(0.15), pal::ink.alpha(0),
                                                    pal::ink.alpha(0.15), pal::ink.alpha(0.8)}));
    c.fill(across(horizon, 400), linear({0, horizon}, {0, horizon + 400}, {pal::ink.alpha(0.35), pal::ink.alpha(0)}));
    c.fill(across(1300, 100), linear({0, 1300}, {0, 1400}, {pal::ink.alpha(0.1), pal::ink.alpha(0.7)}));
    c.mirrored(0, [&] {
        for (const double y : {900, 1035, 1170}) {
            c.glow(255, y - 30, 130, pal::orange.alpha(0.2));
            c.at(255, y, 1.25, [&] { drawBrazier(c, pal::orange); });
        }
    });
}

// The gap in the railing leaves room for the bag and the stones of the last story.
void drawLanding(Canvas& c) {
    c.mirrored(0, [&] {
        c.fill(rect(176, 118, half, 12), pal::ink.alpha(0.4));
        for (double x = 234; x < half + 20; x += 34) {
            c.paint(fx::both("M0 0H6Q3 10 9 24Q11 34 5 42H0z").moved(x, 74), wallStone.lighter(0.15), {.outline = 2.4});
        }
        c.paint(rect(196, 62, half, 14, 4), wallStone.lighter(0.3));
        c.paint(rect(196, 112, half, 12, 3), wallStone.lighter(0.1));
        c.paint(rect(170, 58, 42, 67, 3), wallStone.lighter(0.2));
        c.paint(rect(165, 50, 52, 13, 4), wallStone.lighter(0.35));
        c.paint(fx::both("M0 16Q4 28 14 34Q18 46 8 50H0z").moved(191, 0), pal::gold.darker(0.15), {.outline = 2.4});
    });
}

void drawCandlestick(Canvas& c, Point foot) {
    c.at(foot.x, foot.y, [&] {
        c.fill(ellipse(0, 0, 22, 6), pal::black.alpha(0.3));
        c.cord(path("M0-4V-78M-22-68Q-22-48 0-48T22-68"), pal::gold.darker(0.15), 4.5, 2.4);
        c.paint(path("M-15 0Q0-20 15 0z"), pal::gold.darker(0.15), {.outline = 2.4});
        for (const int arm : {-1, 0, 1}) c.flat(box(arm * 22, arm ? -76 : -88, 8, 18, 2), pal::cream, 2);
    });
}

void drawCandleFlames(Canvas& c, Point foot) {
    c.glow(foot.x, foot.y - 92, 85, spiritFire.alpha(0.22));
    for (const int arm : {-1, 0, 1}) drawFlame(c, foot + Point{arm * 22, arm ? -86 : -98}, 22, spiritFire, pal::white);
}

void drawWindow(Canvas& c, double x) {
    c.paint(archway(x, 272, 108, 200), wallStone.lighter(0.25));
    const Shape pane = archway(x, 262, 84, 174);
    c.stroke(pane, pal::ink, 5);
    c.erase(pane);
    c.clipped(pane, [&] { c.stroke(path("M0 80V270M-50 160H50M-50 212H50").moved(x, 0), pal::ink, 4); });
    c.paint(box(x, 272, 120, 12, 3), wallStone.lighter(0.3));
}

void drawPillar(Canvas& c, double x) {
    drawWall(c, rect(x - 30, -4, 60, 350), wallStone.lighter(0.18), 60, 44);
    c.paint(rect(x - 38, 330, 76, 26, 4), wallStone.lighter(0.25));
    c.paint(fx::both("M0 76H22V236L0 214z").moved(x, 0), carpet, {.shine = 0.4});
    c.flat(fx::both("M0 136Q8 136 9 130Q15 126 13 114Q22 130 13 140Q13 156 0 158z").moved(x, 0), pal::gold, 1.5);
    c.flat(box(x, 76, 58, 6, 3), pal::gold, 2);
}

void drawThroneWall(Canvas& c) {
    drawMasonry(c, across(0, 336), wallStone, 71, 34);
    c.fill(across(0, 336), linear({0, 0}, {0, 336}, {pal::ink.alpha(0.65), pal::ink.alpha(0.1), pal::ink.alpha(0.3)}));
    drawMasonry(c, across(336, 140), floorStone.lighter(0.1), 106.5, 35);
    c.fill(across(334, 40), linear({0, 334}, {0, 374}, {pal::ink.alpha(0.7), pal::ink.alpha(0)}));
    drawCarpet(c, {-carpetWidth / 2, 338, carpetWidth, 138}, carpet);
    drawSteps(c, 476, 3, 22);
    c.fill(across(476, 66), linear({0, 476}, {0, 542}, {pal::ink.alpha(0), pal::ink.alpha(0.6)}));
    c.fill(across(542, 98), linear({0, 542}, {0, 640}, {pal::ink.alpha(0.8), pal::ink.alpha(0.25), pal::ink.alpha(0)}));

    c.paint(archway(0, 280, 232, 268), wallStone.lighter(0.25));
    c.stroke(archway(0, 268, 206, 240), pal::ink, 5);
    c.erase(archway(0, 268, 206, 240));
    c.mirrored(0, [&] {
        drawWindow(c, 184);
        drawWindow(c, 384);
        drawPillar(c, 284);
        for (const double x : {71, 213, 355}) {
            c.at(x, 0, [&] {
                c.paint(path("M-74-4H74Q56 44 0 44T-74-4z"), carpet.darker(0.1), {.shine = 0.3});
                c.stroke(path("M66-2Q50 37 0 37T-66-2"), pal::gold, 3);
                c.stroke(path("M-42 2Q0 38 42 2"), carpet.darker(0.35), 3);
            });
        }
        for (const Point foot : {innerCandles, outerCandles}) {
            drawCandlestick(c, foot);
            drawCandleFlames(c, foot);
        }
    });
    c.at(0, 346, [&] { drawThrone(c); });
}

// A glimpse of the room across the castle map, with the demon lord 50 below its middle.
void drawVision(Canvas& c) {
    c.fill(across(0, 600),
           linear({0, 0}, {0, 600},
                  {pal::ink.alpha(0), pal::ink, pal::ink, pal::ink, pal::ink, pal::ink, pal::ink, pal::ink.alpha(0)}));
    c.clipped(across(50, 500), [&] {
        c.at(0, 50, [&] {
            c.at(0, 280 - horizon, [&] { drawNight(c); });
            c.faded(1, [&] { drawThroneWall(c); });
        });
    });
    for (const double y : {50, 550}) {
        c.flat(box(0, y, roomWidth, 7), pal::gold);
        c.paint(star(0, y, 20, 9, 4, 2), pal::gold);
    }
}

const Chapter throneRoom([](Catalogue& art) {
    backdrop.add(art, "Story/backdrop", drawBackdrop);
    upper.add(art, "Story/demon_castle_upper", drawThroneWall);
    lower.add(art, "Story/demon_castle_lower", drawLanding);
    // Laid over the darkened room in the opening: first the outer candles catch, then all.
    candles.addFrames(art, "Story/opening/castle_candle", 2, [](Canvas& c, int frame) {
        c.mirrored(0, [&] {
            for (int stick = 0; stick <= frame; ++stick) {
                const Point foot = stick == 0 ? outerCandles : innerCandles;
                drawCandlestick(c, foot);
                drawCandleFlames(c, foot);
            }
        });
    });
    vision.add(art, "Story/open_stage/bg_select_castle", drawVision);
});

}  // namespace
}  // namespace quorravel::art
