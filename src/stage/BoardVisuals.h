#pragma once

#include "core/GameConstant.h"
#include "engine/scene/Node.h"

// The short-lived sights of a battle. Each adds a node to the scene that removes itself when it is over.

namespace quorravel {

class BoardObject;
class BoardWeapon;
class TrillionNumber;

/// Which hit effect and sound a weapon has: 0 for any of the hero's swords, and a partner's id for theirs.
int effectNumber(const BoardWeapon& weapon);

void showHitEffect(Node& scene, const BoardWeapon& weapon, const BoardObject& target, Ordinal zOrder);
void showCriticalMark(Node& scene, Vec2 position);
/// Over something that a blast has reached.
void showExplosion(Node& scene, const BoardObject& victim);
/// Over the bomb itself, with its sound and a jolt of the whole scene.
void showBombBlast(Node& scene, const BoardObject& bomb);
/// Returns how many seconds the carbuncle takes.
float showCarbuncle(Node& scene, Vec2 position);
/// The phoenix swoops on its prey after `wait` seconds, and the damage jumps out.
void showPhoenixStrike(Node& scene, const BoardObject& prey, const TrillionNumber& damage, float wait);

}  // namespace quorravel
