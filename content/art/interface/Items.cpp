// The forty prizes of the gacha.
#include "interface/Kit.h"

namespace quorravel::art {
namespace {

using namespace kit;

// The common outline of the prizes, which are painters round the origin like the other icons.
// Small parts such as the drumsticks or the pig's snout use a thinner one.
constexpr Style thing{.outline = 4};

void swordShard(Canvas& c) {
    c.rotated(40, {}, [&] {
        // The broken edges match: each point of the lower piece's edge lies 16 below its partner
        // here, such as -18 and -2 at the left. Change both together to keep the break believable.
        c.paint(polygon({{0, -54}, {15, -34}, {15, -6}, {5, -16}, {-4, -6}, {-15, -18}, {-15, -34}}), pal::steel,
                thing);
        c.paint(polygon({{-15, -2}, {-4, 10}, {5, 0}, {15, 10}, {15, 28}, {-15, 28}}), pal::steel, thing);
        c.paint(box(0, 43, 11, 20, 3), pal::brown, thing);
        c.paint(box(0, 30, 48, 10, 5), pal::gold, thing);
    });
}

void whetstone(Canvas& c) {
    c.paint(rect(-44, 22, 88, 18, 5), pal::wood, thing);
    c.paint(rect(-36, 2, 72, 24, 6), pal::slate, thing);
    // The sword comes after the stone so that it lies on top, and the sparkle after both.
    place(c, icon::sword, 0, -16, 76, 58);
    place(c, icon::sparkle, 30, -28, 34);
}

void rallyHorn(Canvas& c) {
    c.paint(path("M-44 6Q-30 44 6 36Q34 28 44-16L10-34Q8 10-14 14Q-30 16-36 2Z"), pal::wood.mix(pal::orange, 0.4),
            thing);
    // The horn's mouth turns about its own centre, so the angle can change without moving it off
    // the end of the horn.
    c.flat(ellipse(27, -25, 21, 9).rotated(28, {27, -25}), pal::brown.darker(), 4);
    c.cord(path("M-14 15L-14 36M5 0L30 16"), pal::cream, 4, 2);
}

void warDrum(Canvas& c) {
    // Adding the shapes gives one body with one outline, without a line where the round bottom
    // meets the side.
    c.paint(ellipse(0, 28, 38, 15) + rect(-38, -8, 76, 36), pal::red, thing);
    c.stroke(line({{-35, 2}, {-23, 36}, {-11, 8}, {0, 40}, {11, 8}, {23, 36}, {35, 2}}), pal::steel, 3.5);
    // Painted after the cords, so the drumhead covers their upper ends.
    c.flat(ellipse(0, -8, 38, 15), pal::cream, 4);
    c.mirrored(0, [&] {
        c.paint(capsule({-38, -42}, {-12, -16}, 3) + circle(-11, -15, 6), pal::wood, {.outline = 3});
    });
}

void royalBanner(Canvas& c) {
    c.paint(polygon({{-30, -34}, {30, -34}, {30, 44}, {0, 26}, {-30, 44}}, 3), pal::purple, thing);
    c.paint(box(0, -36, 76, 8, 4) + circle(-38, -36, 7).mirrored(), pal::gold, thing);
    place(c, icon::crown, 0, -4, 42);
}

void clover(Canvas& c) {
    c.cord(path("M0 0Q4 30 22 44"), pal::forest, 6, 4);
    // Starts at 20 degrees and steps by 90, which gives leaves at 20, 110, 200 and 290. They come
    // after the stem and hide its top.
    for (int degrees = 20; degrees < 360; degrees += 90) {
        c.paint(path("M0 0C-42-22-16-56 0-34C16-56 42-22 0 0Z").rotated(degrees).moved(0, -4), pal::green, thing);
    }
}

void mallet(Canvas& c) {
    place(c, icon::burst, -20, -20, 56);
    c.rotated(30, {}, [&] {
        c.paint(box(0, 16, 12, 62, 5), pal::brown, thing);
        c.paint(box(0, -20, 66, 38, 10), pal::wood, thing);
        c.flat(box(-20, -20, 7, 38).mirrored(), pal::gold, 2.5);
    });
}

void unicornHorn(Canvas& c) {
    c.rotated(30, {}, [&] {
        const Shape horn = path("M0-52L19 36Q0 50-19 36Z");
        c.paint(horn, pal::cream, thing);
        // The stripes are drawn wider than the horn and cut to its shape, so their ends follow its
        // sloping sides.
        c.clipped(horn, [&] { c.stroke(path("M-20-12L20-30M-20 6L20-12M-20 24L20 6M-20 42L20 24"), pal::sky, 5); });
    });
    place(c, icon::sparkle, -24, -22, 34);
}

void ruby(Canvas& c) {
    c.paint(star(0, 0, 46, 38, 8, 4).stretched(0.86, 1), pal::gold, thing);
    c.paint(ellipse(0, 0, 24, 30), pal::red, {.outline = 3});
    c.fill(star(0, 0, 18, 16.5, 4).stretched(0.8, 1), pal::pink);
    place(c, icon::sparkle, -10, -14, 28);
}

void golemBrick(Canvas& c) {
    // The whole outline is filled dark first. The top and the front are laid over it, and what
    // stays uncovered at the right is the shaded side.
    c.flat(polygon({{-44, -10}, {-20, -32}, {44, -32}, {44, 12}, {22, 36}, {-44, 36}}, 4), pal::wood.darker(0.3), 4);
    c.fill(polygon({{-43, -10}, {-20, -31}, {43, -31}, {22, -10}}), pal::sand);
    c.fill(rect(-43, -10, 65, 45, 2), pal::wood);
    c.cord(path("M-26 26V2H4V24H-12V13"), pal::ice, 4, 2);
}

void phoenixFeather(Canvas& c) {
    c.flat(path("M-28 30C-44-14 0-44 42-44Q40-22 30-12L18-12L26-2Q18 12 8 16L-4 14L0 24Q-14 32-28 30Z"),
           linear({-28, 30}, {40, -44}, {pal::yellow, pal::orange, pal::red}), 4);
    c.cord(path("M-40 44Q-20 0 20-26"), pal::cream, 3, 2);
}

void riceBall(Canvas& c) {
    c.paint(polygon({{0, -54}, {54, 38}, {-54, 38}}, 32), pal::white, thing);
    c.flat(rect(-16, 10, 32, 28, 3), pal::forest.darker(0.4), 2);
    c.flat(circle(0, -12, 7), pal::red, 2);
}

void spring(Canvas& c) {
    // Rings at 28, 11, -6 and -23, drawn from the bottom up so that each overlaps the one below;
    // the red cap then covers the top.
    for (int y = 28; y > -30; y -= 17) c.cord(ellipse(0, y, 27, 9).rotated(-8, {0, y}), pal::steel, 5, 3.5);
    c.paint(ellipse(0, -32, 33, 11), pal::red, thing);
}

void pickaxe(Canvas& c) {
    c.rotated(-35, {}, [&] {
        c.paint(box(0, 8, 11, 88, 5), pal::wood, thing);
        c.paint(path("M-46-10Q0-64 46-10Q0-34-46-10Z"), pal::steel, thing);
    });
    place(c, icon::diamond, -22, 28, 40);
}

void swordBarrel(Canvas& c) {
    // The middle sword comes last, to lie over its neighbours: they stand at -16 and 16 with
    // angles of 117 and 153, and it stands at 0 with 135. The barrel, painted next, hides the
    // parts inside it.
    for (int side : {-1, 1, 0}) place(c, icon::sword, side * 16, -8, 64, 135 + side * 18);
    c.paint(path("M-28 0Q-38 22-28 45H28Q38 22 28 0Z"), pal::wood, thing);
    c.cord(path("M-31 10H31M-31 35H31"), pal::stone, 4, 2);
}

void friendshipRing(Canvas& c) {
    c.cord(circle(0, 16, 25), pal::gold, 9, 4);
    place(c, icon::heart, 0, -22, 58);
}

void piggyBank(Canvas& c) {
    place(c, icon::coin, 4, -30, 36);
    // The legs are mirrored about 4, the middle of the body, which carries the one at -14 over to
    // 22. Joined to the body and the ear, they share one outline.
    c.paint(
        ellipse(4, 10, 38, 29) + box(-14, 36, 14, 18, 4).mirrored(4) + polygon({{-26, -6}, {-26, -28}, {-6, -16}}, 3),
        pal::pink, thing);
    c.paint(ellipse(-35, 13, 9, 12), pal::pink.darker(0.1), {.outline = 3});
    c.fill(circle(-17, 3, 4) + box(6, -10, 20, 4, 2), pal::ink);
}

void bomb(Canvas& c) {
    c.cord(path("M16-18Q20-40 34-32"), pal::sand, 4, 3);
    // The neck is built upright above the ball and turned about the ball's centre, so it stays
    // seated on it while leaning towards the fuse.
    c.paint(circle(-6, 12, 33) + box(-6, -22, 20, 14, 3).rotated(35, {-6, 12}), pal::slate.darker(0.2), thing);
    place(c, icon::skull, -6, 13, 32);
    place(c, icon::burst, 35, -33, 28);
}

// The prize, and a badge for what it improves.
struct Item {
    // Rows give the members in this order and may leave out the badge, which is then a default
    // Icon.
    Icon prize;
    Color color;
    Icon badge;
};

// Both pools of the gacha, each under the heading that the game writes.
void rateTable(Canvas& c, const std::vector<Item>& prizes) {
    // Positions in the list of prizes, both ends included, so six prizes are rare. They have to
    // move along if the list is reordered.
    constexpr int firstRare = 32;
    constexpr int lastRare = 37;
    window(c);
    ribbon(c, 340, 36, 300, pal::purple);
    place(c, icon::gachaMachine, 118, 42, 54, -8);
    well(c, 14, 206, 592, 116);
    well(c, 14, 366, 592, 298);
    // Counts the common prizes apart from the ids, so the rare ones leave no gap: prize 31 takes
    // place 31, and prize 38 takes place 32.
    int common = 0;
    for (int id = 0; id < std::ssize(prizes); ++id) {
        const auto show = [&](Point at, double size) {
            // The tile is always built 74 wide and then scaled, so the picture and its frame keep
            // their proportions: 80 gives about 1.08 and 51 about 0.69.
            c.at(at.x, at.y, size / 74, [&] { tile(c, {-37, -37, 74, 74}, prizes[id].prize, prizes[id].color); });
        };
        if (id >= firstRare && id <= lastRare) {
            // Six places 94 apart run from 75 to 545, which centres the row in the picture's 620.
            const Point at{75 + (id - firstRare) * 94, 264};
            // Painted before the tile, so that only the part beyond its edges shows.
            c.glow(at.x, at.y, 64, pal::gold);
            show(at, 80);
        } else {
            // Eight to a row: place 32 has column 0 and row 4, so it is centred at 69, 610. The 34
            // common prizes fill five rows, and the last ends at about 636, inside the well's 664.
            show({69 + common % 8 * 69, 398 + common / 8 * 53}, 51);
            ++common;
        }
    }
}

const Chapter items([](Catalogue& art) {
    using namespace icon;
    // The tile's colour shows the kind of prize, both in the lists and in the rate table.
    const Color tool = pal::teal;
    const Color relic = pal::purple;
    const Color friendly = pal::orange;
    const Color blade = pal::blue;
    // The position in this list is the prize's id. It names the picture file and decides the pool
    // in rateTable, so inserting or moving a row changes the ids of those after it.
    const std::vector<Item> prizes = {
        {swordShard, tool},       // 0 Sword Shard
        {whetstone, tool},        // 1 Whetstone
        {rallyHorn, tool},        // 2 Rally Horn
        {warDrum, tool},          // 3 War Drum
        {royalBanner, tool},      // 4 Royal Banner
        {clover, tool},           // 5 Four-leaf Clover
        {mallet, tool},           // 6 Mighty Mallet
        {unicornHorn, relic},     // 7 Unicorn Horn
        {ruby, relic},            // 8 Carbuncle's Ruby
        {golemBrick, relic},      // 9 Golem's Brick
        {phoenixFeather, relic},  // 10 Phoenix Feather
        {icon::map, tool},        // 11 Treasure Map
        {riceBall, tool},         // 12 Hero's Rice Ball
        {spring, tool},           // 13 Bouncy Spring
        {partner(4), friendly},   // 14 to 20 bring partners 4 to 10
        {partner(5), friendly, summon(2)},
        {partner(6), friendly, coffin},
        {partner(7), friendly, rebound},
        {partner(8), friendly, summon(1)},
        {partner(9), friendly, summon(3)},
        {partner(10), friendly, chest},
        {heroSword(3), blade, coin},  // 21 to 28 bring swords 3 to 10
        {heroSword(4), blade, favourite},
        {heroSword(5), blade},
        {heroSword(6), blade, chest},
        {heroSword(7), blade, rebound},
        {heroSword(8), blade, coffin},
        {heroSword(9), blade, potion},
        {heroSword(10), blade, portrait(1)},
        {pickaxe, tool},                    // 29 Diamond Pickaxe
        {swordBarrel, tool},                // 30 Barrel of Spare Swords
        {friendshipRing, tool},             // 31 Friendship Ring
        {partner(11), friendly, rebound},   // 32 brings partner 11
        {heroSword(11), blade, summon(2)},  // 33 and 34 bring swords 11 and 12
        {heroSword(12), blade, summon(0)},
        {partner(12), friendly, portrait(1)},  // 35 brings partner 12
        {heroSword(13), blade, coin},          // 36 and 37 bring swords 13 and 14
        {heroSword(14), blade, burst},
        {piggyBank, tool},  // 38 Piggy Bank
        {bomb, tool},       // 39 Extra Gunpowder
    };
    // Counts along with the list, from item_00 to item_39.
    int id = 0;
    for (const Item& item : prizes) {
        addListIcon(art, named("UI/item_%02d.png", id++), item.prize, item.color, item.badge);
    }
    // One locked picture stands for any prize: the purse appears as a mere silhouette, with the
    // padlock as its badge.
    addListIcon(art, "UI/item_lock.png", silhouette(purse), pal::slate, padlock);
    // The painter takes its own copy of the list, because prizes is local and gone once the
    // chapter's function returns.
    art.add(Sheet::Trade, "UI/bg_trade_rate_list.png", 620, 680, [=](Canvas& c) { rateTable(c, prizes); });
});

}  // namespace
}  // namespace quorravel::art
