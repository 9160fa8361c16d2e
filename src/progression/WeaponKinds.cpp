/*
 * Keeps the records of the sword and partner kinds, draws the kind that a reward gives, and works
 * out attack, critical value and durability. Both types share one path: `records` picks the array,
 * `record` reads from it by id, and `draw` chooses among the enabled kinds of a class. Two
 * separate flags matter: `enabled` lets a kind be drawn, `unlocked` lets its effect count.
 * Strength is worked out anew at each call from the record and the current item, skill and game
 * state.
 */
#include <algorithm>

#include "core/GameManager.h"
#include "data/GameDataManager.h"
#include "data/RecordAt.h"
#include "engine/base/Random.h"
#include "progression/AchievementManager.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"

namespace quorravel {

namespace {

constexpr int BASE_DURABILITY = 20;
/// The kinds of sword, and of partner, that everybody has from the start.
constexpr int STARTING_KINDS = 3;
/// Partners gain one point of attack every so many rounds.
constexpr int STAGE_ROUNDS_PER_ATTACK = 20;
constexpr int ENDLESS_ROUNDS_PER_ATTACK = 8;

/// Before the first stage is entered, that one counts.
int currentStage() {
    return std::max(GameManager::getInstance().getStage(), 0);
}

}  // namespace

void WeaponManager::init() {
    // The place in the array is the kind's id, which lets the other methods index the records by
    // id.
    for (int id = 0; id < PLAYER_WEAPON_COUNT; ++id) playerRecords_[id].init(WeaponType::Player, id);
    for (int id = 0; id < PARTNER_WEAPON_COUNT; ++id) partnerRecords_[id].init(WeaponType::Partner, id);
}

std::span<WeaponData> WeaponManager::records(WeaponType type) {
    if (type == WeaponType::Player) return playerRecords_;
    return partnerRecords_;
}

std::span<const WeaponData> WeaponManager::records(WeaponType type) const {
    if (type == WeaponType::Player) return playerRecords_;
    return partnerRecords_;
}

const WeaponData& WeaponManager::record(WeaponType type, int id) const {
    return recordAt(records(type), id);
}

void WeaponManager::unlockWeapon(WeaponType type, int id) {
    // An id without a record is ignored. The achievements are checked at each call, also for a
    // kind already unlocked.
    if (!hasRecord(records(type), id)) return;
    records(type)[id].unlocked = true;
    AchievementManager::getInstance().checkUnlockWeapon();
}

void WeaponManager::enableWeapon(WeaponType type, int id) {
    if (hasRecord(records(type), id)) records(type)[id].enabled = true;
}

std::vector<int> WeaponManager::pool(WeaponType type, WeaponRare rarity) const {
    std::vector<int> ids;
    for (const WeaponData& kind : records(type)) {
        if (kind.enabled && kind.weaponClass == rarity) ids.push_back(kind.id);
    }
    return ids;
}

// One roll serves all classes, so a threshold includes the share of the rarer ones. With 5 for the
// rarest class and 20 for the next, a roll of 12 misses the first and takes the second, whose own
// share is 15 in 100. A class without enabled kinds hands the roll down to the next commoner one.
int WeaponManager::draw(WeaponType type) const {
    const GameDataManager& data = GameDataManager::getInstance();
    const bool sword = type == WeaponType::Player;
    const int stage = currentStage();
    const int roll = randomBelow(100);

    // The rarest class that the roll reaches and that has something to give. Every roll reaches the commonest.
    for (int rarity = toInt(sword ? WeaponRare::Legendary : WeaponRare::Epic); rarity >= 0; --rarity) {
        const int threshold =
            sword ? data.getWeaponClassPropability(rarity, stage) : data.getPartnerClassPropability(rarity, stage);
        if (rarity > 0 && roll >= threshold) continue;
        const std::vector<int> ids = pool(type, static_cast<WeaponRare>(rarity));
        if (!ids.empty()) return ids[randomBelow(static_cast<int>(ids.size()))];
    }
    // Reached when no class could give anything: swords 0 to 2, or partners 1 to 3, since partner
    // ids begin at 1.
    return randomBelow(STARTING_KINDS) + (sword ? 0 : 1);
}

int WeaponManager::getPlayerWeaponID() const {
    return draw(WeaponType::Player);
}

int WeaponManager::getPartnerWeaponID() const {
    return std::max(draw(WeaponType::Partner), 1);
}

TrillionNumber WeaponManager::getAttack(WeaponType type, int id) const {
    const WeaponData& kind = record(type, id);
    // Partners leave here, so the bonuses added below count for swords only.
    if (type == WeaponType::Partner) return getPartnerAttack(kind);
    return kind.attack * kind.attackFactor + ItemManager::getInstance().getPlayerWeaponBuff() +
           SkillManager::getInstance().getWeaponAttackEffect() + GameManager::getInstance().getResetLevel();
}

TrillionNumber WeaponManager::getPartnerAttack(const WeaponData& partner) const {
    const GameManager& game = GameManager::getInstance();
    const TrillionNumber base = partner.attack * partner.attackFactor;
    if (game.isEndlessMode()) return base + game.getRound() / ENDLESS_ROUNDS_PER_ATTACK;

    // Partners keep what they gained in every stage before this one, and later stages weigh more.
    const int stage = currentStage();
    TrillionNumber attack = ItemManager::getInstance().getPartnerWeaponBuff(partner.partnerClass);
    // With `stage` at 2 the base counts 1 + 2 + 3 = 6 times: weights 1 and 2 come from this loop,
    // 3 from the last line. `STAGE_ROUNDS` must have an entry for the current stage.
    for (int past = 0; past < stage; ++past) {
        const std::int64_t gained = game.getResetLevel() + STAGE_ROUNDS[past] / STAGE_ROUNDS_PER_ATTACK;
        attack += (base + gained) * static_cast<float>(past + 1);
    }
    // The gain from the rounds already gone, as `getRound` is taken off the stage's total: with
    // 100 in total and 40 left, 60 / 20 = 3 points.
    const std::int64_t gained = (STAGE_ROUNDS[stage] - game.getRound()) / STAGE_ROUNDS_PER_ATTACK;
    return attack + (base + gained) * static_cast<float>(stage + 1);
}

float WeaponManager::getCritical(WeaponType type, int id) const {
    const float withItems = ItemManager::getInstance().getCriticalBuff() * record(type, id).critical;
    return SkillManager::getInstance().getCriticalEffect() * withItems;
}

float WeaponManager::getEffect(WeaponType type, int id) const {
    return isUnlocked(type, id) ? record(type, id).effect : 0;
}

std::int64_t WeaponManager::getDurability() const {
    return BASE_DURABILITY + ItemManager::getInstance().getWeaponDurabilityBuff() +
           SkillManager::getInstance().getWeaponDurabilityEffect();
}

}  // namespace quorravel
