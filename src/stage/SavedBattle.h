#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/BoardRecords.h"

// The text in which a battle is saved: three lists, with ";" after each record and "," between its fields. Reading
// stops at the first record that is malformed or out of range, and keeps those before it.

namespace quorravel {

inline constexpr const char* SAVE_GAME_BOARD_MONSTER_KEY = "SAVE_GAME_BOARD_MONSTER_KEY";
inline constexpr const char* SAVE_GAME_BOARD_BUFF_KEY = "SAVE_GAME_BOARD_BUFF_KEY";
inline constexpr const char* SAVE_GAME_BOARD_STAGE_OBJECT_KEY = "SAVE_GAME_BOARD_STAGE_OBJECT_KEY";
/// Saves made before these two were kept hold a battle that waits for a throw, and have neither.
inline constexpr const char* SAVE_GAME_BOARD_ROUND_STATE_KEY = "SAVE_GAME_BOARD_ROUND_STATE_KEY";
inline constexpr const char* SAVE_GAME_BOARD_FALLEN_BOSS_KEY = "SAVE_GAME_BOARD_FALLEN_BOSS_KEY";

/// Where the round stood when the battle was saved: the part of it that was still to come, and whether a monster had
/// died since the board last moved (an all-kill needs a kill).
struct SavedRound {
    GameStatus state = GameStatus::WaitingForThrow;
    bool monsterKilled = false;

    bool operator==(const SavedRound&) const = default;
};

/// The hit points are written but never read: a monster comes back at the full health of the round.
std::string monsterRecord(const MonsterData& monster, const std::string& maxHp);
std::string boxRecord(BoardCell cell, BuffType type);
std::string stageObjectRecord(BoardCell cell, StageObjectType type, BoomType boom);
std::string roundRecord(const SavedRound& round);

std::vector<MonsterData> readMonsters(std::string_view text);
std::vector<BuffData> readBoxes(std::string_view text);
/// The stage and the variant count are not saved, and are left for the caller; so is a bomb's missing boom type.
std::vector<StageObjectData> readStageObjects(std::string_view text);
/// Anything it cannot read is a round that waits for a throw.
SavedRound readRound(std::string_view text);

}  // namespace quorravel
