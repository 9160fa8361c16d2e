#pragma once

#include "progression/RunRecord.h"

/// Where `GameManager` keeps its numbers. Players' saves depend on every letter, the slips of the pen too.
namespace quorravel::SaveKey {

inline constexpr RunRecord::Keys RUN{.coins = "SVAE_GAME_COIN_KEY",
                                     .stageCoins = "SVAE_GAME_STAGE_COIN_KEY",
                                     .kills = "SAVE_GAME_TOTAL_MONSTER_KILL_KEY",
                                     .weaponsGot = "SAVE_GAME_STAGE_WEAPON_GET_KEY",
                                     .partnersGot = "SAVE_GAME_STAGE_PARTNER_GET_KEY",
                                     .continuesLeft = "SAVE_GAME_GAME_OVER_COUNT_KEY",
                                     .playSeconds = "SAVE_GAME_GAME_TIME_KEY"};
inline constexpr const char* DIAMONDS = "SAVE_GAME_DIAMOND_KEY";
inline constexpr const char* RESET_LEVEL = "SVAE_GAME_RESET_KEY";
inline constexpr const char* SCORE = "SAVE_GAME_CURRENT_SCORE_KEY";
inline constexpr const char* HIGHEST_SCORE = "SAVE_GAME_HIGHEST_SCORE_KEY";
inline constexpr const char* HIGHEST_ROUND = "SAVE_GAME_HIGHEST_ROUND_KEY";
inline constexpr const char* STAGE = "SAVE_GAME_SAVE_STAGE_KEY";
inline constexpr const char* ROUND = "SAVE_GAME_ROUND_KEY";
inline constexpr const char* CONTROL_MODE = "SAVE_GAME_GAME_CONTROL_KEY";

inline constexpr const char* DIAMOND_WAIT = "SAVE_GAME_ADS_DIAMOND_TIME_KEY";
inline constexpr const char* SPEED_UP_SECONDS = "SAVE_GAME_ADS_SPEED_TIME_KEY";
inline constexpr const char* SPEED_UP_RUNNING = "SAVE_GAME_SPEED_UP_START_KEY";
inline constexpr const char* FIRST_SPEED_UP_WAIT = "SAVE_GAME_FIRST_TIME_SPEED_UP_TIMER_KEY";
inline constexpr const char* FIRST_SPEED_UP_OFFERED = "SAVE_GAME_FIRST_TIME_SPEED_UP_KEY";
inline constexpr const char* SAVED_AT = "SAVE_GAME_SLEEP_TIME_KEY";

// Kept by other managers, and named here for the check below.
inline constexpr const char* LANGUAGE = "KEY_LANGUAGE";
inline constexpr const char* OFFLINE_LEFT_AT = "TRILLION_KEY_LOCAL_TIME";
inline constexpr const char* OFFLINE_TOTAL_TIME = "TRILLION_KEY_TOTAL_TIME";

/// Values that the game always encrypts, by which the settings' key is checked: the launch's own (the language, and
/// the offline score's clock) and those of every save of a game under way.
inline constexpr const char* ALWAYS_ENCRYPTED[] = {LANGUAGE,       OFFLINE_LEFT_AT, OFFLINE_TOTAL_TIME, RUN.coins,
                                                   RUN.stageCoins, RUN.kills,       RUN.playSeconds,    DIAMONDS,
                                                   RESET_LEVEL,    SCORE,           HIGHEST_SCORE,      HIGHEST_ROUND,
                                                   STAGE,          SAVED_AT};

// These take the stage.
inline constexpr const char* STAGE_CLEARED = "SAVE_GAME_STAGE_CLEAR_KEY_ID_%02d";
inline constexpr const char* OPENING_WATCHED = "SAVE_GAME_OPENING_WATCHED_KEY_ID_%02d";
inline constexpr const char* ENDING_WATCHED = "SAVE_GAME_ENDING_WATCHED_KEY_ID_%02d";

}  // namespace quorravel::SaveKey
