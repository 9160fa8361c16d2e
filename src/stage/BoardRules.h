#pragma once

#include <cstdint>
#include <vector>

#include "stage/BoardRecords.h"

// The board's rules that need no scene. Those of chance take their roll as an argument.

namespace quorravel {

/// How many times as fast as usual the hero swings with this many swords to throw.
float throwPace(int swords);
/// The force of a throw in a direction; straight up when there is no direction.
Vec2 throwForce(Vec2 direction, WeaponMagnitudeLevel level);

/// The picture of a weapon that breaks on something at this offset from that thing's middle.
Direction breakDirection(Vec2 offset);

/// How many cells of the top row a round leaves empty.
int spawnReserve(int stage);
/// Whether a small monster gives way to a middle-sized one, for a roll of 0 to 99.
bool isMidBossDue(int stage, std::int64_t round, int roll);
/// The tune changes with every boss, up to the fifth.
const char* endlessMusic(std::int64_t round);
EndLineType endLineFor(int lowestMonsterRow);
/// The cells on the board that a bomb reaches, its own among them.
std::vector<BoardCell> blastArea(BoardCell bomb, BoomType type);

/// The chance of each kind of box, per mille. Swords take what is left.
struct BoxWeights {
    int itemBox = 100;
    int coffin = 100;
    int mp = 50;
    int diamond = 10;
    int coins = 340;
};
/// Caps what items and skills have raised, and takes half of each rise from the coins.
BoxWeights balanced(BoxWeights boosted);
/// For a roll of 0 to 999.
BuffType spawnedBoxType(const BoxWeights& weights, int roll);
/// What comes out of an item box, and what from under a surprise, for a roll of 0 to 99.
BuffType itemBoxContent(int roll);
BuffType surpriseContent(int roll);

}  // namespace quorravel
