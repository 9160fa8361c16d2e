#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/GameConstant.h"
#include "data/ItemData.h"
#include "engine/base/Singleton.h"

namespace quorravel {

/// The gacha's items by id, named for what they do. Many of them also bring a kind of sword or partner into the draws.
namespace Item {
enum Id {
    SwordPiece,
    SwordAttack,
    FirstClassAttack,
    SecondClassAttack,
    ThirdClassAttack,
    CriticalRate,
    CriticalDamage,
    UnicornPiece,
    CarbunclePiece,
    GolemPiece,
    PhoenixPiece,
    TradeBox,
    /// Nothing reads this one.
    Keepsake,
    Durability,
    UnicornPower,
    GolemUses,
    CoffinRate,
    Durability2,
    CarbunclePower,
    PhoenixPower,
    TradeBoxRate,
    Coins,
    CriticalRate2,
    CoffinHP,
    TradeBoxRate2,
    Durability3,
    CoffinRate2,
    MPRate,
    PartnerAttack,
    ClearDiamonds,
    ContinueSwords,
    PartnerLocks,
    Durability4,
    GolemUses2,
    SummonUses,
    PartnerAttack2,
    HitCoins,
    ExplosionDamage,
    HitCoins2,
    ExplosionDamage2
};
}  // namespace Item

/// The gacha's forty items: the draw, and the buffs that the rest of the game asks for. Both modes share them.
class ItemManager : public Singleton<ItemManager> {
public:
    ItemManager();
    void refreshLanguage();

    /// Draws an item, hands it over or levels it, saves, and returns its id. The caller has paid already.
    int getItem();

    bool getItemEnabled(int id) const { return item(id).owned; }
    std::string getItemName(int id) const { return item(id).name; }
    std::int64_t getItemLevel(int id) const;
    std::int64_t getHalfItemEffect(int id) const;
    /// The number that goes into the item's description, and its level as the list shows it.
    std::string getEffectUI(int id) const;
    std::string getItemLevelUI(int id) const;

    void saveData() const;
    void loadData();

    // The buffs (ItemBuffs.cpp).

    std::int64_t getPlayerWeaponAddBuff() const;
    std::int64_t getPlayerWeaponBuff() const;
    std::int64_t getPartnerWeaponBuff(PartnerClass partnerClass) const;
    std::int64_t getWeaponDurabilityBuff() const;
    float getCriticalBuff() const;
    std::int64_t getCriticalDamageBuff() const;
    float getTradeBoxBuff() const;
    float getTradeBoxAddBuff() const;
    float getCoffinHPBuffInPercentage() const;
    std::int64_t getCoffinHPBuff() const { return 10; }
    float getCoffinAddBuff() const;
    std::int64_t getActiveSkillBuff(SummonKind kind) const;
    float getUnicornBuff() const;
    float getCarbuncleBuff() const;
    std::int64_t getExplosionDamageBuff() const;
    float getMPAddBuff() const;
    float getCoinBuff() const;
    std::int64_t getHitMonsterMoneyBuff() const;
    std::int64_t getDiamondBuff() const;
    int getPartnerLockCount() const;
    /// Hands over the swords that a continue brings, if the player has that item.
    void getGameContinueBuff() const;

private:
    /// A blank record for an id that the table does not have.
    const ItemData& item(int id) const;
    int drawId() const;

    // What an item adds to a buff: nothing, unless it is owned.
    float value(Item::Id id) const;
    std::int64_t whole(Item::Id id) const;
    std::int64_t pairs(Item::Id id) const;
    std::int64_t pairsEffect(Item::Id id) const;
    float multiplier(Item::Id id) const;

    std::array<ItemData, ITEM_COUNT> items_;
};

}  // namespace quorravel
