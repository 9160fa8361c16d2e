// The ground that scrolls under the board, and the lines drawn on it.
#include "world/Scenery.h"

namespace quorravel::art {
namespace {

constexpr int cell = 90;
// Seven columns of 90 make 630, so the field spans -315 to 315 in a ground picture, whose own
// edges lie at -426 and 426.
constexpr int fieldWidth = 7 * cell;
// Three rows: seven such pieces cover the tallest screen while they scroll. A stage needs only three of the twenty
// pictures, so they are files of their own.
constexpr int pieceHeight = 3 * cell;
constexpr double half = 426;
// The origin is the middle of the top edge: x runs both ways from 0, and y runs down from 0 to
// 270.
constexpr FrameFormat piece{Sheet::File, 852, pieceHeight, {half, 0}};

// One kind of floor, as data for drawGround and drawSides. The mark gets kinds 0 to 38 and the
// border kinds 0 to 5; both are called without a check, so every entry must supply them.
struct Ground {
    Color color;
    // A flat mark on the ground; `kind` counts up. It must never look like something to hit.
    void (*mark)(Canvas&, Color ground, int kind);
    // What lines the sides, mostly outside the field.
    void (*border)(Canvas&, int kind);
    // Zero also chooses the cloudy patches instead of masonry, and lets the border stand in uneven
    // columns.
    double flagstone = 0;              // The width of its paving stones, if it is paved.
    void (*inlay)(Canvas&) = nullptr;  // What lies along its middle.
};

void grass(Canvas& c, Color ground, int kind) {
    // Kinds 0, 12, 24 and 36 give cream flowers, and 6, 18 and 30 pink ones; the rest are tufts.
    if (kind % 6 == 0) return drawFlower(c, ground.mix(kind % 12 ? pal::pink : pal::cream, 0.55).alpha(0.8));
    drawTuft(c, kind % 2 ? ground.lighter(0.12) : ground.darker(0.16));
}

void leaves(Canvas& c, Color ground, int kind) {
    if (kind % 3 == 0) return drawTuft(c, ground.lighter(0.1));
    c.fill(path("M-8 0Q0-8 9 0Q0 7-8 0z").rotated(kind * 67), ground.mix(kind % 2 ? pal::lime : pal::wood, 0.2));
}

void dunes(Canvas& c, Color ground, int kind) {
    // Tested before the even kinds, or 14 and 28 would become pebbles instead of paving.
    if (kind % 7 == 0)
        return c.fill(box(-13, 0, 24, 15, 3) + box(13, 0, 24, 15, 3) + box(0, 17, 24, 15, 3), ground.darker(0.1));
    if (kind % 2 == 0) return c.fill(ellipse(0, 0, 3.5, 2.4), ground.darker(0.18));
    c.stroke(path("M-24 0Q-12-7 0 0T24 0"), ground.lighter(0.1), 2.6);
}

void pools(Canvas& c, Color ground, int kind) {
    // Multiples of 9 are also multiples of 3, so this test has to come first or no star would be
    // drawn.
    if (kind % 9 == 0) return c.fill(star(0, 0, 9, 4, 5, 2).rotated(kind * 9), ground.mix(pal::pink, 0.35));
    if (kind % 3 == 0) return c.stroke(ellipse(0, 0, 20, 7) + ellipse(0, 0, 9, 3), ground.mix(pal::ice, 0.16), 2);
    c.stroke(path("M-14 0q7 6 14 0q7 6 14 0"), ground.mix(pal::sky, 0.2), 2.4);
}

void snow(Canvas& c, Color ground, int kind) {
    if (kind % 3 == 0) return c.stroke(path("M-22 0Q-6-11 8-3Q16-6 24 0"), ground.lighter(0.17), 3);
    c.fill(kind % 3 == 1 ? star(0, 0, 6, 2, 6) : circle(0, 0, 2), ground.lighter(0.3));
}

void embers(Canvas& c, Color ground, int kind) {
    if (kind % 3)
        return c.fill(circle(0, 0, 1.5 + kind % 2 * 2), kind % 2 ? ground.darker(0.3) : pal::orange.alpha(0.4));
    const Shape crack = path("M-30 4L-14-3-4 5 12-4 28 1M-4 5L0 17").rotated(kind * 37);
    // The wide, faint stroke goes down first and becomes a glow round the thin bright line.
    c.stroke(crack, pal::red.alpha(0.14), 9);
    c.stroke(crack, ground.mix(pal::orange, 0.42), 2.2);
}

void cracks(Canvas& c, Color ground, int kind) {
    // Three kinds in four draw nothing, which leaves ten cracks among the 39 marks.
    if (kind % 4 == 0) c.stroke(path("M-10-6L-2-2 0 5 9 8").rotated(kind * 41), ground.darker(0.3), 1.6);
}

void starlight(Canvas& c, Color ground, int kind) {
    c.fill(kind % 4 == 0 ? fx::twinkle(0, 0, 6) : circle(0, 0, 1.4), ground.mix(pal::ice, 0.25 + kind % 3 * 0.12));
}

void runner(Canvas& c, Color color) {
    // The carpet is three cells wide and runs the full height of the piece, so it carries on into
    // the next one.
    c.faded(0.6, [&] { drawCarpet(c, {-135, 0, 270, pieceHeight}, color); });
}

void starChart(Canvas& c) {
    const Color brass = pal::gold.alpha(0.13);
    // Centred at half the piece's height, the outer circle reaches from 13 to 257. It stays clear
    // of both edges and needs no repeats.
    c.stroke(circle(0, 135, 122) + circle(0, 135, 108), brass, 3);
    c.fill(star(0, 135, 104, 26, 4) + star(0, 135, 70, 24, 4).rotated(45, {0, 135}), brass.alpha(0.09));
}

void nebula(Canvas& c) {
    // These glows spill over the edges: the first reaches up to 70 - 190 = -120. The copies one
    // piece above and below bring the spilled part back in at the opposite edge.
    for (const int shift : {-pieceHeight, 0, pieceHeight}) {
        c.glow(-150, 70 + shift, 190, pal::purple.alpha(0.17));
        c.glow(170, 200 + shift, 170, pal::blue.alpha(0.15));
    }
}

void hedgerow(Canvas& c, int kind) {
    drawTree(c, kind % 3 ? pal::green : pal::lime.darker(0.1));
}

void torches(Canvas& c, int kind, Color fire) {
    // Of the six border kinds only 1 and 4 pass, so a brazier stands in every third row.
    if (kind % 3 == 1) drawBrazier(c, fire);
}

// The order matters: an entry's position becomes the number in its picture's name, from
// bg_stage_00 on. A new entry in the middle renumbers all that follow.
constexpr Ground stageGrounds[] = {
    {rgb(0x4a8548), grass, hedgerow},
    {rgb(0x28543f), leaves, [](Canvas& c, int k) { k % 5 == 1 ? drawMushroom(c) : drawPine(c, pal::forest, false); }},
    {rgb(0x9c7648), dunes,
     [](Canvas& c, int k) {
         k % 3 == 0 ? drawCactus(c) : k % 3 == 1 ? drawBrokenColumn(c, pal::sand) : drawRock(c, pal::wood);
     }},
    {rgb(0x25627d), pools, [](Canvas& c, int k) { k % 3 == 1 ? drawCrystals(c, pal::teal) : drawRock(c, pal::slate); }},
    {rgb(0x6a84ad), snow,
     [](Canvas& c, int k) { k % 5 == 1 ? drawCrystals(c, pal::sky) : drawPine(c, pal::forest, true); }},
    {rgb(0x4c2d35), embers,
     [](Canvas& c, int k) { k % 3 == 1 ? drawFlame(c, {}, 40) : drawRock(c, pal::wine.greyed(0.5)); }},
    {rgb(0x41476a), cracks, [](Canvas& c, int k) { torches(c, k, pal::sky); }, 90,
     [](Canvas& c) { runner(c, pal::teal.darker(0.6)); }},
    {rgb(0x2b1f4e), starlight,
     [](Canvas& c, int k) { k % 2 ? drawCrystals(c, pal::purple) : drawBrokenColumn(c, pal::slate); }, 0, nebula},
};
constexpr Ground towerFoot{rgb(0x2a4c58), grass, [](Canvas& c, int) { drawPine(c, pal::teal.darker(0.4), false); }};
constexpr Ground towerFloor{rgb(0x2f3a70), starlight, [](Canvas& c, int k) { torches(c, k, pal::yellow); }, 180,
                            starChart};
// The floor above the steps in the join of each numbered stage, and the whole of bg_boss_stage.
constexpr Ground lair{rgb(0x45345c), cracks, [](Canvas& c, int k) { torches(c, k, pal::orange); }, 90,
                      [](Canvas& c) { runner(c, pal::wine.darker(0.25)); }};

// Draws at a place and again one piece above and below it, so that pieces meet without a seam.
void wrapped(Canvas& c, Point place, double scale, const Canvas::Drawing& drawing) {
    // A mark at y 265 that hangs over the bottom edge is drawn at -5 as well, where its lower part
    // shows at the top.
    for (const int shift : {-pieceHeight, 0, pieceHeight}) c.at(place.x, place.y + shift, scale, drawing);
}

void drawSides(Canvas& c, const Ground& ground) {
    const Color shade = ground.color.darker(0.6);
    // Both sides use the coordinates of the right one; a side of -1 flips them to the left.
    for (const int side : {-1, 1}) {
        c.stretched(side, 1, {}, [&] {
            // The shade starts at 250, inside the field, and reaches full strength at 350, beyond
            // the field's edge at 315.
            c.fill(rect(250, 0, half, pieceHeight), linear({250, 0}, {350, 0}, {shade.alpha(0), shade.alpha(0.6)}));
            if (ground.flagstone > 0) drawMasonry(c, rect(322, 0, 104, pieceHeight), ground.color.darker(0.25), 52, 27);
        });
        // Rows from above the piece to below it, so that the nearer always covers the farther.
        c.tinted(ground.color.darker(0.3).alpha(0.42), [&] {
            for (int row = -1; row < 9; ++row) {
                // Six rows of 45 make one piece, so kinds must repeat every six rows for the
                // borders to meet: rows -1 and 5 both give 5 on the left. Adding 6 keeps the
                // remainder from going negative, and the 2 stops the sides from matching.
                const int kind = (row + 6 + (side > 0 ? 2 : 0)) % 6;
                // The place depends on the kind alone, so it repeats from piece to piece too.
                // Unpaved, odd kinds stand at 392 and even ones at 318, 322 or 326.
                const double x = ground.flagstone > 0 ? 368 : kind % 2 ? 392 : 318 + kind * 2;
                c.at(side * x, row * 45 + 10, 1.2, [&] { ground.border(c, kind); });
            }
        });
    }
}

void drawGround(Canvas& c, const Ground& ground) {
    // The seed is fixed, not chosen per call, because a stage's ground is drawn once for its own
    // picture and again for its join.
    Random random(11);
    c.fill(ground.color);
    if (ground.flagstone > 0) {
        // The stones are 45 high, which goes six times into 270, so the courses end exactly at the
        // piece's edge.
        drawMasonry(c, rect(-495, 0, 990, pieceHeight), ground.color, ground.flagstone, cell / 2.0);
    } else {
        for (int patch = 0; patch < 12; ++patch) {
            const Color tone = patch % 2 ? ground.color.darker(0.3) : ground.color.lighter(0.2);
            // The clouds are spaced evenly across, from -385 to 385; only their height on the
            // piece and their size are random.
            wrapped(c, {patch * 70 - 385, random.between(0, pieceHeight)}, random.between(0.6, 1.2),
                    [&] { c.fill(fx::cloud(0, 0, 70, 34, 7), tone.alpha(0.13)); });
        }
    }
    for (int kind = 0; kind < 39; ++kind) {
        // Each mark has its own slot, 64 by 90, in a grid of 13 by 3, which spreads them evenly.
        // Kind 17 falls in column 4 of row 1, so its x lies between -154 and -102 and its y
        // between 98 and 172.
        const Point place{kind % 13 * 64 - 416 + random.between(6, 58), kind / 13 * cell + random.between(8, 82)};
        wrapped(c, place, 1, [&] { ground.mark(c, ground.color, kind); });
    }
    if (ground.inlay) ground.inlay(c);
    // Last, so that the shade and the borders cover the marks that stray to the sides.
    drawSides(c, ground);
}

// Steps lead up from the stage's own ground to the floor where its boss waits.
void drawJoin(Canvas& c, const Ground& below, const Ground& above) {
    const Color stone = above.color;
    drawGround(c, below);
    // drawGround fills its whole canvas, so without the clip the upper floor would hide the ground
    // below. It keeps the top 90, the steps take 90 to 180, and the lower ground shows from there.
    c.clipped(rect(-half, 0, 2 * half, cell), [&] { drawGround(c, above); });
    c.fill(rect(-half, 180, 2 * half, 30), linear({0, 180}, {0, 210}, {pal::ink.alpha(0.5), pal::ink.alpha(0)}));
    for (int step = 0; step < 3; ++step) {
        const double top = cell + step * 30;
        // Each step starts 47 farther left, about a third of a stone, so the joints do not line
        // up. The extra width still covers the right edge: the last step runs from -520 to 758.
        drawMasonry(c, rect(-half - step * 47, top, 3 * half, 30), stone.lighter(0.16 - step * 0.04), 142, 30);
        c.fill(rect(-half, top + 18, 2 * half, 12), pal::ink.alpha(0.35));
    }
    c.mirrored(0, [&] { drawWall(c, battlement(380, 186, 120, 116, 3), stone.lighter(0.12), 40, 22); });
}

// The line that monsters must not cross: calm, wary, then alarmed.
void drawEndLine(Canvas& c, int danger) {
    constexpr Color colors[] = {pal::ice, pal::gold, pal::red};
    // Danger must be 0, 1 or 2, as it indexes the colours unchecked.
    const Color color = colors[danger];
    c.fill(linear({0, 0}, {0, 40}, {color.alpha(0), color.alpha(0.15 + danger * 0.22), color.alpha(0)}));
    // Marks 30 apart fit the 630 of the field exactly, 21 in all.
    for (int x = 0; x < fieldWidth; x += 30) {
        c.flat(danger == 2 ? polygon({{x + 3, 25}, {x + 15, 11}, {x + 27, 25}}, 2) : box(x + 15, 20, 20, 4 + danger, 2),
               color.alpha(danger == 0 ? 0.7 : 1), danger * 0.9);
    }
}

const Chapter grounds([](Catalogue& art) {
    const auto addStage = [&](const std::string& name, const Ground& ground, const Ground& boss) {
        // The closure holds its own copy of the ground, since the parameter is a reference.
        piece.add(art, name, [=](Canvas& c) { drawGround(c, ground); });
        piece.add(art, name + "_join", [=](Canvas& c) { drawJoin(c, ground, boss); });
    };
    int stage = 0;
    for (const Ground& ground : stageGrounds) addStage(named("Map/bg_stage_%02d", stage++), ground, lair);
    addStage("Map/bg_stage_endless", towerFoot, towerFloor);
    piece.add(art, "Map/bg_boss_stage", [](Canvas& c) { drawGround(c, lair); });
    piece.add(art, "Map/bg_boss_stage_endless", [](Canvas& c) { drawGround(c, towerFloor); });

    // The rails that swords rebound from. Its width sets the board's margin on tablets.
    art.add(Sheet::Map, "Map/field_line.png", fieldWidth + 20, 1400, [](Canvas& c) {
        // Each rail fills the outer 10 of the extra 20, so the space between them is exactly the
        // field's width.
        c.mirrored(c.centre().x, [&] {
            c.fill(rect(1, 0, 9, 1400), pal::ink.alpha(0.75));
            c.fill(rect(5, 0, 3, 1400), pal::sand.alpha(0.7));
        });
    });
    for (int danger = 0; danger < 3; ++danger) {
        art.add(Sheet::Map, named("Map/dead_line_%02d.png", danger), fieldWidth, 40,
                [=](Canvas& c) { drawEndLine(c, danger); });
    }
    for (int row = 0; row < 2; ++row) {
        art.add(Sheet::File, named("Blocks/stage_block_%02d.png", row), fieldWidth, cell, [=](Canvas& c) {
            for (int column = 0; column < 7; ++column) {
                // The inset of 2 leaves a gap of 4 between neighbouring squares. Adding the row
                // swaps light and dark, so the two pictures stacked in turn make a chequerboard.
                c.fill(rect(column * cell + 2, 2, cell - 4, cell - 4, 9),
                       (column + row) % 2 ? pal::white.alpha(0.05) : pal::ink.alpha(0.09));
            }
        });
    }
});

}  // namespace
}  // namespace quorravel::art
