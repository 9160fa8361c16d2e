/*
 * Adds the pictures of everything that can be picked up: bubbles with a prize inside, their
 * appearance and collection, coin showers, the chest and the coffin. Most of the motion goes
 * through `addAnimation`, which turns a painter taking a progress from 0 to 1 into numbered frames
 * with a common origin. The Chapter at the end walks the `pickups` table and then calls the
 * helpers for the rest.
 */
#include "creatures/Effects.h"
#include "creatures/Treasure.h"
#include "creatures/Weapons.h"

#include <algorithm>

namespace quorravel::art {
namespace {

// Pick-ups stand on the bottom of their frame; the taller frames leave room for them to rise.
constexpr int cell = 90;
constexpr int tall = 150;

struct Pickup {
    const char* name;
    Color color;
    void (*draw)(Canvas&);
};

void drawSpareSword(Canvas& c) {
    c.at(0, 0, 1.25, 40, [&] { drawSword(c, 2); });
    // The label is outside the turned block, so it stays level while the sword leans.
    c.text("+1", 26, 30, {.size = 42, .color = pal::yellow, .outline = 5});
}

constexpr Pickup pickups[] = {{"sword", pal::lime, drawSpareSword},
                              {"diamond", pal::sky, drawDiamond},
                              {"money", pal::gold, drawCoinBag},
                              {"mp", pal::pink, drawPotion}};

// The bubble tells the player that swords fly through it.
void drawBubble(Canvas& c, const Pickup& pickup) {
    c.fill(circle(0, 0, 39),
           radial({0, 0}, 39, {pal::white.alpha(0.7), pickup.color.lighter(0.4).alpha(0.5), pickup.color.alpha(0.6)}));
    c.stroke(circle(0, 0, 39), pickup.color.darker(0.45), 5);
    // A thinner light line on the same circle leaves 1.25 of the dark one showing on each side.
    c.stroke(circle(0, 0, 39), pickup.color.lighter(0.7), 2.5);
    c.stroke(arc(0, 0, 33, 200, 240), pal::white, 3);
    c.at(0, -1, 0.6, [&] { pickup.draw(c); });
    fx::sparkle(c, 29, -29, 9);
}

// Adds an animation whose origin is the middle of the cell; `progress` runs from 0 to 1 over its frames.
void addAnimation(Catalogue& art, Sheet sheet, const std::string& stem, int frames, Point size,
                  const std::function<void(Canvas&, double progress)>& draw) {
    for (int frame = 0; frame < frames; ++frame) {
        // Each frame keeps its own copy of `draw` and the size. The origin is half a cell above
        // the bottom: a frame 150 tall puts it at 105 from the top. Six frames give progress 0,
        // 0.2 and so on up to 1; a single frame would divide zero by zero, so `frames` must be at
        // least 2.
        art.add(sheet, stem + named("_%02d.png", frame), static_cast<int>(size.x), static_cast<int>(size.y),
                [=](Canvas& c) { c.at(size.x / 2, size.y - cell / 2.0, [&] { draw(c, frame / (frames - 1.0)); }); });
    }
}

// The bubble bursts, and its prize floats up and fades.
void addCollection(Catalogue& art, const std::string& stem, int frames, Color color, const Painter& prize) {
    addAnimation(art, Sheet::Item, "Item/Effect/" + stem, frames, {cell + 10, tall}, [=](Canvas& c, double progress) {
        // The ring grows and thins: at progress 0.2 its radius is 42.6 and its width 2.2. The
        // width would reach zero at about 0.36, so the ring stops before that.
        if (progress < 0.3) c.stroke(circle(0, 0, 39 + 18 * progress), color.lighter(0.6), 5 - 14 * progress);
        // The rise slows towards the end: 20 at progress 0.2, 56 at 1. With the glow's radius of
        // 46 this just stays under the top, 105 above the origin.
        c.at(0, -56 * progress * (2 - progress), [&] {
            // Fully opaque until about 0.78, then down to 0.35 in the last frame.
            c.faded(std::min(1.0, 3.35 - 3 * progress), [&] {
                c.glow(0, 0, 46, color.lighter(0.4));
                c.at(0, 0, 0.68 + 0.1 * progress, [&] { prize(c); });
            });
            fx::scatter(c, progress, 42, color);
        });
    });
}

// Coins spring up in a fan, turning over as they go.
void drawCoinShower(Canvas& c, double progress, int coins, double height) {
    c.faded(std::min(1.0, 4.4 - 4 * progress), [&] {
        for (int coin = 0; coin < coins; ++coin) {
            // Runs from -1 for the first coin to 1 for the last, so at least two coins are needed.
            const double lean = coin * 2.0 / (coins - 1) - 1;
            // Time covers only 0.12 to 0.92 of the flight, so the coins are already in the air in
            // the first frame and have not landed in the last.
            const double time = 0.12 + 0.8 * progress;
            // 4 * time * (1 - time) is a parabola that peaks at 1 halfway. With seven coins and a
            // height of 100, the middle coin can reach 100, but the outermost only 48: 0.8 for an
            // even number times 0.6 for its lean.
            const double rise = height * (coin % 2 == 0 ? 0.8 : 1) * (1 - 0.4 * lean * lean) * 4 * time * (1 - time);
            c.at(lean * 48 * time, 16 - rise, 0.28, lean * 30 * progress,
                 [&] { c.stretched(0.7 + polar(0.3, progress * 540 + coin * 110).x, 1, {}, [&] { drawCoin(c); }); });
        }
    });
}

void addCoffin(Catalogue& art) {
    // Two frames mean a progress of exactly 0 and 1, so `worn > 0` picks out the second.
    addAnimation(art, Sheet::Item, "Item/item_coffin_damage", 2, {cell, cell},
                 [](Canvas& c, double worn) { c.at(0, 0, 0.91, [&] { drawCoffin(c, worn > 0); }); });
    for (int frame = 0; frame < 2; ++frame) {
        art.add(Sheet::Item, named("Item/item_coffin_help_%02d.png", frame), 100, 120, [=](Canvas& c) {
            // Inside the coffin's own cell, clear of the hit points of whatever stands above.
            c.at(66, 29, 0.78 + 0.05 * frame, 2 + 6 * frame, [&] {
                c.flat(box(0, 0, 62, 22, 10) + path("M-10 8L-10 19L2 8Z"), pal::white, 2);
                c.text("HELP!", 0, 0, {.size = 19, .color = pal::red, .outline = 0, .maxWidth = 52});
            });
        });
    }
    art.add(Sheet::Item, "Item/gauge_coffin_hp.png", 78, 10,
            [](Canvas& c) { c.flat(rect(2, 2, 74, 6, 3), pal::navy, 2); });
    // The same size as the slot in the gauge above, which begins 2 in from its corner.
    art.add(Sheet::Item, "Item/gauge_coffin.png", 74, 6, [](Canvas& c) {
        c.fill(rect(0, 0, 74, 6, 3), linear({0, 0}, {0, 6}, {pal::ice, pal::sky, pal::sky}));
    });
}

void addChest(Catalogue& art) {
    art.add(Sheet::Item, "Item/item_box.png", cell, cell, [](Canvas& c) {
        c.glow(45, 45, 45, pal::yellow);
        c.at(45, 46, 0.8, [&] { drawChest(c); });
        fx::sparkle(c, 76, 16, 10);
    });
    addAnimation(art, Sheet::Item, "Item/item_box", 4, {120, tall}, [](Canvas& c, double progress) {
        // The extra 0.01 keeps the rays from being flattened to no height in the first frame.
        c.fill(path("M-22 0L-52-96L-8-4L0-104L8-4L52-96L22 0Z").stretched(1, progress + 0.01),
               linear({0, 0}, {0, -100}, {pal::yellow, pal::cream.alpha(0)}));
        c.at(0, 1, 0.8, progress == 0 ? -8 : 0, [&] { drawChest(c, progress); });
        c.at(0, -36 * progress, [&] { fx::scatter(c, progress, 50, pal::yellow); });
    });
}

const Chapter pickupFrames([](Catalogue& art) {
    for (const Pickup& pickup : pickups) {
        const std::string stem = named("Item/item_%s", pickup.name);
        art.add(Sheet::Item, stem + ".png", cell, cell,
                [=](Canvas& c) { c.at(45, 45, [&] { drawBubble(c, pickup); }); });
        addAnimation(art, Sheet::Item, stem, 3, {120, 110}, [=](Canvas& c, double progress) {
            fx::smoke(c, progress, 45, pickup.color.lighter(0.6));
            c.at(0, 0, 0.5 + 0.5 * progress, [&] { drawBubble(c, pickup); });
            fx::scatter(c, progress, 54, pickup.color);
        });
    }
    for (int id = 0; id < swordCount; ++id) {
        addCollection(art, named("get_sword/get_sword_%02d", id), 6, pal::yellow, [=](Canvas& c) { drawSword(c, id); });
    }
    addCollection(art, "get_diamond", 6, pal::sky, drawDiamond);
    addCollection(art, "get_mp", 5, pal::pink, drawPotion);
    addAnimation(art, Sheet::Item, "Item/Effect/drop_coin_m", 7, {120, tall}, [](Canvas& c, double progress) {
        // The bag is gone by the middle of the animation; the lower limit keeps the opacity from
        // turning negative after that.
        c.faded(std::max(0.0, 1 - 2 * progress), [&] { c.at(0, 6, 0.6, [&] { drawCoinBag(c); }); });
        drawCoinShower(c, progress, 7, 100);
    });
    addAnimation(art, Sheet::Monster, "Monster/coin_drop_s", 5, {120, 120}, [](Canvas& c, double progress) {
        fx::smoke(c, progress, 45, pal::cream);
        drawCoinShower(c, progress, 4, 72);
    });
    addChest(art);
    addCoffin(art);
});

}  // namespace
}  // namespace quorravel::art
