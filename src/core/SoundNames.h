/*
 * Gives each sound a constant whose text repeats its own identifier, so that a misspelt identifier
 * fails to compile instead of travelling on as an unknown name. The constants are inline, and the
 * sources that include the header share one definition of each. They are plain character pointers:
 * == between two of them compares addresses, so a name that arrives as text has to be compared by
 * its characters. They are separate constants and not an enum or an array, so their order carries
 * no meaning and a new one can go anywhere.
 */
#pragma once

// The names by which music and effects are played. The sound table maps each to a file.

namespace quorravel {

// The music. The text is the key for the sound table, so renaming the identifier alone changes
// nothing in the lookup, while changing the text needs the same change in the table.
inline constexpr const char* SOUND_BGM_TITLE = "SOUND_BGM_TITLE";
inline constexpr const char* SOUND_BGM_STORY = "SOUND_BGM_STORY";
inline constexpr const char* SOUND_BGM_SELECT_STORY = "SOUND_BGM_SELECT_STORY";
inline constexpr const char* SOUND_BGM_BOSS = "SOUND_BGM_BOSS";
inline constexpr const char* SOUND_BGM_CASTLE = "SOUND_BGM_CASTLE";
inline constexpr const char* SOUND_BGM_SELECT_STAGE = "SOUND_BGM_SELECT_STAGE";

// Effects with neither the STORY nor the UI prefix; those two groups follow below.
inline constexpr const char* SOUND_SFX_WEAPON_THROW = "SOUND_SFX_WEAPON_THROW";
inline constexpr const char* SOUND_SFX_WEAPON_CRITICAL = "SOUND_SFX_WEAPON_CRITICAL";
inline constexpr const char* SOUND_SFX_WEAPON_HIT_WALL = "SOUND_SFX_WEAPON_HIT_WALL";
inline constexpr const char* SOUND_SFX_WEAPON_BREAK = "SOUND_SFX_WEAPON_BREAK";
inline constexpr const char* SOUND_SFX_OBJECT_EXPLOSION = "SOUND_SFX_OBJECT_EXPLOSION";
inline constexpr const char* SOUND_SFX_PARTNER_SPAWN = "SOUND_SFX_PARTNER_SPAWN";
inline constexpr const char* SOUND_SFX_PARTNER_RUN = "SOUND_SFX_PARTNER_RUN";
inline constexpr const char* SOUND_SFX_MONSTER_BIRTH = "SOUND_SFX_MONSTER_BIRTH";
inline constexpr const char* SOUND_SFX_MONSTER_BOSS_DEAD = "SOUND_SFX_MONSTER_BOSS_DEAD";
inline constexpr const char* SOUND_SFX_ACTIVE_SKILL_CUTIN = "SOUND_SFX_ACTIVE_SKILL_CUTIN";
inline constexpr const char* SOUND_SFX_ACTIVE_SKILL_WALL_BREAK = "SOUND_SFX_ACTIVE_SKILL_WALL_BREAK";
inline constexpr const char* SOUND_SFX_STAGE_SELECT_SHOW_STAGE = "SOUND_SFX_STAGE_SELECT_SHOW_STAGE";

// Effects with the STORY prefix.
inline constexpr const char* SOUND_SFX_STORY_DEMON_BORN = "SOUND_SFX_STORY_DEMON_BORN";
inline constexpr const char* SOUND_SFX_STORY_DEMON_DEAD = "SOUND_SFX_STORY_DEMON_DEAD";
inline constexpr const char* SOUND_SFX_STORY_DEMON_NOTICE = "SOUND_SFX_STORY_DEMON_NOTICE";
inline constexpr const char* SOUND_SFX_STORY_DEMON_HIT = "SOUND_SFX_STORY_DEMON_HIT";
inline constexpr const char* SOUND_SFX_STORY_DEMON_INVISIBLE = "SOUND_SFX_STORY_DEMON_INVISIBLE";
inline constexpr const char* SOUND_SFX_STORY_DEMON_FALL = "SOUND_SFX_STORY_DEMON_FALL";
inline constexpr const char* SOUND_SFX_STORY_DEMON_FLY = "SOUND_SFX_STORY_DEMON_FLY";
inline constexpr const char* SOUND_SFX_STORY_DEMON_BARRIER = "SOUND_SFX_STORY_DEMON_BARRIER";
inline constexpr const char* SOUND_SFX_STORY_CANDLE = "SOUND_SFX_STORY_CANDLE";
inline constexpr const char* SOUND_SFX_STORY_LIGHT = "SOUND_SFX_STORY_LIGHT";
inline constexpr const char* SOUND_SFX_STORY_SHOW_HOLY_BALL = "SOUND_SFX_STORY_SHOW_HOLY_BALL";
inline constexpr const char* SOUND_SFX_STORY_CLOSE_HOLY_BALL = "SOUND_SFX_STORY_CLOSE_HOLY_BALL";
inline constexpr const char* SOUND_SFX_STORY_HOLY_LIGHT = "SOUND_SFX_STORY_HOLY_LIGHT";
// SOUND_SFX_STORY_DEMON_BARRIER is the beginning of this name, so names have to be matched whole
// and not by how they start.
inline constexpr const char* SOUND_SFX_STORY_DEMON_BARRIER_BREAK = "SOUND_SFX_STORY_DEMON_BARRIER_BREAK";
inline constexpr const char* SOUND_SFX_STORY_EARTHQUAKE = "SOUND_SFX_STORY_EARTHQUAKE";
// The spelling is part of the key. Correcting it in the text alone would part it from its entry in
// the sound table.
inline constexpr const char* SOUND_SFX_STORY_PREPAIR_MAGIC = "SOUND_SFX_STORY_PREPAIR_MAGIC";
inline constexpr const char* SOUND_SFX_STORY_USE_MAGIC = "SOUND_SFX_STORY_USE_MAGIC";
inline constexpr const char* SOUND_SFX_STORY_DROP_BAG = "SOUND_SFX_STORY_DROP_BAG";
inline constexpr const char* SOUND_SFX_STORY_BALL = "SOUND_SFX_STORY_BALL";

// Effects with the UI prefix. SOUND_SFX_UI_STORY belongs here and not to the STORY group above.
inline constexpr const char* SOUND_SFX_UI_STORY = "SOUND_SFX_UI_STORY";
inline constexpr const char* SOUND_SFX_UI_BUTTON = "SOUND_SFX_UI_BUTTON";
inline constexpr const char* SOUND_SFX_UI_MENU_OPEN = "SOUND_SFX_UI_MENU_OPEN";
inline constexpr const char* SOUND_SFX_UI_BUY_ENABLE = "SOUND_SFX_UI_BUY_ENABLE";
inline constexpr const char* SOUND_SFX_UI_BUY_DISABLE = "SOUND_SFX_UI_BUY_DISABLE";
inline constexpr const char* SOUND_SFX_UI_CLOSE = "SOUND_SFX_UI_CLOSE";
inline constexpr const char* SOUND_SFX_UI_TRADE_BOX_DROP = "SOUND_SFX_UI_TRADE_BOX_DROP";
inline constexpr const char* SOUND_SFX_UI_TRADE_BOX_OPEN = "SOUND_SFX_UI_TRADE_BOX_OPEN";
inline constexpr const char* SOUND_SFX_UI_GAME_OVER = "SOUND_SFX_UI_GAME_OVER";
inline constexpr const char* SOUND_SFX_UI_GAME_CONTINUE = "SOUND_SFX_UI_GAME_CONTINUE";
inline constexpr const char* SOUND_SFX_UI_GAME_CLEAR = "SOUND_SFX_UI_GAME_CLEAR";
// Another name that begins with a complete one, SOUND_SFX_UI_GAME_CLEAR.
inline constexpr const char* SOUND_SFX_UI_GAME_CLEAR_MONEY = "SOUND_SFX_UI_GAME_CLEAR_MONEY";
inline constexpr const char* SOUND_SFX_UI_ACHIEVEMENT = "SOUND_SFX_UI_ACHIEVEMENT";

}  // namespace quorravel
