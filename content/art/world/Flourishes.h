#pragma once

#include "creatures/Effects.h"

// Small effects that the characters and the story share.
namespace quorravel::art {

// `count` twinkles, unevenly spaced round a circle.
void drawTwinkleRing(Canvas& c, Point centre, double radius, int count, double turn, Color color = pal::yellow);
// A ring of smoke that spreads and thins as `age` runs from 0 to 1.
void drawSmokeRing(Canvas& c, Point centre, double radius, double age, Color color = pal::cream);
// A flame standing on `base`, without an outline and in a pool of its own light.
void drawFlame(Canvas& c, Point base, double height, Color outer = pal::orange, Color inner = pal::yellow);

// The sheet, size and drawing origin that a family of pictures has in common. Names are given without ".png".
struct FrameFormat {
    Sheet sheet;
    int width;
    int height;
    Point origin;
    double scale = 1;

    void add(Catalogue& art, const std::string& name, const Painter& painter) const;
    // The frames stem_00, stem_01 and so on.
    void addFrames(Catalogue& art, const std::string& stem, int count,
                   const std::function<void(Canvas&, int frame)>& painter) const;
};

}  // namespace quorravel::art
