#pragma once

#include "Art.h"

// Weapons are drawn point up and centred on the origin, within 100 × 100. Place them with Canvas::at.
namespace quorravel::art {

inline constexpr int swordCount = 15;
inline constexpr int partnerWeaponCount = 12;

// The hero's swords, 0 to 14.
void drawSword(Canvas& c, int id);
// The weapon of partner 1 to 12.
void drawPartnerWeapon(Canvas& c, int partner);

}  // namespace quorravel::art
