#pragma once

#include "Art.h"

// Small symbols for buttons, lists and dialogs. Each is drawn round the origin and is about 100 across.
namespace quorravel::art::icon {

using Icon = Painter;

// The house style with an outline that survives being drawn small.
inline constexpr Style bold{.outline = 5};

void place(Canvas& c, const Icon& icon, double x, double y, double size, double degrees = 0);

// Treasure.
void coin(Canvas& c);
void coins(Canvas& c);
void purse(Canvas& c);
void diamond(Canvas& c);
void diamonds(Canvas& c);
void potion(Canvas& c);
void chest(Canvas& c);
void coffin(Canvas& c);
void sword(Canvas& c);
void swords(Canvas& c);
void anvil(Canvas& c);
void crown(Canvas& c);
void trophy(Canvas& c);
void gift(Canvas& c);
void gachaMachine(Canvas& c);
void heart(Canvas& c);
void magicCircle(Canvas& c);
Icon prizeBall(Color color);
Icon medal(Color metal);

// Signs.
void sparkle(Canvas& c);
void favourite(Canvas& c);
void pause(Canvas& c);
void play(Canvas& c);
void cross(Canvas& c);
void tick(Canvas& c);
void gear(Canvas& c);
void padlock(Canvas& c);
void video(Canvas& c);
void fastForward(Canvas& c);
void arrowUp(Canvas& c);
void rebound(Canvas& c);
void retry(Canvas& c);
void infinity(Canvas& c);
void burst(Canvas& c);
void skull(Canvas& c);
void flag(Canvas& c);
void clock(Canvas& c);
void calendar(Canvas& c);
void envelope(Canvas& c);
void share(Canvas& c);
void note(Canvas& c);
void globe(Canvas& c);
void stall(Canvas& c);
void map(Canvas& c);
// Points to the left.
void hand(Canvas& c);

// The cast, as the stage and the story draw them.
void hero(Canvas& c);
void cheeringHero(Canvas& c);
void throwingHero(Canvas& c);
void demonLord(Canvas& c);
Icon heroSword(int id);
Icon partner(int id);
Icon portrait(int id);
Icon partnerWeapon(int id);
Icon summon(int id);
Icon monster(int id);

}  // namespace quorravel::art::icon
