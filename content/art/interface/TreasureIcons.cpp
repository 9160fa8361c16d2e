/*
 * Draws treasure, prizes and awards as icons centred on the origin, in the same 100-unit square as
 * the other icons. Coin, purse, diamond, potion, chest and coffin pass straight on to the shared
 * treasure drawings, so a change there shows here too. Heaps and pairs are built by placing or
 * mirroring the single icons. prizeBall and medal return a painter for a given colour instead of
 * painting at once.
 */
#include "creatures/Treasure.h"
#include "interface/Icons.h"

namespace quorravel::art::icon {

void coin(Canvas& c) {
    drawCoin(c);
}

void coins(Canvas& c) {
    // Each point holds a stack's x and the height it may reach. Coins go up from 26 in steps of
    // 13, so the left stack gets five (26 to -26) and the right one three (26 to 0).
    for (const auto& [x, top] : {Point{-20, -28}, Point{20, -6}}) {
        // Counting upwards from the bottom lets each coin cover the top of the one beneath.
        for (double y = 26; y >= top; y -= 13) {
            c.flat(ellipse(x, y + 7, 25, 11) + box(x, y + 3, 50, 8), pal::orange, 3.5);
            c.flat(ellipse(x, y, 25, 10), pal::gold, 0);
        }
    }
    place(c, coin, 2, 24, 50);
}

void purse(Canvas& c) {
    drawCoinBag(c);
}

void diamond(Canvas& c) {
    drawDiamond(c);
}

void diamonds(Canvas& c) {
    // The two tilted stones go first, so the big one stands in front of them.
    place(c, diamond, -25, -14, 52, -20);
    place(c, diamond, 25, -16, 52, 20);
    place(c, diamond, 0, 14, 72);
}

void potion(Canvas& c) {
    drawPotion(c);
}

void chest(Canvas& c) {
    drawChest(c);
}

void coffin(Canvas& c) {
    drawCoffin(c);
}

void sword(Canvas& c) {
    // The sword is drawn upright and then leaned over. Upright, its tip at -60 would stick out of
    // the icon's square; turned by 45 degrees it lies at about (42, -42).
    c.rotated(45, {}, [&] {
        c.flat(box(0, 36, 11, 24), pal::brown, 4.5);
        c.flat(polygon({{0, -60}, {13, -42}, {13, 22}, {-13, 22}, {-13, -42}}, 2), pal::white, 4.5);
        c.fill(polygon({{0, -59}, {13, -42}, {13, 22}, {0, 22}}), pal::steel.darker(0.12));
        // Guard and pommel come last and hide the joints between the blade, the grip and the end.
        c.paint(box(0, 23, 48, 11, 5), pal::gold, {.outline = 4.5});
        c.paint(circle(0, 51, 8), pal::gold, {.outline = 4.5});
    });
}

void swords(Canvas& c) {
    // The mirror draws the leaning sword and its reflection, which cross in the middle.
    c.mirrored(0, [&] { sword(c); });
}

void anvil(Canvas& c) {
    c.paint(path("M-48-6H44V10Q18 12 18 26L32 36V45H-24V36L-10 26Q-10 16-22 14Q-42 10-48-6Z"), pal::stone, bold);
    // The hammer has a frame of its own, so it can be moved or tilted as one piece. Its head goes
    // over the handle.
    c.at(6, -28, 1, -20, [&] {
        c.paint(rect(-4, -5, 44, 9, 4), pal::wood, {.outline = 4});
        c.paint(box(-10, 0, 22, 32, 5), pal::steel, {.outline = 4});
    });
    place(c, sparkle, -34, -26, 30);
}

void crown(Canvas& c) {
    c.paint(polygon({{-36, 34}, {-44, -22}, {-20, 0}, {0, -34}, {20, 0}, {44, -22}, {36, 34}}, 4) +
                circle(-42, -22, 7).mirrored() + circle(0, -33, 8),
            pal::gold, bold);
    c.flat(circle(0, 15, 7), pal::red, 3);
    c.flat(circle(-22, 18, 4).mirrored(), pal::sky, 3);
}

void trophy(Canvas& c) {
    // The handles come first, and the cup then covers their inner ends.
    c.cord(path("M-26-30H-42Q-44-4-20 0").mirrored(), pal::gold, 6, 4.5);
    c.paint(path("M-30-42H30C30-6 18 6 6 10V22L16 32H-16L-6 22V10C-18 6-30-6-30-42Z"), pal::gold, bold);
    c.paint(box(0, 38, 50, 13, 4), pal::brown, bold);
    c.fill(star(0, -19, 15, 7, 5, 2), pal::cream);
}

void gift(Canvas& c) {
    c.paint(path("M0-22C-14-56-48-38-22-22Z").mirrored(), pal::gold, bold);
    c.paint(rect(-35, -6, 70, 50, 6), pal::red, bold);
    c.paint(rect(-42, -22, 84, 20, 5), pal::red.lighter(0.15), bold);
    // The ribbon runs from the lid's top at -22 to the box's bottom at 44, so it has to follow
    // both.
    c.flat(rect(-7, -22, 14, 66), pal::gold, 3);
}

Icon prizeBall(Color color) {
    return [=](Canvas& c) {
        c.paint(circle(0, 0, 42), color, bold);
        c.stroke(path("M-36-18Q-8 16 38 14"), color.lighter(0.6), 6);
        c.flat(star(0, 1, 25, 12, 5, 3), pal::cream, 3);
    };
}

void gachaMachine(Canvas& c) {
    c.flat(circle(0, -14, 31), pal::ice, 4.5);
    for (const auto& [at, color] :
         {std::pair{Point{2, -22}, pal::gold}, {{-14, -6}, pal::blue}, {{13, -4}, pal::green}}) {
        c.paint(circle(at.x, at.y, 11), color, {.outline = 2.5});
    }
    // The gleam is drawn after the balls, so that they appear to be behind the glass.
    c.stroke(arc(0, -14, 24, 195, 240), pal::white, 5);
    c.paint(box(0, -44, 28, 8, 4), pal::red, {.outline = 4});
    c.paint(polygon({{-26, 10}, {26, 10}, {33, 46}, {-33, 46}}, 6), pal::red, {.outline = 4.5});
    c.flat(circle(-11, 28, 8), pal::gold, 3);
    c.stroke(line({{-15, 32}, {-7, 24}}));
    c.fill(rect(6, 24, 16, 17, 5), pal::ink);
}

void heart(Canvas& c) {
    c.paint(path("M0 42C-70-6-34-60 0-22C34-60 70-6 0 42Z"), pal::red.mix(pal::pink, 0.4), bold);
}

void magicCircle(Canvas& c) {
    c.paint(circle(0, 0, 44), pal::plum, bold);
    c.stroke(circle(0, 0, 35), pal::pink.lighter(), 4);
    c.stroke(star(0, 0, 33, 13), pal::yellow, 4.5);
}

Icon medal(Color metal) {
    // Every tint of the disc is worked out from the one metal colour, so a new medal needs nothing
    // but that colour.
    return [=](Canvas& c) {
        c.mirrored(0, [&] {
            c.paint(polygon({{-24, 6}, {0, 14}, {-12, 47}, {-20, 35}, {-35, 38}}), pal::red, {.outline = 4});
        });
        c.paint(star(0, -10, 39, 32, 12, 4), metal, {.outline = 4});
        c.flat(circle(0, -10, 23), metal.darker(0.2), 2, metal.darker(0.5));
        c.fill(star(0, -9, 20, 9, 5, 2), metal.lighter(0.7));
    };
}

}  // namespace quorravel::art::icon
