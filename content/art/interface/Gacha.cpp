/*
 * Draws the gacha's counter, the stage, and the frames of the chest, the flash and the ball. Each
 * animation is a function of the canvas and a frame number; addFrames registers a picture for each
 * number, and its painter passes the number back. Frames share no state, so they can be painted in
 * any order.
 */
#include "creatures/Treasure.h"
#include "interface/Kit.h"

namespace quorravel::art {
namespace {

using namespace kit;

void counter(Canvas& c) {
    window(c, pal::plum);
    well(c, 22, 14, 556, 44);
    rays(c, 78, 140, 70, pal::gold.alpha(0.6));
    place(c, icon::gachaMachine, 78, 140, 124, -5);
    place(c, icon::prizeBall(pal::green), 48, 240, 38, -25);
    place(c, icon::prizeBall(pal::pink), 86, 250, 30, 20);
    place(c, icon::diamonds, 530, 226, 76);
}

// The stage on which the prizes appear: dark at first, then with turning lights.
void showcase(Canvas& c, int frame) {
    window(c, pal::plum);
    c.clipped(rect(8, 8, 604, 284, 14), [&] {
        if (frame > 0) rays(c, 310, 250, 430, pal::gold.alpha(0.35), frame * 6);
        c.paint(ellipse(310, 292, 130, 26), pal::red);
    });
}

void prizeChest(Canvas& c, int frame) {
    // One entry for each frame, so the count given to addFrames must not exceed these four. The
    // chest hangs tilted in frame 0, lands squashed in frame 1 with its foot held at 116, and
    // opens in the last two.
    constexpr double openings[] = {0, 0, 0.4, 1};
    if (frame > 1) c.glow(75, 60, 60, pal::yellow);
    c.stretched(frame == 1 ? 1.16 : 1, frame == 1 ? 0.84 : 1, {75, 116}, [&] {
        c.at(75, frame == 0 ? 56 : 70, 1.05, frame == 0 ? -8 : 0, [&] { drawChest(c, openings[frame]); });
    });
    if (frame > 1) {
        c.glow(75, 56, 14 * frame, pal::yellow.lighter(0.5));
        sparkles(c, {20, 16, 110, 44}, 2 * frame, frame);
    }
}

void reveal(Canvas& c, int frame) {
    const double progress = frame / 6.0;
    c.faded(1 - progress * 0.7, [&] {
        // Both limits keep values in range: the glow's alpha reaches 0 at frame 3, and the star's
        // inner radius, 30 and then 14, would be -2 at frame 2.
        if (frame < 3) c.glow(75, 75, 74, pal::white.alpha(1 - progress * 2));
        if (frame < 2) c.fill(star(75, 75, 56 + frame * 14, 30 - frame * 16, 8, 3), pal::cream);
        c.stroke(circle(75, 75, 36 + progress * 32), pal::yellow, 8 - progress * 7);
        for (int degrees = 0; degrees < 360; degrees += 45) {
            const Point at = c.centre() + polar(40 + progress * 28, degrees + frame * 7);
            place(c, icon::sparkle, at.x, at.y, 30 - progress * 18);
        }
    });
}

const Chapter gacha([](Catalogue& art) {
    art.add(Sheet::Trade, "Trade/frame.png", 600, 290, counter);
    // A plain function pointer takes both the named functions and a lambda without captures.
    const auto addFrames = [&](const char* stem, int count, int width, int height, void (*draw)(Canvas&, int)) {
        for (int frame = 0; frame < count; ++frame) {
            art.add(Sheet::Trade, named("Trade/%s_%02d.png", stem, frame), width, height,
                    [=](Canvas& c) { draw(c, frame); });
        }
    };
    addFrames("bg_trade", 3, 620, 300, showcase);
    addFrames("trade_box", 4, 150, 120, prizeChest);
    addFrames("trade_effect", 7, 150, 150, reveal);
    addFrames("effect_ball", 4, 90, 90, [](Canvas& c, int frame) {
        c.glow(45, 45, 33 + frame * 4, pal::yellow);
        // The tilt swings between -20 on even frames and 20 on odd ones.
        c.tinted(pal::white.alpha(frame * 0.22),
                 [&] { place(c, icon::prizeBall(pal::teal), 45, 45, 54 + frame * 2, frame % 2 * 40 - 20); });
    });

    // The padlock covers one prize of the rate table, and the game writes why underneath.
    art.add(Sheet::Trade, "Trade/icon_lock.png", 124, 92, [](Canvas& c) {
        c.fill(box(62, 46, 50, 50, 8), pal::night.alpha(0.7));
        place(c, icon::padlock, 62, 46, 32);
    });
});

}  // namespace
}  // namespace quorravel::art
