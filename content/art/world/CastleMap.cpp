// The land under the castles. Its x runs from the middle and its y up from the bottom, as in the scene that shows it.
#include "world/Scenery.h"

#include <algorithm>
#include <cmath>

namespace quorravel::art {
namespace {

constexpr int mapHeight = 2260;
constexpr double half = 426;
// The origin is the middle of the bottom edge. Canvas y still grows downwards, so a map point (x,
// y) is drawn at (x, -y); most mistakes here will be a lost minus sign.
constexpr FrameFormat map{Sheet::File, 852, mapHeight, {half, mapHeight}};

// The foot of each castle.
constexpr Point castles[] = {{-185, 340},  {220, 480},  {-130, 730},  {165, 970},
                             {-215, 1350}, {168, 1620}, {-180, 1745}, {-180, 1955}};
// The hero's feet pass this far below a castle when he turns towards it.
constexpr double turning = 90;
// The middle road stops where the hero turns off to the seventh castle, so 1745 has to match that
// castle's y.
constexpr double roadEnd = 1745 - turning;
constexpr double seaFrom = 850;
constexpr double seaTo = 1150;

// One band of country. Its southern border slopes, so that each castle stands well inside its own.
struct Region {
    // Heights of the southern border at x -320 and x 320; borderAt slopes between them and stays
    // level beyond.
    double leftY;
    double rightY;
    Color color;
    void (*prop)(Canvas&, int kind);
};

void waves(Canvas& c, int kind) {
    // Kind is any number from 0 to 999, and the remainders share out the props: here about one in
    // eleven is a rock and the rest are ripples.
    if (kind % 11 == 0) return drawRock(c, pal::slate);
    c.stroke(path("M-18 0q9 8 18 0q9 8 18 0"), pal::ice.alpha(0.6), 3);
}

void drawIslet(Canvas& c) {
    c.paint(polygon({{-30, 0}, {30, 0}, {16, 16}, {2, 32}, {-18, 14}}, 3), pal::plum, {.outline = 2});
    c.paint(ellipse(0, 0, 30, 7), pal::slate, {.outline = 2});
    c.at(0, 1, 0.6, [&] { drawCrystals(c, pal::purple); });
}

// The order matters, from south to north: later regions are painted over earlier ones, and
// regionAt lets the last match win. Some borders cross, so sorting by one side's height would
// change the map.
constexpr Region regions[] = {
    {-60, -60, rgb(0x74b95a),
     [](Canvas& c, int k) {
         k % 4 == 0   ? drawTree(c, pal::green)
         : k % 4 == 1 ? drawFlower(c, pal::cream)
                      : drawTuft(c, pal::forest.alpha(0.6));
     }},
    {640, 230, rgb(0x3f8a52),
     [](Canvas& c, int k) {
         k % 9 == 0 ? drawMushroom(c) : k % 3 ? drawPine(c, pal::forest, false) : drawTree(c, pal::green.darker(0.15));
     }},
    {520, 790, rgb(0xdcb671),
     [](Canvas& c, int k) {
         k % 5 == 0   ? drawCactus(c)
         : k % 5 == 1 ? drawBrokenColumn(c, pal::cream)
                      : c.stroke(path("M-22 0Q-11-8 0 0T22 0"), pal::wood.alpha(0.6), 3);
     }},
    {960, 800, rgb(0x3a97cf), waves},
    {1140, 1200, rgb(0xcfe0f2),
     [](Canvas& c, int k) {
         k % 4 == 0   ? c.at(0, 0, 1.2, [&] { drawMountain(c, pal::stone, pal::white); })
         : k % 4 == 1 ? drawTuft(c, pal::white)
                      : drawPine(c, pal::forest, true);
     }},
    {1620, 1380, rgb(0x74454a),
     [](Canvas& c, int k) {
         k % 3 == 0   ? c.at(0, 0, 1.2, [&] { drawMountain(c, pal::brown.greyed(0.4), pal::orange); })
         : k % 3 == 1 ? drawFlame(c, {}, 24)
                      : drawRock(c, pal::wine.greyed(0.5));
     }},
    {1500, 1900, rgb(0x52427c), [](Canvas& c, int k) { k % 3 ? drawDeadTree(c) : drawCrystals(c, pal::purple); }},
    {1915, 1960, rgb(0x1f1942),
     [](Canvas& c, int k) {
         if (k % 9 == 0) drawIslet(c);
     }},
};
// The sea is known by its place in the table, and the sand by index 2 in drawMap, so inserting a
// region before them means correcting both.
constexpr const Region& sea = regions[3];

double borderAt(const Region& region, double x) {
    // Turns x from -320..320 into 0..1. Halfway, the sea's border is at 880 before the waves are
    // added.
    const double along = std::clamp(x / 640 + 0.5, 0.0, 1.0);
    // Two sine waves roughen the line by at most 22. The first is shifted by leftY, so that
    // borders don't wave in step.
    return region.leftY + (region.rightY - region.leftY) * along + 15 * std::sin(x / 47 + region.leftY) +
           7 * std::sin(x / 19);
}

const Region& regionAt(Point place) {
    const Region* found = regions;
    for (const Region& region : regions) {
        // At the left edge, y 700 is past both the second and the third border, and the third
        // wins, just as its paint lies on top. Places south of every border fall to the first
        // region.
        if (place.y >= borderAt(region, place.x)) found = &region;
    }
    return *found;
}

Shape landNorthOf(const Region& region) {
    Points border;
    // The border runs 48 past each side of the map, so the outlines down the sides stay out of
    // sight.
    for (double x = -half - 48; x < half + 60; x += 12) border.push_back({x, -borderAt(region, x)});
    Shape land = curve(border);
    return land.lineTo({half + 48, -mapHeight - 20}).lineTo({-half - 48, -mapHeight - 20}).close();
}

void drawRegion(Canvas& c, const Region& region) {
    const Shape land = landNorthOf(region);
    if (&region == &sea) {
        c.flat(land, region.color, 7, pal::white);
        // Shallows: the clip keeps the inner half of the stroke, a pale band of 25 along the
        // shore.
        c.clipped(land, [&] { c.stroke(land, pal::sky.alpha(0.55), 50); });
    } else {
        // Shadow, cliff and surface are the same shape at 22, 11 and 0 further south, which makes
        // each land look like a step above the one before.
        c.fill(land.moved(0, 22), pal::ink.alpha(0.12));
        c.flat(land.moved(0, 11), region.color.darker(0.3), 2, region.color.darker(0.6));
        c.fill(land, region.color);
    }
    // A fixed seed gives the same patches each time the map is drawn.
    Random random(5);
    c.clipped(land, [&] {
        for (int patch = 0; patch < 26; ++patch) {
            const Point place{random.between(-half, half), -region.leftY - random.between(-300, 600)};
            c.fill(fx::cloud(place.x, place.y, 70, 28, 7), (patch % 2 ? pal::white : pal::night).alpha(0.05));
        }
    });
}

// The roads follow the hero's walks: up the middle, across, and up to the gate.
Shape roads() {
    Shape all = line({{0, 20}, {0, -roadEnd}});
    for (int stage = 0; stage < 7; ++stage) {
        const Point foot = castles[stage];
        // From the middle road at 90 below the castle, across to its x, then up to its foot. For
        // the first castle that is (0, 250), (-185, 250), (-185, 340).
        all += line({{0, turning - foot.y}, {foot.x, turning - foot.y}, {foot.x, -foot.y}});
    }
    // On his very first walk he turns off earlier, which makes a loop round the village green.
    return all + line({{0, -178}, {castles[0].x, -178}, {castles[0].x, -250}});
}

void drawRoads(Canvas& c) {
    const Shape all = roads();
    // Each width is laid for the whole network before the next, so the roads join with no edges
    // running across the junctions.
    c.stroke(all, pal::brown.darker(0.2), 46);
    c.stroke(all, pal::sand.darker(0.1), 41);
    c.stroke(all, pal::sand.lighter(0.15), 29);

    const auto drawBridge = [&](double length) {
        c.flat(rect(-24, -length, 48, length), pal::wood, 2.5);
        for (double y = 12; y < length; y += 12) c.stroke(line({{-23, -y}, {23, -y}}), pal::brown, 1.6);
        c.mirrored(0, [&] { c.cord(line({{25, 0}, {25, -length}}), pal::brown.lighter(0.15), 4, 2); });
    };
    // The bridge runs from 906 to 1186. At the middle the spit's sand reaches about 910 and the
    // northern shore lies near 1176, so both ends rest on land.
    c.at(0, -seaFrom - 56, [&] { drawBridge(seaTo - seaFrom - 20); });
    // Slabs afloat in the void lead on to the last throne.
    for (int slab = 0; slab < 4; ++slab)
        c.paint(box(castles[7].x, -1890 - slab * 19, 50, 13, 4), pal::stone, {.outline = 2});
}

// Tells drawProps which places to keep free, in map coordinates with y upwards: the middle road,
// the village, the side roads and the castles.
bool isInTheWay(Point place) {
    if (std::abs(place.x) < 62 && place.y < roadEnd + 40) return true;
    if (place.x < 0 && place.x > -250 && place.y > 25 && place.y < 280) return true;
    return std::ranges::any_of(castles, [&](Point foot) {
        const Point offset = place - foot;
        // The product is positive only on the castle's own side of the middle road. The strip
        // reaches 85 south of the side road but 36 north, since props rise from their foot and
        // would hide a road behind them.
        const bool onItsRoad = place.x * foot.x > 0 && std::abs(place.x) < std::abs(foot.x) + 55 &&
                               offset.y > -turning - 85 && offset.y < -turning + 36;
        return onItsRoad || (std::abs(offset.x) < 118 && offset.y > -turning && offset.y < 130);
    });
}

void drawProps(Canvas& c) {
    Random random(2);
    // Rows go from north to south, so nearer props overlap those behind. Odd rows are shifted by
    // half a step, and the jitter hides the grid.
    for (int row = mapHeight / 44 - 2; row >= 0; --row) {
        for (double x = -half + row % 2 * 36; x < half + 30; x += 72) {
            // The braces fix the order of the two random calls, x before y.
            const Point place{x + random.between(-16, 16), row * 44 + random.between(-9, 9)};
            const int kind = random.below(1000);
            const Region& region = regionAt(place);
            // regionAt returns entries of the one table, so comparing addresses tells whether a
            // border passes between 16 below and 26 above the place.
            const bool nearBorder = &regionAt(place + Point{0, 26}) != &regionAt(place - Point{0, 16});
            // The last chance is drawn only for places that pass the first two tests. Any change
            // to those tests therefore shifts the random sequence and rearranges the props that
            // follow.
            if (nearBorder || isInTheWay(place) || random.chance(0.18)) continue;
            c.at(place.x, -place.y, random.between(0.8, 1), [&] { region.prop(c, kind); });
        }
    }
}

void drawCottage(Canvas& c, Color roof) {
    c.paint(rect(-22, -28, 44, 28), pal::cream, {.outline = 2.2});
    c.paint(polygon({{-30, -24}, {-18, -50}, {18, -50}, {30, -24}}, 3), roof, {.outline = 2.2});
    c.flat(archway(-8, 0, 11, 17), pal::brown, 1.5);
    c.flat(box(10, -12, 9, 9, 1), pal::sky, 1.5);
}

void drawMap(Canvas& c) {
    for (const Region& region : regions) drawRegion(c, region);
    c.glow(150, -2130, 190, pal::purple.alpha(0.4));
    c.glow(-260, -2150, 170, pal::blue.alpha(0.3));
    drawStars(c, {-half, -mapHeight, 2 * half, 270}, 130);

    const Shape spit = fx::cloud(castles[3].x, -castles[3].y + 22, 140, 92, 9) + ellipse(50, -872, 130, 42);
    // Foam and shallows round the spit are kept to the sea, so none shows on the desert. The sand
    // is then filled without the clip and joins the spit to the shore.
    c.clipped(landNorthOf(sea), [&] {
        c.stroke(spit, pal::sky.alpha(0.55), 40);
        c.stroke(spit, pal::white, 12);
    });
    c.fill(spit, regions[2].color);
    for (const int side : {-1, 1}) c.at(castles[3].x + side * 108, -castles[3].y + 26, [&] { drawPalm(c); });
    // The eighth castle gets no shadow; it stands in the void, beyond the slabs.
    for (int stage = 0; stage < 7; ++stage) {
        c.fill(ellipse(castles[stage].x, -castles[stage].y - 18, 94, 36), pal::ink.alpha(0.14));
    }
    // Roads lie on the finished ground, and props come after them so that they can stand in front.
    drawRoads(c);
    drawProps(c);
    // The flowers stand at 211 to 216, inside the loop that the first walk makes between 178 and
    // 250. isInTheWay keeps random props away from them and from the cottages.
    for (int flower = 0; flower < 5; ++flower) {
        c.at(-146 + flower * 27, -216 + flower % 2 * 5, [&] { drawFlower(c, flower % 2 ? pal::cream : pal::pink); });
    }
    c.at(-84, -96, [&] { drawCottage(c, pal::red); });
    c.at(-168, -90, [&] { drawCottage(c, pal::blue); });
}

const Chapter castleMap([](Catalogue& art) { map.add(art, "Map/bg_select", drawMap); });

}  // namespace
}  // namespace quorravel::art
