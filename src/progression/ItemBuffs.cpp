/*
 * Turns the items a player owns into the bonuses that the rest of the game asks for. The getters
 * build on a few helpers that read an item's value, its whole part, its pairs of levels or a
 * percentage factor. An item that is not owned counts as 0 in those helpers, so sums and factors
 * stay neutral without further checks. Nothing here changes an item.
 */
#include "number/Saturating.h"
#include "progression/ItemManager.h"

namespace quorravel {

float ItemManager::value(Item::Id id) const {
    return items_[id].owned ? items_[id].value : 0;
}

std::int64_t ItemManager::whole(Item::Id id) const {
    return wholePart(value(id));
}

// Every second level counts: level 5 makes 2 pairs, level 1 none.
std::int64_t ItemManager::pairs(Item::Id id) const {
    return items_[id].owned ? items_[id].level / 2 : 0;
}

// A step of 1.5 at level 5 gives 1.5 times 2, so 3. The fraction is dropped after multiplying, not
// before.
std::int64_t ItemManager::pairsEffect(Item::Id id) const {
    return wholePart(items_[id].step * static_cast<float>(pairs(id)));
}

// A value of 25 becomes 1.25, and a missing item gives 1, which changes nothing when multiplied.
float ItemManager::multiplier(Item::Id id) const {
    return 1 + value(id) / 100;
}

std::int64_t ItemManager::getPlayerWeaponAddBuff() const {
    return pairs(Item::SwordPiece);
}

std::int64_t ItemManager::getPlayerWeaponBuff() const {
    return whole(Item::SwordAttack);
}

std::int64_t ItemManager::getPartnerWeaponBuff(PartnerClass partnerClass) const {
    // Both general items help partners of every class; the class then adds its own item, if it has
    // one.
    const std::int64_t forAll = whole(Item::PartnerAttack) + whole(Item::PartnerAttack2);
    switch (partnerClass) {
        case PartnerClass::First: return forAll + whole(Item::FirstClassAttack);
        case PartnerClass::Second: return forAll + whole(Item::SecondClassAttack);
        case PartnerClass::Third: return forAll + whole(Item::ThirdClassAttack);
        default: return forAll;
    }
}

std::int64_t ItemManager::getWeaponDurabilityBuff() const {
    std::int64_t durability = 0;
    for (const Item::Id id : {Item::Durability, Item::Durability2, Item::Durability3, Item::Durability4}) {
        // The fraction is dropped after each item, not once at the end: two items of 1.6 give 1,
        // then 2, where their plain sum would give 3. Reordering or merging the steps can change
        // the result.
        durability = wholePart(static_cast<float>(durability) + value(id));
    }
    return durability;
}

float ItemManager::getCriticalBuff() const {
    // The two rates add up rather than multiply: 20 and 10 give 1.3, not 1.32.
    return multiplier(Item::CriticalRate) + value(Item::CriticalRate2) / 100;
}

std::int64_t ItemManager::getCriticalDamageBuff() const {
    return whole(Item::CriticalDamage);
}

float ItemManager::getTradeBoxBuff() const {
    return multiplier(Item::TradeBox);
}

float ItemManager::getTradeBoxAddBuff() const {
    // Each point of value counts tenfold here, so 5 and 3 give 80.
    return 10 * value(Item::TradeBoxRate) + 10 * value(Item::TradeBoxRate2);
}

float ItemManager::getCoffinHPBuffInPercentage() const {
    // A reduction: a value of 25 leaves 0.75 of the health.
    return 1 - value(Item::CoffinHP) / 100;
}

float ItemManager::getCoffinAddBuff() const {
    return 10 * value(Item::CoffinRate) + 10 * value(Item::CoffinRate2);
}

std::int64_t ItemManager::getActiveSkillBuff(SummonKind kind) const {
    switch (kind) {
        // The unicorn shares SummonUses with the default case, while the golem and the phoenix
        // draw on items of their own.
        case SummonKind::Unicorn: return pairsEffect(Item::UnicornPiece) + whole(Item::SummonUses);
        case SummonKind::Golem: return pairsEffect(Item::GolemPiece) + whole(Item::GolemUses) + whole(Item::GolemUses2);
        case SummonKind::Phoenix: return pairsEffect(Item::PhoenixPiece) + whole(Item::PhoenixPower);
        default: return whole(Item::SummonUses);
    }
}

float ItemManager::getUnicornBuff() const {
    return multiplier(Item::UnicornPower);
}

float ItemManager::getCarbuncleBuff() const {
    // Each pair of piece levels adds 1 to the power, so level 6 adds 3.
    return value(Item::CarbunclePower) + static_cast<float>(pairs(Item::CarbunclePiece));
}

std::int64_t ItemManager::getExplosionDamageBuff() const {
    return whole(Item::ExplosionDamage) + whole(Item::ExplosionDamage2);
}

float ItemManager::getMPAddBuff() const {
    return 10 * value(Item::MPRate);
}

float ItemManager::getCoinBuff() const {
    return multiplier(Item::Coins);
}

std::int64_t ItemManager::getHitMonsterMoneyBuff() const {
    // The second item builds on the first and yields nothing unless the first is owned.
    return items_[Item::HitCoins].owned ? whole(Item::HitCoins) + whole(Item::HitCoins2) : 0;
}

std::int64_t ItemManager::getDiamondBuff() const {
    return whole(Item::ClearDiamonds);
}

int ItemManager::getPartnerLockCount() const {
    // One lock is there from the start, and the item adds to it.
    return static_cast<int>(whole(Item::PartnerLocks)) + 1;
}

}  // namespace quorravel
