#pragma once

#include "Art.h"

// Things worth picking up, centred on the origin within 100 × 100. Place them with Canvas::at.
namespace quorravel::art {

void drawCoin(Canvas& c);
void drawCoinBag(Canvas& c);
void drawDiamond(Canvas& c);
void drawPotion(Canvas& c);
// The item box: shut at 0, wide open at 1.
void drawChest(Canvas& c, double opening = 0);
void drawCoffin(Canvas& c, bool cracked = false);

}  // namespace quorravel::art
