// The eight castles of the castle map, and the signs that go with them.
#include "world/Scenery.h"

namespace quorravel::art {
namespace {

// The origin lies in the middle of the ground line. x runs from -92 to 92 and y from -152 at the
// top to 12 below the ground, so a castle has 152 units of height to use.
constexpr FrameFormat castle{Sheet::Stage, 184, 164, {92, 152}};
constexpr Style trim{.outline = 2.5};

void drawWindow(Canvas& c, double x, double y, Color light = pal::yellow) {
    c.flat(archway(x, y, 8, 14), light, 1.8);
}

// Call it after the walls, since it paints over them on the centre line. The opening is 25 wide in
// a frame of 38, which leaves 6.5 of frame at either side and 9 above. The passage goes to ink at
// the top, so the inside colour shows mostly at the threshold; with the default it is plain ink.
void drawGate(Canvas& c, Color frame, Color inside = pal::ink) {
    c.paint(archway(0, 0, 38, 44), frame, trim);
    c.flat(archway(0, 0, 25, 35), linear({0, -35}, {0, 0}, {pal::ink, inside}), 1.6);
}

void drawFlag(Canvas& c, double x, double y, Color color) {
    c.stroke(line({{x, y}, {x, y - 20}}), pal::ink, 2.5);
    c.flat(path("M1-20Q10-22 20-15Q10-13 1-10z").moved(x, y), color, 1.8);
}

// A round tower with a pointed roof, standing on (x, y).
void drawTower(Canvas& c, Point foot, double width, double height, Color wall, Color roof, double spire) {
    c.at(foot.x, foot.y, [&] {
        const double eaves = width / 2 + 6;
        drawWall(c, rect(-width / 2, -height, width, height, 2), wall);
        Shape cone;
        // The control points lie lower than the straight slope, at 0.45 of the spire instead of
        // 0.7, so the roof sides curve inwards. The last curve sags 3.5 below the eaves, half of
        // its control point's 7, and covers the top edge of the wall.
        cone.moveTo({-eaves, 0}).quadTo({-eaves * 0.3, -spire * 0.45}, {0, -spire});
        cone.quadTo({eaves * 0.3, -spire * 0.45}, {eaves, 0}).quadTo({0, 7}, {-eaves, 0}).close();
        c.paint(cone.moved(0, -height), roof, trim);
        // The window stands 27 below the wall top. A wall lower than that would leave it hanging
        // under the foot; the keep in the tree, 36 high, has 9 to spare.
        drawWindow(c, 0, -height + 27);
    });
}

void meadowFort(Canvas& c) {
    // Drawn first because the roof hides the foot of the mast: the keep's tip is at -30 - 62 - 38
    // = -130, and the mast starts at -126.
    drawFlag(c, 0, -126, pal::gold);
    drawTower(c, {0, -30}, 44, 62, pal::cream, pal::red, 38);
    drawWall(c, battlement(0, 0, 90, 58, 5), pal::cream);
    for (const int x : {-56, 56}) drawTower(c, {x, 2}, 32, 62, pal::cream, pal::red, 34);
    drawGate(c, pal::stone, pal::brown);
}

void treeKeep(Canvas& c) {
    c.paint(fx::both("M0 2H62Q34-12 34-44Q34-66 52-88H0z"), pal::wood);
    c.stroke(path("M-26-14Q-20-40-28-66M27-12Q21-34 27-52"), pal::brown, 2.2);
    c.paint(fx::cloud(0, -116, 54, 31, 9), pal::green);
    c.mirrored(0, [&] { c.paint(fx::cloud(47, -94, 39, 25, 8), pal::green.darker(0.1)); });
    drawTower(c, {0, -72}, 30, 36, pal::sand, pal::orange, 28);
    c.flat(box(0, -70, 50, 7, 2), pal::brown, 2.2);
    drawWindow(c, 14, -48);
    drawGate(c, pal::brown, pal::forest);
    for (const int x : {-62, 66}) c.at(x, 4, 0.85, [&] { drawMushroom(c); });
}

void pyramid(Canvas& c) {
    // Top tier first, so that a lower one overlaps the one above. At 28 a tier the four reach
    // -112, where the gold cap begins. A tier narrows by 8 on its way up and the next starts 8
    // further in, as from 74 to 66 to 58.
    for (int tier = 3; tier >= 0; --tier) {
        const double reach = 74 - tier * 16;
        drawWall(c, polygon({{-reach, 0}, {-reach + 8, -28}, {reach - 8, -28}, {reach, 0}}).moved(0, -tier * 28),
                 pal::sand.mix(pal::gold, 0.3), 20, 14);
    }
    c.paint(polygon({{-20, -112}, {0, -146}, {20, -112}}, 2), pal::gold);
    c.flat(star(0, -70, 16, 10, 10), pal::orange, 2);
    c.flat(circle(0, -70, 7), pal::yellow, 1.5);
    c.mirrored(0, [&] {
        c.paint(polygon({{68, 4}, {71, -58}, {78, -70}, {85, -58}, {88, 4}}, 1), pal::orange.lighter(0.2), trim);
    });
    drawGate(c, pal::teal);
}

void lighthouseCave(Canvas& c) {
    c.glow(22, -120, 32, pal::yellow.alpha(0.8));
    // The foot at -44 stays out of sight, as the rock painted later rises to about -55 or higher
    // along this stretch.
    const Shape tower = polygon({{2, -44}, {9, -110}, {35, -110}, {42, -44}});
    c.paint(tower, pal::white, trim);
    c.clipped(tower, [&] { c.fill(path("M0-92L44-102V-89L0-79zM0-66L44-76V-63L0-53z"), pal::blue); });
    c.flat(box(22, -119, 20, 16), pal::yellow, 2.2);
    c.paint(path("M7-127Q22-160 37-127z") + box(22, -109, 38, 5, 2), pal::red, trim);
    c.paint(polygon({{-82, 2}, {-70, -42}, {-40, -76}, {-10, -62}, {48, -54}, {72, -32}, {82, 2}}, 9),
            pal::slate.lighter(0.15));
    c.flat(path("M-28 2C-30-54 30-54 28 2z"), linear({0, -40}, {0, 4}, {pal::ink, pal::ink, pal::teal}), 2);
    c.fill(path("M-19-30L-13-19-8-37zM6-38L12-22 18-31z"), pal::steel);
    c.paint(star(-50, -30, 14, 6.5, 5, 2).rotated(14, {-50, -30}), pal::orange, {.outline = 2});
    c.paint(fx::cloud(55, -20, 16, 13, 7) + polygon({{48, -3}, {55, -14}, {62, -3}}), pal::pink.lighter(0.3),
            {.outline = 2});
    c.stroke(path("M55-7V-28M53-8L45-24M57-8L65-24"), pal::pink.darker(0.2), 1.6);
}

void icePalace(Canvas& c) {
    for (const int x : {-58, 58}) c.at(x, 0, 1.05, [&] { drawCrystals(c, pal::sky); });
    for (const int x : {-34, 34}) drawTower(c, {x, -10}, 24, 66, pal::ice, pal::sky, 46);
    // The tip is at -20 - 76 - 52 = -148, only 4 short of the top of the frame, so this tower has
    // no room to grow.
    drawTower(c, {0, -20}, 34, 76, pal::ice, pal::blue.lighter(0.2), 52);
    drawWall(c, rect(-44, -48, 88, 48), pal::ice);
    c.flat(path("M-48-46Q-48-58-34-55Q0-62 34-55Q48-58 48-46L40-34 33-46 26-38 20-46H-20L-27-35-33-46-41-37z"),
           pal::white, 2);
    drawGate(c, pal::white, pal::blue);
}

void volcanoForge(Canvas& c) {
    const Color basalt = rgb(0x6b4a55);
    fx::fire(c, 0, -100, 46);
    c.paint(fx::both("M0-104H26Q38-50 84-4L80 2H0z"), basalt);
    c.flat(path("M-26-105Q0-112 26-105L31-84Q24-76 21-88Q16-92 14-66Q8-58 4-68Q2-92-6-84Q-12-70-17-84Q-24-70-32-80z"),
           pal::orange, 2.2);
    drawWall(c, battlement(0, 0, 84, 52, 5), pal::red.greyed(0.35).darker(0.15));
    for (const int x : {-52, 52}) {
        fx::fire(c, x, -58, 26);
        drawWall(c, battlement(x, 2, 30, 66, 3), pal::red.greyed(0.35));
        drawWindow(c, x, -30);
    }
    drawGate(c, pal::ink.lighter(0.2), pal::orange);
}

void demonCastle(Canvas& c) {
    const Color wall = pal::slate.mix(pal::purple, 0.3);
    // The horns go first: their roots, at x 16 to 18, end up behind the keep, which reaches 27 to
    // either side of the centre.
    c.mirrored(0, [&] { c.paint(path("M18-92C46-92 54-120 40-144C38-124 32-114 16-112z"), pal::gold, trim); });
    drawWall(c, battlement(0, -30, 54, 92, 4), wall);
    c.flat(path("M5-84L20-93Q20-78 10-79z").mirrored(), pal::yellow, 1.8);
    drawWall(c, battlement(0, 0, 104, 60, 6), wall);
    for (const int x : {-64, 64}) drawTower(c, {x, 2}, 28, 68, wall, pal::wine, 50);
    drawGate(c, pal::wine, pal::red);
    // Fangs in the mouth of the gate, so they must follow drawGate. They hang down to -16 inside
    // an opening 35 high.
    c.fill(polygon({{3, -31}, {11, -26}, {7, -16}}).mirrored(), pal::white);
}

void voidThrone(Canvas& c) {
    c.glow(0, -78, 74, pal::purple);
    c.flat(circle(0, -82, 56), radial({0, -82}, 56, {pal::black, pal::night, pal::purple}), 3, pal::pink);
    c.paint(polygon({{-72, -32}, {72, -32}, {50, -10}, {30, -12}, {4, 8}, {-24, -10}, {-46, -6}}, 3), pal::plum);
    c.paint(ellipse(0, -33, 72, 11), pal::slate.lighter(0.2));
    c.at(0, -32, 0.44, [&] { drawThrone(c); });
    for (const int x : {-58, 58}) c.at(x, -32, 0.75, [&] { drawCrystals(c, pal::pink); });
}

const Chapter castles([](Catalogue& art) {
    int stage = 0;
    // The place in this list is the number in the file name, from castle_00 for meadowFort to
    // castle_07 for voidThrone, so moving an entry renames the pictures.
    for (const auto draw :
         {meadowFort, treeKeep, pyramid, lighthouseCave, icePalace, volcanoForge, demonCastle, voidThrone}) {
        // The painter takes its own copy of the function pointer, because the loop variable ends
        // with each pass.
        castle.add(art, named("Stage/castle_%02d", stage++), [draw](Canvas& c) {
            c.fill(ellipse(0, 0, 88, 11), pal::ink.alpha(0.3));
            draw(c);
        });
    }
    // Centred on its castle, so the ribbon sits low in the picture to leave the towers in view.
    art.add(Sheet::Stage, "Stage/icon_clear.png", 150, 170, [](Canvas& c) {
        c.at(75, 141, 1, -5, [&] {
            c.paint(polygon({{44, -8}, {70, -8}, {62, 5}, {70, 18}, {44, 18}}).mirrored(), pal::wine, trim);
            c.paint(box(0, 0, 106, 28, 4), pal::red, trim);
            c.text("CLEAR!", 0, 0, {.size = 24, .color = pal::yellow, .outline = 2.5, .maxWidth = 92});
        });
    });
    art.add(Sheet::Stage, "Stage/next_arrow.png", 66, 62, [](Canvas& c) {
        c.outlined(2, pal::white, [&] {
            // The shift of 3 centres the arrow, 52 wide, in a picture of 66, with 7 left at either
            // side for the white edge.
            c.paint(polygon({{30, 4}, {56, 33}, {40, 33}, {40, 52}, {20, 52}, {20, 33}, {4, 33}}, 4).moved(3, 2),
                    pal::orange);
        });
    });
    art.add(Sheet::Stage, "Stage/btn_titleback_select.png", 150, 76, [](Canvas& c) {
        c.paint(rect(4, 14, 142, 56, 16), pal::blue);
        c.flat(polygon({{15, 42}, {35, 28}, {35, 56}}, 3), pal::white, 2.5);
        c.text("TITLE", 88, 42, {.size = 28, .maxWidth = 90});
    });
});

}  // namespace
}  // namespace quorravel::art
