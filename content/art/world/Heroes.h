#pragma once

#include "Art.h"

namespace quorravel::art {

// The hero is character 0; the partners follow, numbered like their weapons.
inline constexpr int characterCount = 13;

enum class Facing { Front, Back, Left, Right };
inline constexpr std::pair<const char*, Facing> facingNames[] = {
    {"front", Facing::Front}, {"back", Facing::Back}, {"left", Facing::Left}, {"right", Facing::Right}};

enum class Mood { Calm, Happy, Sad, Fainted };

struct HeroPose {
    Facing facing = Facing::Front;
    int stride = 0;       // -1 or 1: which foot leads.
    double leftArm = 35;  // Degrees up from hanging; left and right as we see them.
    double rightArm = 35;
    double lean = 0;
    Mood mood = Mood::Calm;
};

// Draws a character with the feet at the origin: about 50 wide and 68 high, or 84 with the tallest hat.
void drawHero(Canvas& c, int id, const HeroPose& pose = {});
// The head alone, about 42 across and centred on the origin.
void drawHeroHead(Canvas& c, int id, Facing facing = Facing::Front, Mood mood = Mood::Calm);
// Where the right hand is with that arm raised so far.
Point heroHand(double arm);

// The three frames of a walk, and of a throw seen from behind.
HeroPose walkingPose(Facing facing, int frame);
HeroPose throwingPose(int frame);
// A standing character on a patch of shadow, `lift` above it.
void drawHeroOnGround(Canvas& c, int id, const HeroPose& pose, double lift = 0);
// One frame of the throw, with the streak that the arm leaves.
void drawHeroThrowing(Canvas& c, int id, int frame);

}  // namespace quorravel::art
