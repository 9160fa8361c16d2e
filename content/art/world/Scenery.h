#pragma once

#include "world/Flourishes.h"

// Pieces of landscape and masonry. Those without a position stand on the origin and are about 60 high.
namespace quorravel::art {

void drawTree(Canvas& c, Color leaves);
void drawPine(Canvas& c, Color needles, bool snowy);
void drawDeadTree(Canvas& c);
void drawPalm(Canvas& c);
void drawCactus(Canvas& c);
void drawMushroom(Canvas& c);
void drawRock(Canvas& c, Color color);
void drawMountain(Canvas& c, Color rock, Color peak);
void drawCrystals(Canvas& c, Color color);
void drawBrokenColumn(Canvas& c, Color color);
void drawBrazier(Canvas& c, Color fire);
void drawTuft(Canvas& c, Color color);
void drawFlower(Canvas& c, Color petals);

// Fills the area with courses of stones of slightly differing shades.
void drawMasonry(Canvas& c, const Shape& area, Color color, double stoneWidth, double stoneHeight);
// The same, outlined and shaded like any other solid thing.
void drawWall(Canvas& c, const Shape& wall, Color color, double stoneWidth = 16, double stoneHeight = 10);
// A wall's outline with battlements on top, standing on (x, y).
Shape battlement(double x, double y, double width, double height, int merlons);
// A door or window with a pointed top, standing on (x, y).
Shape archway(double x, double y, double width, double height);
// A gold-edged runner down the area.
void drawCarpet(Canvas& c, Bounds area, Color color);
void drawStars(Canvas& c, Bounds area, int count);
// The demon lord's throne, about 170 wide and 240 high.
void drawThrone(Canvas& c);

}  // namespace quorravel::art
