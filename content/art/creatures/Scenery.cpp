/*
 * Adds the small decorations that lie on the board, three pictures for each stage. Each painter
 * draws one item round the origin in a colour it is given, and `patches` pairs painters with
 * colours by stage and variant. The Chapter repeats the chosen item three times at the places in
 * `clusters` and fades the whole group, so a new look usually needs only a painter and a table
 * entry.
 */
#include "creatures/Effects.h"

namespace quorravel::art {
namespace {

using fx::both;
using fx::cloud;

// Swords pass over scenery, so it is small, pale and without the dark outline of things that can be hit.
void soft(Canvas& c, const Shape& shape, Color color) {
    // The outline is a darker shade of the item's own colour, which keeps it faint on any hue.
    c.paint(shape, color, {.outline = 1.5, .shine = 0.5, .ink = color.darker(0.45)});
}

void grass(Canvas& c, Color color) {
    soft(c, both("M0-16Q5-4 4 4Q10-8 18-9Q12 0 11 12H0Z"), color);
}

void flower(Canvas& c, Color color) {
    soft(c, both("M0-2H1V12Q8 4 13 7Q10 16 0 16Z"), pal::green);
    // The blossom covers the top of the stem, and the gold centre goes on last.
    soft(c, cloud(0, -6, 11, 11, 5), color);
    c.fill(circle(0, -6, 3.5), pal::gold);
}

void mushroom(Canvas& c, Color color) {
    soft(c, rect(-4, -2, 8, 15, 3), pal::cream);
    soft(c, both("M0-14Q13-13 14 0H0Z"), color);
}

void coral(Canvas& c, Color color) {
    const Shape branches = path("M0 13V-14M0 6Q-12 4-11-8M0 1Q11 0 11-11M-9 1l-7-1M9-2l7 1");
    // The same branches are stroked twice: the wider dark line leaves a border of 1.5 on each side
    // of the coloured one.
    c.stroke(branches, color.darker(0.45), 7);
    c.stroke(branches, color, 4);
}

void sapling(Canvas& c, Color color) {
    soft(c, both("M0-20L6-11L3-10L10-3L4-3L12 6L2 5V14H0Z"), color);
}

void pebble(Canvas& c, Color color) {
    soft(c, polygon({{-14, 9}, {-11, -6}, {4, -10}, {15, 0}, {13, 9}}, 5), color);
}

void bone(Canvas& c, Color color) {
    // Mirroring turns the two knobs into four. The parts are joined before the turn, so the bone
    // is tilted and outlined as one piece.
    soft(c, (box(0, 0, 26, 6) + (circle(13, -3, 4) + circle(13, 3, 4)).mirrored()).rotated(-25), color);
}

void starfish(Canvas& c, Color color) {
    soft(c, star(0, 0, 18, 7, 5, 5).rotated(15), color);
    c.fill(circle(0, 0, 2), pal::cream);
}

void shell(Canvas& c, Color color) {
    soft(c, both("M0-12Q14-12 15 0L5 8L7 12H0Z"), color);
    c.stroke(both("M1 7L3-9M3 7L10-5"), color.darker(0.3), 1.2);
}

void snowflake(Canvas& c, Color color) {
    // Six copies of one arm, 60 degrees apart, make the whole flake.
    for (int degrees = 0; degrees < 360; degrees += 60)
        c.stroke(path("M0 0V-15M-4-12L0-8L4-12").rotated(degrees), color, 2.2);
}

void crystal(Canvas& c, Color color) {
    // The darker side shards come first, so that the tall middle one stands in front.
    soft(c, both("M0 12L5-2L14-7L15 3L7 12Z"), color.darker(0.12));
    soft(c, both("M0-18L6-9L4 12H0Z"), color);
}

void fissure(Canvas& c, Color color) {
    const Shape crack = path("M-17 4L-7-2L0 4L8-4L17-1M0 4L2 12M-7-2L-8-9");
    c.glow(crack, 6, color.alpha(0.5));
    c.stroke(crack, color, 2.5);
}

void candle(Canvas& c, Color color) {
    c.glow(0, -10, 16, color.alpha(0.6));
    soft(c, rect(-5, -4, 10, 18, 2) + ellipse(0, 13, 10, 3), pal::cream);
    // The flame's foot is at -5, just above the wax, and its tip at -19, within the glow laid down
    // first.
    c.fill(fx::flame(0, -5, 14), color);
}

void sigil(Canvas& c, Color color) {
    c.glow(0, 0, 18, color.alpha(0.35));
    c.stroke(circle(0, 0, 15) + star(0, 0, 13, 5), color, 1.6);
}

void starlet(Canvas& c, Color color) {
    fx::sparkle(c, 0, 0, 13, color);
}

struct Patch {
    void (*draw)(Canvas&, Color);
    Color color;
};

// The row is the stage number and the column the variant. Adding a row adds a stage, because the
// loop takes its limit from the table, but each row must have all three entries: a missing one
// would leave a null `draw`.
constexpr Patch patches[][3] = {
    {{flower, pal::white}, {flower, pal::pink}, {grass, pal::lime}},
    {{mushroom, pal::orange}, {sapling, pal::green}, {mushroom, pal::sky}},
    {{bone, pal::cream}, {pebble, pal::sand}, {grass, pal::wood}},
    {{starfish, pal::orange}, {shell, pal::cream}, {coral, pal::pink}},
    {{snowflake, pal::white}, {crystal, pal::ice}, {sapling, pal::teal.lighter(0.5)}},
    {{fissure, pal::orange}, {pebble, pal::slate}, {crystal, pal::red}},
    {{candle, pal::gold}, {bone, pal::steel}, {sigil, pal::pink}},
    {{starlet, pal::yellow}, {crystal, pal::purple}, {sigil, pal::sky}},
};

// Each picture is a cluster of three, one large and two small.
constexpr Point clusters[3][3] = {
    {{24, 30}, {69, 42}, {42, 60}}, {{64, 26}, {22, 38}, {52, 60}}, {{20, 66}, {68, 68}, {44, 38}}};

const Chapter scenery([](Catalogue& art) {
    for (int stage = 0; stage < static_cast<int>(std::size(patches)); ++stage) {
        for (int variant = 0; variant < 3; ++variant) {
            const auto name = named("StageObject/1/stage_object_%02d_%02d.png", stage, variant);
            art.add(Sheet::StageObject, name, 90, 90, [=](Canvas& c) {
                // The painter copies only the two indexes; the tables are static, so it can look
                // its entry up whenever it runs.
                const Patch& patch = patches[stage][variant];
                // `variant` picks both the item and the arrangement, so the three pictures of a
                // stage differ in layout as well.
                c.faded(0.7, [&] {
                    for (int i = 0; i < 3; ++i) {
                        const Point place = clusters[variant][i];
                        // The third place in each cluster gets the large item, drawn last and so
                        // on top where they overlap.
                        c.at(place.x, place.y, i == 2 ? 1.15 : 0.75, [&] { patch.draw(c, patch.color); });
                    }
                });
            });
        }
    }
});

}  // namespace
}  // namespace quorravel::art
