#pragma once

#include "Art.h"

namespace quorravel::art {

enum class DemonMood { Smug, Laughing, Fierce, Shocked, Dazed };

struct DemonPose {
    DemonMood mood = DemonMood::Smug;
    double leftArm = 85;  // Degrees up from hanging; left and right as we see them.
    double rightArm = 30;
    double flare = 0;    // How far the cape spreads, 0 to 1.
    bool mirror = true;  // He is seldom without it.
};

// Draws the demon lord with his feet at the origin: about 150 wide and 168 high.
void drawDemon(Canvas& c, const DemonPose& pose = {});
// His head alone, about 120 across the horns and centred on the origin.
void drawDemonHead(Canvas& c, DemonMood mood = DemonMood::Smug);
// His hand mirror, held at the origin.
void drawHandMirror(Canvas& c);
// Where his right hand is with that arm raised so far.
Point demonHand(double arm);

}  // namespace quorravel::art
