/*
 * Reads a weapon or partner from its table row and lets a save overwrite two flags, enabled and
 * unlocked. Everything else comes from the table when init runs. Call init before load, which
 * picks the older keys by weaponType and id and does not read the row itself.
 */
#include "data/WeaponData.h"

#include "data/GameDataManager.h"
#include "data/SavedFields.h"
#include "engine/base/Format.h"

namespace quorravel {

void WeaponData::init(WeaponType type, int weaponId) {
    const char* table = type == WeaponType::Player ? "PLAYER_WEAPON_DATA" : "PARTNER_WEAPON_DATA";
    const Json row = GameDataManager::getInstance().getTable(table)[weaponId];
    id = weaponId;
    weaponType = type;
    effect = row[1].asFloat();
    critical = row[2].asFloat();
    enabled = row[3].asBool();
    unlocked = row[4].asBool();
    attack = row[5].asInt();
    // The table holds this class and the next as the numbers of their enums.
    partnerClass = static_cast<PartnerClass>(row[6].asInt());
    weaponClass = static_cast<WeaponRare>(row[7].asInt());
    attackFactor = row[8].asFloat();
}

std::string WeaponData::getSaveData() const {
    return format("%d,%d", enabled, unlocked);
}

void WeaponData::load(const std::string& saved) {
    const auto fields =
        weaponType == WeaponType::Player
            ? savedFields(
                  saved, id,
                  {{"SAVE_GAME_PLAYER_WEAPON_ENABLE_KEY_%02d_ID"}, {"SAVE_GAME_PLAYER_WEAPON_UNLOCKED_KEY_%02d_ID"}})
            : savedFields(
                  saved, id,
                  {{"SAVE_GAME_PARTNER_WEAPON_ENABLE_KEY_%02d_ID"}, {"SAVE_GAME_PARTNER_WEAPON_UNLOCKED_KEY_%02d_ID"}});
    // Without a usable record, both flags keep the values they had.
    if (fields.empty()) return;
    enabled = fields[0] != 0;
    unlocked = fields[1] != 0;
}

}  // namespace quorravel
