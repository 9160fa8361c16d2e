#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"

// The values, enumerations and name tables that all of the game shares. The enumerations' numbers are stored in saves
// and index the tables, so they never change.

namespace quorravel {

/// An enumerator's number, for a table or a saved record.
template <class Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

inline constexpr Size DESIGN_SIZE{640, 1136};
inline constexpr int STAGE_COUNT = 8;

inline constexpr const char* FONT_JAPANESE = "fonts/Kosugi-Regular.ttf";
inline constexpr const char* FONT_CHINESE = "fonts/SourceHanSansTC-Normal.otf";

/// Put before the key of whatever is saved once for each `GameConstant::CurrentGameMode`.
inline constexpr std::array MODE_KEY_PREFIX{"", "", "ENDLESS_GAME_"};

/// Takes the summon's number and the frame's.
inline constexpr const char* SUMMON_IMAGE_PATTERN = "Skills/summon_%02d_%02d.png";

/// This item stays out of the gacha's normal pool until that many of the first stages are cleared.
inline constexpr int LATE_ITEM_ID = 39;
inline constexpr int LATE_ITEM_STAGES = 6;

namespace GameConstant {

enum class CurrentGameMode { None, Normal, Endless };
/// What a rewarded video is watched for.
enum class VideoType { ShopDiamonds, SpeedUp, Continue, GameOverCoins, StageClearCoins, AllKillReward };
enum class GameStatus { WaitingForThrow, WeaponsInFlight, BoardMoving };
/// Whether the aim follows the finger or points away from it.
enum class ControlMode { Follow, Reverse };
/// A registered scene's tag.
enum class SCENE_TYPE { Title, CastleMap, Stage, Story };
/// The groups of sprite sheets, in the order of `TEXTURE_PLIST_PATH`.
enum class TexturePlist {
    Achievement,
    BossCutIn,
    Character,
    Item,
    Map,
    Monster,
    Pause,
    Skills,
    Stage,
    StageObject,
    Story,
    Trade,
    Tutorial,
    UI,
    Weapon,
    WeaponList,
    DailyBonus
};
enum class WeaponType { Player, Partner };
/// Partners go no higher than `Epic`.
enum class WeaponRare { Common, Uncommon, Rare, Epic, Legendary };
/// Which of the three partner items strengthens a partner.
enum class PartnerClass { First, Second, Third };
enum class SkillType { Passive, Active };
enum class SummonKind { Unicorn, Carbuncle, Golem, Phoenix };
enum class BuffType { ItemBox, Sword, Partner, Diamond, Coins, MP, None };
/// The number is the cells on a side.
enum class BoardObjectSizeType { Small = 1, Middle, Big };
enum class StageObjectType { Surprise, Scenery, Block, Nest, Crumbling, Bomb };
/// A physics body's tag.
enum class ColisionType { Weapon, Monster, ItemBox, BottomBound, Wall, GolemWall, StageObject };
enum class Direction { Up, Down, Left, Right };
enum class InputLockingType { Unused, WeaponsInFlight, BoardMoving, GameOver, Summon };
enum class EndLineType { Calm, Warning, Danger };
enum class WeaponMagnitudeLevel { Normal, Fast, Faster, Fastest };

/// The cells that an object covers, lowest row and leftmost column first.
struct BoardObjectPositionData {
    BoardObjectSizeType sizeType = BoardObjectSizeType::Small;
    std::vector<int> rows;
    std::vector<int> columns;
};

/// One row of a stage's table of obstacles.
struct BoardStageObjectData {
    int objectType = 0;
    int variantCount = 0;
    int outlineKind = 0;
    int cumulativePercent = 0;
};

/// One polygon of a monster's body, in cells.
struct PhysicsBodyShape {
    std::vector<Vec2> points;
};

/// By `BuffType`.
inline constexpr std::array BUFF_TYPE_PATH{
    "Item/item_box.png",   "Item/item_sword.png", " ",      "Item/item_diamond.png",
    "Item/item_money.png", "Item/item_mp.png",    "No Item"};
/// By `Direction`.
inline constexpr std::array BREAK_DIRECTION{"upper", "under", "left", "right"};
/// By page of the upgrade menu, and of the shop.
inline constexpr std::array UPGRADE_TYPE{"UI/skill_%02d.png", "UI/soldier_%02d.png", "UI/sword_%02d.png"};
inline constexpr std::array SHOP_TYPE{"UI/shop_%02d.png", "UI/item_%02d.png", " "};

/// By `TexturePlist`. The first place takes the folder: "Common" or a language's code.
inline constexpr std::array TEXTURE_PLIST_PATH{
    "Plist/%s/Achievement.plist", "Plist/%s/BossCutIn.plist",   "Plist/%s/Character.plist", "Plist/%s/Item.plist",
    "Plist/%s/Map.plist",         "Plist/%s/Monster-%d.plist",  "Plist/%s/Pause.plist",     "Plist/%s/Skills.plist",
    "Plist/%s/Stage.plist",       "Plist/%s/StageObject.plist", "Plist/%s/Story-%d.plist",  "Plist/%s/Trade.plist",
    "Plist/%s/Tutorial.plist",    "Plist/%s/UI%s.plist",        "Plist/%s/Weapon.plist",    "Plist/%s/WeaponList.plist",
    "Plist/%s/DailyBonus.plist"};

/// By stage.
inline constexpr std::array SOUND_BGM_STAGE{"stage1", "stage2", "stage3", "stage4",
                                            "stage5", "stage6", "stage7", "stage8"};
/// A hit on a monster: the hero's swords first, then by partner.
inline constexpr std::array SOUND_SFX_WEAPON{"weapon01", "weapon02", "weapon03", "weapon04", "weapon05",
                                             "weapon06", "weapon07", "weapon08", "weapon09", "weapon10",
                                             "weapon11", "weapon12", "weapon13"};
/// By `BuffType`.
inline constexpr std::array SOUND_SFX_BUFF{"buff1", "buff2", "buff3", "buff4", "buff5", "buff6"};
inline constexpr std::array SOUND_SFX_STAGE_OBJECT{"stageObject1", "stageObject2"};
/// By `SummonKind`.
inline constexpr std::array SOUND_SFX_ACTIVE_SKILL{"activeSkill1", "activeSkill2", "activeSkill3", "activeSkill4"};
inline constexpr std::array SOUND_SFX_STAGE_SELECT_WALK{"stageSelectWalk1", "stageSelectWalk2"};

}  // namespace GameConstant

// Game code may leave out the "GameConstant::".
using namespace GameConstant;

}  // namespace quorravel
